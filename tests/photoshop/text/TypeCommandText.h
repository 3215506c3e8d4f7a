#pragma once
// The descriptors of the Type menu's commands as the in-memory host writes
// them out, for the builder and node tests alike.
#include <string>

// The current text layer as the last part of a reference.
inline const std::string kCurrentTextLayer = "  'TxLr' enumerated 'Ordn' 'Trgt'\n";

// 'setd' of a property (as the host writes it: 'AntA', "warp") of the text
// layer element, to the value to.
inline std::string setTextProperty(const std::string& property, const std::string& element, const std::string& to)
{
    return "'null' obj \n  'Prpr' property " + property + "\n" + element + "'T   ' " + to + "\n";
}

// The warp's 'setd' of the element: its style's text id, the orientation
// code and the three amounts as written.
inline std::string textWarp(const std::string& element, const std::string& style, const std::string& rotate,
                            const std::string& bend, const std::string& horizontal, const std::string& vertical)
{
    return "'null' obj \n  'Prpr' property \"warp\"\n" + element + "'T   ' Objc \"warp\"\n" +
           "  \"warpStyle\" enum \"warpStyle\" \"" + style + "\"\n  \"warpRotate\" enum 'Ornt' '" + rotate +
           "'\n  \"warpValue\" doub " + bend + "\n  \"warpPerspective\" doub " + horizontal +
           "\n  \"warpPerspectiveOther\" doub " + vertical + "\n";
}

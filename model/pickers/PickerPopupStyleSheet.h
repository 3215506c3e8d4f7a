#pragma once

// The style sheet of the pickers' tree popups (actions, parameter types,
// value sources): dark rows alternating, selection in blue, no branch marks.
inline constexpr const char* kPickerPopupStyleSheet =
    "\nQTreeView {\n    outline: none;\n    color: rgb(200, 200, 200);\n"
    "    background-color: rgb(70, 70, 70);\n"
    "    alternate-background-color: rgb(80, 80, 80);\n"
    "    border: 1px solid rgb(102, 102, 102);\n}\n"
    "QTreeView::item {\n    min-height: 24px;\n}\n"
    "QTreeView::item:selected {\n    background: rgb(76, 120, 181);\n"
    "    color: rgb(240, 240, 240);\n}\n"
    "QTreeView::branch {\n    background: transparent;\n    border: none;\n"
    "    image: none;\n}\n    ";

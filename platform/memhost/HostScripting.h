#pragma once
// The image editor's scripting as the in-memory host plays it: it records
// the script texts and files it is asked to run and answers each with one
// configured result. It never runs a script: script text from an action file
// is executable content, and this host has no engine for it.
//
// "AdobeScriptAutomation Scripts" takes 'jsTx' (the text) or 'jsCt' (a file
// alias); "runJavaScript" takes 'File' (a file alias) and 'null', the
// application; "copyLayerCSS" and "copyLayerSVG" take 'null', a layer that
// must exist.
#include <cstdint>
#include <string>
#include <vector>

#include "base/values/OSErr.h"

struct HostScripting
{
    // What every script play answers (0, or the error a failing script gives).
    OSErr result = noErr;
    std::vector<std::u16string> texts;
    std::vector<std::u16string> files;
    // The layer identifiers copied as CSS and as SVG, in order.
    std::vector<std::int32_t> cssCopies;
    std::vector<std::int32_t> svgCopies;
};

#pragma once
// Work handed to the image editor's own scripting and code export: run
// JavaScript given as text or as a file, run a UXP script file (".psjs"), and
// copy the current layer as CSS or SVG.
//
// Each builder takes its node first, plays one text-id event silently (none
// has a dialog) and reports the outcome to the node exactly once, returning
// the same code: a failing step (a text id that does not convert, a path that
// gives no alias) is reported and nothing is played; any exception (no host
// in the editor) is reported as kErrBWer. The builders write no file and take
// paths as given; what a script does is the image editor's business, and its
// error reaches the node only as the play's result.
#include <string>

#include "base/catalogue/NodeInterface.h"
#include "base/values/OSErr.h"

// "AdobeScriptAutomation Scripts" with the source (UTF-8) as 'jsTx'; an empty
// text is played too.
OSErr PsRunJavaScriptText(NodeInterface* node, const std::string& text);
// The same event with the file (UTF-8 path) as the alias 'jsCt'.
OSErr PsRunJavaScriptFile(NodeInterface* node, const std::string& path);
// "runJavaScript" with the file as the alias 'File', then the application
// ('capp' 'Ordn' 'Trgt') as 'null'.
OSErr PsRunUpxScriptFile(NodeInterface* node, const std::string& path);
// "copyLayerCSS" and "copyLayerSVG" of the current layer.
OSErr PsCopyLayerCss(NodeInterface* node);
OSErr PsCopyLayerSvg(NodeInterface* node);

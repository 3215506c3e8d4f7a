#pragma once
// Facilities the editor's value nodes take from its own libraries, where their
// results are what the editor passes on: Qt's easing curves and its system
// random generator. The editor's node model installs them before the first
// catalogue node runs; the plug-in never does, and shared code computes with
// its own means where a service is missing.
#include <cstdint>
#include <functional>

struct EditorServices
{
    // The eased value of curve type (numbered as the Easing node's list) at
    // progress, as the editor's curve class gives it.
    std::function<double(int type, double progress)> easingCurve;
    // One 32-bit draw of the process-wide system random generator.
    std::function<std::uint32_t()> systemRandom;
};

void installEditorServices(EditorServices services);
const EditorServices& editorServices();

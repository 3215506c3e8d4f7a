#pragma once

// What an editor window edits.
enum EditorMode
{
    // An action file: info, parameters, variables, custom nodes and graph.
    Action = 0,
    // A custom node of the action being edited.
    CustomNode = 1,
    // A node of a custom-node library.
    LibraryNode = 2,
};

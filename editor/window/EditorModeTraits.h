#pragma once
#include "editor/window/EditorMode.h"

#include <QColor>
#include <QString>

// What differs between the editor window's modes, one row per mode.
struct EditorModeTraits
{
    EditorMode mode;
    // Title with the document name for %1.
    const char* titlePattern;
    // Text of the save action of the node modes (null in Action mode, which
    // has Save and Save As).
    const char* saveNodeText;
    bool hasActionToolbar;
    // Category, author, author contacts and tags in the Info dock.
    bool hasActionInfo;
    // Parameters dock (Action) or Inputs and Outputs docks (node modes).
    bool hasParameters;
    // The scene offers custom nodes in its add-node menu.
    bool sceneAddsCustomNodes;
    // "actionEditor/…" or "customNodeEditor/…".
    const char* settingsGroup;
    QColor background;
    QColor fineGrid;
    QColor coarseGrid;

    static const EditorModeTraits& of(EditorMode mode);
};

// The three JSON texts handed to the canvas's process-wide style setters
// before a window creates its view.
QString editorViewStyleJson(EditorMode mode);
QString editorNodeStyleJson();
QString editorConnectionStyleJson();
// Hands the mode's view style, then the node and connection styles, to the
// canvas.
void applyEditorCanvasStyles(EditorMode mode);

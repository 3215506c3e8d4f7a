#pragma once
// A graph editor as a user has it, for the node body tests: a graph model
// over a registry with one node type that shows a row of each kind, the
// editor's graph scene, a view shown on screen, the undo stack and the
// recorder, and gestures through the view at points of a node's rows.
#include <QStringList>
#include <QUndoStack>

#include <memory>

#include "canvas/Definitions.h"
#include "tests/canvas/support/ViewDriver.h"

class BaseNodeDataModel;
class BrindlewickGraphModel;
class BrindlewickGraphScene;
class GraphUndoRecorder;
namespace QtNodes {
class AbstractNodeWidgetItem;
class GraphicsView;
class NodeGraphicsObject;
} // namespace QtNodes

namespace bodytest {

// The rows of the "TestBodyRows" node, by parameter index.
enum Row
{
    SearchRow,   // "Files:", a label row
    BooleanRow,  // "Enabled:", false
    ListRow,     // "Mode:": First, a separator, Second, Third; First
    IntegerRow,  // "Count:", 9 in [0, 10] by 3, " px", "Auto" at 0
    DecimalRow,  // "Scale:", 0.5 by 0.25 in [0, 1000], checkable, unchecked
    StringRow,   // "Text:", "hello"
    FileNameRow, // "File:", "/tmp/a/b.png", filters "PNG (*.png)", "All (*)"
    PathRow,     // "Folder:", "/tmp"
};

extern const char* const kBodyRowsType;

// The rows of the "TestPickerRows" node.
enum PickerRow
{
    ColorRow,    // "Color:", red
    GradientRow, // "Gradient:", the default gradient
    FontRow,     // "Font:", "Arial Bold"
    ActionRow,   // "Action:", set 1 "Mine", action 0 "Resize"
};

extern const char* const kPickerRowsType;

// The flow-control and value nodes registered besides: "SwitchByInteger",
// "SwitchByString", "SelectByInteger", "SelectByString", "SelectByBoolean",
// "GetValue", "SetVariable", "Inputs", "Outputs" (their registry names).
QStringList flowNodeTypes();

struct BodyEditor
{
    BodyEditor();
    ~BodyEditor();

    QtNodes::NodeId add(const char* type, QPointF position = {});
    BaseNodeDataModel& node(QtNodes::NodeId id) const;
    QtNodes::NodeGraphicsObject& item(QtNodes::NodeId id) const;
    QSharedPointer<QtNodes::AbstractNodeWidgetItem> row(QtNodes::NodeId id, int index) const;
    template<typename Item> Item* rowAs(QtNodes::NodeId id, int index) const
    {
        return qobject_cast<Item*>(row(id, index).data());
    }
    // The scene point of a point given relative to a row's top-left.
    QPointF at(QtNodes::NodeId id, int index, QPointF inRow) const;
    // The same from the row's top-right (x counts leftwards).
    QPointF fromRight(QtNodes::NodeId id, int index, QPointF inRow) const;
    QRectF rowRect(QtNodes::NodeId id, int index) const;

    // Hovers to the point, then clicks there.
    void hoverClick(QPointF scenePos);
    // Clicks an empty part of the canvas, which takes the focus from an
    // open editor.
    void clickAway();
    // The editor widget embedded in the node, null when none.
    QWidget* openEditor(QtNodes::NodeId id) const;
    // Repaints the view at once, so the rows store their areas.
    void paint();

    std::unique_ptr<BrindlewickGraphModel> model;
    std::unique_ptr<BrindlewickGraphScene> scene;
    std::unique_ptr<QtNodes::GraphicsView> view;
    QUndoStack stack;
    std::unique_ptr<GraphUndoRecorder> recorder;
    std::unique_ptr<canvastest::ViewDriver> mouse;
};

} // namespace bodytest

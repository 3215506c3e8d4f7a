#include "tests/model/parameters/bodies/support/BodyEditor.h"

#include "base/catalogue/NodeDescription.h"
#include "base/values/ActionSelector.h"
#include "base/values/GradientData.h"
#include "canvas/GraphicsView.h"
#include "canvas/NodeGraphicsObject.h"
#include "canvas/NodeWidgetsList.h"
#include "editor/graph/BrindlewickGraphModel.h"
#include "editor/scene/BrindlewickGraphScene.h"
#include "editor/undo/GraphUndoRecorder.h"
#include "model/customnodes/InputsModel.h"
#include "model/customnodes/OutputsModel.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "model/registry/BrindlewickRegistry.h"
#include "model/select/BooleanSelectNodeModel.h"
#include "model/select/IntegerSelectNodeModel.h"
#include "model/select/IntegerSwitchNode.h"
#include "model/select/StringSelectNodeModel.h"
#include "model/select/StringSwitchNode.h"
#include "model/variables/GetValueNodeModel.h"
#include "model/variables/SetVariableNodeModel.h"
#include "tests/canvas/support/ViewSetup.h"
#include "tests/model/nodes/support/NodeTestSupport.h"

#include <QApplication>
#include <QTest>

using namespace QtNodes;

namespace bodytest {

const char* const kBodyRowsType = "TestBodyRows";
const char* const kPickerRowsType = "TestPickerRows";

namespace {
void computeNothing(CatalogueNode&, int) {}

ParameterDeclaration declare(NeutralParameterType type, int index, const std::string& key, const std::string& caption)
{
    ParameterDeclaration d;
    d.type = type;
    d.index = index;
    d.key = key;
    d.caption = caption;
    d.tooltip = key + " tip";
    return d;
}

NodeDescription describeBodyRows()
{
    NodeDescription d = describePureNode(computeNothing, "Body Rows", kBodyRowsType);
    d.addParameter(declare(NeutralParameterType::Search, SearchRow, "files", "Files:"));
    d.addParameter(declare(NeutralParameterType::Boolean, BooleanRow, "enabled", "Enabled:"));
    ParameterDeclaration list = declare(NeutralParameterType::List, ListRow, "mode", "Mode:");
    list.listCaptions = {"First", "Second", "Third"};
    list.listSeparatorRows = {1};
    list.listValues = {10, 20, 30};
    d.addParameter(list);
    ParameterDeclaration count = declare(NeutralParameterType::Integer, IntegerRow, "count", "Count:");
    count.intDefault = 9;
    count.intMinimum = 0;
    count.intMaximum = 10;
    count.intStep = 3;
    count.units = " px";
    count.specialValueText = "Auto";
    d.addParameter(count);
    ParameterDeclaration scale = declare(NeutralParameterType::Decimal, DecimalRow, "scale", "Scale:");
    scale.decimalDefault = 0.5;
    scale.decimalMinimum = 0;
    scale.decimalMaximum = 1000;
    scale.decimalStep = 0.25;
    scale.checkable = true;
    d.addParameter(scale);
    ParameterDeclaration text = declare(NeutralParameterType::String, StringRow, "text", "Text:");
    text.textDefault = "hello";
    d.addParameter(text);
    ParameterDeclaration file = declare(NeutralParameterType::FileName, FileNameRow, "file", "File:");
    file.textDefault = "/tmp/a/b.png";
    file.dialogTitle = "Pick a file";
    file.fileFilters = {"PNG (*.png)", "All (*)"};
    d.addParameter(file);
    ParameterDeclaration folder = declare(NeutralParameterType::Path, PathRow, "folder", "Folder:");
    folder.textDefault = "/tmp";
    folder.dialogTitle = "Pick a folder";
    d.addParameter(folder);
    d.addOutput(NeutralValueType::Integer, "result", "Result");
    return d;
}

NodeDescription describePickerRows()
{
    NodeDescription d = describePureNode(computeNothing, "Picker Rows", kPickerRowsType);
    ParameterDeclaration color = declare(NeutralParameterType::Color, ColorRow, "color", "Color:");
    color.colorDefault = Color(255, 0, 0);
    d.addParameter(color);
    ParameterDeclaration gradient = declare(NeutralParameterType::Gradient, GradientRow, "gradient", "Gradient:");
    gradient.gradientDefault = GradientData::makeDefault();
    d.addParameter(gradient);
    ParameterDeclaration font = declare(NeutralParameterType::FontList, FontRow, "font", "Font:");
    font.textDefault = "Arial Bold";
    d.addParameter(font);
    ParameterDeclaration action = declare(NeutralParameterType::Action, ActionRow, "action", "Action:");
    action.actionDefault = ActionSelector("Mine", "Resize", 1, 0);
    d.addParameter(action);
    d.addOutput(NeutralValueType::Integer, "result", "Result");
    return d;
}

std::shared_ptr<BrindlewickRegistry> registry()
{
    static const std::shared_ptr<BrindlewickRegistry> r = [] {
        ensureParameterTypes();
        auto made = makeBrindlewickRegistry();
        made->registerNode(prototypeFromDescription(describeBodyRows()), QStringLiteral("Test"), false);
        made->registerNode(prototypeFromDescription(describePickerRows()), QStringLiteral("Test"), false);
        made->registerNode(Instantiate_SwitchByIntegerNode(), QStringLiteral("Flow"), false);
        made->registerNode(Instantiate_SwitchByStringNode(), QStringLiteral("Flow"), false);
        made->registerNode(createSelectByIntegerNode(), QStringLiteral("Flow"), false);
        made->registerNode(createSelectByStringNode(), QStringLiteral("Flow"), false);
        made->registerNode(createSelectByBooleanNode(), QStringLiteral("Flow"), false);
        made->registerNode(new GetValueNodeModel(false), QStringLiteral("Variables"), false);
        made->registerNode(new SetVariableNodeModel(false, true), QStringLiteral("Variables"), false);
        made->registerNode(new InputsModel(false), QStringLiteral("Custom"), true);
        made->registerNode(new OutputsModel(false), QStringLiteral("Custom"), true);
        return made;
    }();
    return r;
}
} // namespace

QStringList flowNodeTypes()
{
    QStringList names;
    for (const QString& name : registry()->nodeCategories().keys())
        if (name != QLatin1String(kBodyRowsType) && name != QLatin1String(kPickerRowsType))
            names.append(name);
    return names;
}

BodyEditor::BodyEditor()
    : model(std::make_unique<BrindlewickGraphModel>(registry()))
    , scene(std::make_unique<BrindlewickGraphScene>(*model, false))
{
    view = std::make_unique<GraphicsView>(scene.get());
    view->setFitSceneOnShow(false);
    canvastest::showPlainView(*view, QSize(900, 700));
    view->activateWindow();
    QApplication::setActiveWindow(view.get());
    (void)QTest::qWaitForWindowActive(view.get());
    recorder = std::make_unique<GraphUndoRecorder>(model.get(), scene.get(), &stack);
    mouse = std::make_unique<canvastest::ViewDriver>(*view);
}

BodyEditor::~BodyEditor()
{
    stack.clear();
    recorder.reset();
    view.reset();
    scene.reset();
}

NodeId BodyEditor::add(const char* type, QPointF position)
{
    const NodeId id = model->addNode(QString::fromLatin1(type), false, AbstractGraphModel::RegularNode, QString());
    model->setNodeData(id, NodeRole::Position, position);
    paint();
    return id;
}

BaseNodeDataModel& BodyEditor::node(NodeId id) const
{
    return *model->nodeModel(id);
}

NodeGraphicsObject& BodyEditor::item(NodeId id) const
{
    return *scene->nodeGraphicsObject(id);
}

QSharedPointer<AbstractNodeWidgetItem> BodyEditor::row(NodeId id, int index) const
{
    return node(id).widgetsList()->items().at(index);
}

QRectF BodyEditor::rowRect(NodeId id, int index) const
{
    return item(id).bodyItemRows(false).at(index);
}

QPointF BodyEditor::at(NodeId id, int index, QPointF inRow) const
{
    return item(id).mapToScene(rowRect(id, index).topLeft() + inRow);
}

QPointF BodyEditor::fromRight(NodeId id, int index, QPointF inRow) const
{
    const QRectF r = rowRect(id, index);
    return item(id).mapToScene(QPointF(r.right() - inRow.x(), r.top() + inRow.y()));
}

void BodyEditor::hoverClick(QPointF scenePos)
{
    mouse->move(scenePos);
    mouse->click(scenePos);
    canvastest::flushPosted();
}

void BodyEditor::clickAway()
{
    const QPointF empty(880, 680);
    mouse->move(empty);
    mouse->click(empty);
    canvastest::flushPosted();
}

QWidget* BodyEditor::openEditor(NodeId id) const
{
    for (const auto& entry : item(id).editorProxies())
        if (entry.first)
            return entry.first;
    return nullptr;
}

void BodyEditor::paint()
{
    view->viewport()->repaint();
    canvastest::flushPosted();
}

} // namespace bodytest

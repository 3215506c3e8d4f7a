#pragma once
// What the custom-node tests of the editor window share: small node types
// registered in the editor's registry, definitions, an action editor over
// scripted prompts, and the nodes list's menus chosen as a user would.
#include "canvas/AbstractGraphModel.h"
#include "canvas/ConnectionId.h"
#include "editor/window/BrindlewickEditor.h"
#include "editor/window/DocumentPrompts.h"
#include "model/customnodes/CustomNodeInfo.h"

#include "tests/canvas/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QPointF>
#include <QSharedPointer>
#include <QStringList>

#include <memory>

class BaseNodeDataModel;
class BrindlewickGraphModel;
class QStandardItem;

namespace customnodetest {

constexpr auto kRegular = QtNodes::AbstractGraphModel::RegularNode;
constexpr auto kCustom = QtNodes::AbstractGraphModel::CustomNode;
constexpr auto kLibrary = QtNodes::AbstractGraphModel::LibraryNode;

// Pure "TestCountSource": Integer inputs "value" and "speed"; outputs Integer "count" and
// String "Layer".
extern const char* const kSourceType;
// Command "TestLayerCommand", checkable: String "Layer", Integer "count".
extern const char* const kCommandType;

// Answers the window's questions from a script and records its messages.
class ScriptedPrompts : public DocumentPrompts
{
public:
    QString saveFileName(QWidget*, const QString&, const QString& folder, const QString&) override;
    Choice askToSave(QWidget*, const QString& text, const QString&, bool) override;
    void showError(QWidget*, const QString& text, const QString&) override { errors << text; }

    QString fileName;
    Choice choice = Choice::Cancel;
    QStringList asked;
    QStringList errors;
};

// A definition with one Integer input (inputId) and the Integer output "out".
QSharedPointer<CustomNodeInfo> makeDefinition(const QString& name, const QString& caption,
                                              bool libraryNode = false, const QString& libraryId = QString(),
                                              const QString& inputId = QStringLiteral("a"));

QtNodes::NodeId addNode(BrindlewickGraphModel& graph, const QString& type, QPointF at,
                        QtNodes::AbstractGraphModel::NodeType kind = kRegular,
                        const QString& libraryId = QString());
// As the canvas reports a node the user added (an undo step).
QtNodes::NodeId userAddsNode(BrindlewickGraphModel& graph, const QString& type, QPointF at);
// Connects two ports found by name.
QtNodes::ConnectionId connectPorts(BrindlewickGraphModel& graph, QtNodes::NodeId out, const QString& outPort,
                                   QtNodes::NodeId in, const QString& inPort);

// The node's Integer input of that id: set, and read (-1 when it has none).
void setIntegerInput(BaseNodeDataModel& node, const QString& id, std::int32_t value);
std::int32_t integerInput(const BaseNodeDataModel& node, const QString& id);

// Right-clicks the entry and picks the menu entry of that text; false when
// no menu opened or it has no such entry.
bool chooseInNodesList(BrindlewickEditor& window, QStandardItem* entry, const QString& text);
QStandardItem* customEntry(const BrindlewickEditor& window, const QString& name);
QStringList customEntryTexts(const BrindlewickEditor& window);
// The first catalogue node ids of the nodes list.
QStringList catalogueTypes(const BrindlewickEditor& window, int count);

class CustomNodeFixture : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A shown action editor over the scripted prompts.
    std::unique_ptr<BrindlewickEditor> makeActionWindow();
    // A library in the editor's registry (gone after the test).
    void addLibrary(const QString& id, const QString& caption, const QSharedPointer<CustomNodeInfo>& node);

    std::shared_ptr<ScriptedPrompts> prompts = std::make_shared<ScriptedPrompts>();
};

} // namespace customnodetest

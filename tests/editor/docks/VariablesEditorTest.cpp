// The variables list editor (variables and custom-node outputs) and its undo
// commands: identifiers, the two type lists, drops between the lists, the
// default value's undo, and the undo invariant on the records the action file
// saves.
#include <QComboBox>
#include <QDataStream>
#include <QMimeData>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QUndoStack>

#include <gtest/gtest.h>

#include "tests/editor/docks/ListFixture.h"

#include "editor/docks/VariableItem.h"
#include "editor/docks/VariablesEditorWidget.h"
#include "editor/docks/VariablesListCommands.h"
#include "editor/widgets/CollapseWidget.h"
#include "model/context/VariableData.h"
#include "model/types/BaseNodePortData.h"
#include "model/widgets/FocusSpinBox.h"

namespace {

// Passing true to the inherited constructor gives the list of custom-node outputs instead of
// variables. As in a plain setup, add() leaves the undo stack empty.
struct VariablesFixture : ListFixture<VariablesEditorWidget>
{
    using ListFixture::ListFixture;

    // The value is used for Integer only; for the other types the default stays as the data object
    // created it.
    VariableItem* add(const QString& id, NodePortType type = NodePortType::Boolean, int value = 0)
    {
        auto data = QSharedPointer<VariableData>::create(type);
        data->setId(id);
        if (type == NodePortType::Integer)
            data->value()->setFromVariant(value);
        return list.addVariableData(data);
    }
    // Meaningful only for an Integer entry, since toInt() gives 0 for a value that cannot be
    // converted. The index must be valid, as the item is used without a check.
    int integerDefault(int index) const
    {
        return list.variableAt(index)->variableData()->value()->variant().toInt();
    }
};

// Without a caption pointer the payload ends after the identifier, as a variable's does; with one
// it has the fourth field of inputs and outputs. A pointer to an empty string would still write
// that field.
QByteArray payload(qint32 type, const QString& id, const QString* caption = nullptr)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint32(0) << type << id;
    if (caption)
        out << *caption;
    return bytes;
}

// The user edits the default in the section's spin box: focus in, a value,
// focus out.
void editIntegerDefault(VariableItem* item, int value)
{
    // The body has to be built before the search, because the spin box is a child of it.
    item->buildBody();
    auto* box = item->section()->findChild<FocusSpinBox*>();
    // A failed ASSERT leaves only this helper and not the calling test. It needs a function
    // returning void, which is why the helper returns nothing.
    ASSERT_TRUE(box);
    // The order matters: focus in fixes the old value, the change follows, and focus out turns the
    // difference into one command.
    emit box->focusIn();
    box->setValue(value);
    emit box->focusOut();
}

} // namespace

TEST(VariablesEditor, AdditionsAndTheTwoTypeLists)
{
    VariablesFixture f;
    for (int i = 0; i < 3; ++i)
        f.list.addNewVariable();
    EXPECT_EQ(f.ids(), (QStringList{"value", "value_1", "value_2"}));
    EXPECT_EQ(f.stack.count(), 3);
    EXPECT_EQ(f.stack.text(0), QStringLiteral("add variable"));
    // The two lists differ by one entry, Sequence, which only outputs can have.
    EXPECT_EQ(VariableItem::typeModel(false)->rowCount(), 8);
    EXPECT_EQ(VariableItem::typeModel(true)->rowCount(), 9);
    QStringList outputs;
    // Reads the names in row order, which is also the order the picker shows and its index counts
    // in.
    for (int row = 0; row < VariableItem::typeModel(true)->rowCount(); ++row)
        outputs << VariableItem::typeModel(true)->item(row)->text();
    EXPECT_EQ(outputs, (QStringList{"Action", "Boolean", "Color", "Decimal", "Gradient", "Integer", "Search",
                                    "Sequence", "String"}));
    VariableItem* item = f.list.variableAt(0);
    // The request is ignored on a variables list, so the entry keeps Boolean, the type a new
    // variable starts with.
    item->setVariableType(NodePortType::Sequence);
    EXPECT_EQ(item->variableData()->type(), NodePortType::Boolean) << "no Sequence variable";
}

TEST(VariablesEditor, EveryEditIsOneCommandWhoseUndoAndRedoRestoreTheSavedForm)
{
    using Edit = std::function<void(VariablesFixture&)>;
    // The flag outputs chooses the form of the list, because caption edits and some drops belong
    // to the outputs.
    struct Case
    {
        const char* name;
        bool outputs;
        Edit edit;
    };
    const QString caption = QStringLiteral("Shown");
    // The edits count on the list built in the loop: count at 0, flag at 1, text at 2.
    const Case cases[] = {
        {"add", false, [](VariablesFixture& f) { f.list.addNewVariable(); }},
        {"rename", false,
         [](VariablesFixture& f) {
             VariableItem* item = f.list.variableAt(1);
             f.list.onIdChanged(item, item->identifier(), QStringLiteral("renamed"));
         }},
        {"caption", true,
         [](VariablesFixture& f) { f.list.onCaptionChanged(f.list.variableAt(0), QString(), QStringLiteral("C")); }},
        {"default", false, [](VariablesFixture& f) { editIntegerDefault(f.list.variableAt(0), 7); }},
        {"type", false,
         [](VariablesFixture& f) {
             VariableItem* item = f.list.variableAt(0);
             item->buildBody();
             // The picker takes a row and not a type number, so the row is looked up in the type
             // list of the same mode. Changing the index drives the edit the way a user's choice
             // does.
             item->typePicker()->setCurrentIndex(
                 static_cast<int>(VariableItem::modeTypes(false).indexOf(toInt(NodePortType::String))));
         }},
        {"duplicate", false, [](VariablesFixture& f) { f.list.onDuplicateButtonClicked(f.list.variableAt(0)); }},
        {"delete", false, [](VariablesFixture& f) { f.list.onDeleteButtonClicked(f.list.variableAt(0)); }},
        {"clear", true, [](VariablesFixture& f) { f.list.clearVariables(true); }},
        {"move", false,
         [](VariablesFixture& f) {
             // As in the parameters list, the command goes out before the entry moves, and the two
             // together must amount to one step.
             emit f.list.newUndoCommandAdded(new VarItemMoveUndoCommand(&f.list, 2, 0));
             if (f.list.moveVariable(2, 0))
                 emit f.list.variableMoved(2, 0);
         }},
        {"dropped parameter", true,
         [caption](VariablesFixture& f) {
             QMimeData mime;
             // The number here is a parameter type, which the drop recognises by the format name.
             // A List becomes an Integer output.
             mime.setData(QStringLiteral("brindlewick/parameters"),
                          payload(toInt(NodeParameterType::List), QStringLiteral("mode"), &caption));
             f.list.dropExternal(mime);
         }},
    };
    for (const Case& c : cases) {
        VariablesFixture f(c.outputs);
        // The stored default 3 differs from the 7 that the default edit sets, so that edit changes
        // the saved form, and undoing the type change or the deletion has a value to bring back.
        f.add(QStringLiteral("count"), NodePortType::Integer, 3);
        f.add(QStringLiteral("flag"));
        f.add(QStringLiteral("text"), NodePortType::String);
        const QByteArray before = f.state();
        c.edit(f);
        // The undo below takes back one command, so with any other count the comparisons would not
        // cover the edit.
        ASSERT_EQ(f.stack.count(), 1) << c.name;
        const QByteArray after = f.state();
        // Shows that the edit had an effect at all; equal states would let the remaining checks
        // pass by themselves.
        EXPECT_NE(after, before) << c.name;
        f.stack.undo();
        EXPECT_EQ(f.state(), before) << c.name;
        f.stack.redo();
        EXPECT_EQ(f.state(), after) << c.name;
        // Undo after redo must reach the same bytes again, so a command may not use up its saved
        // data on the first round.
        f.stack.undo();
        EXPECT_EQ(f.state(), before) << c.name << " (second undo)";
    }
}

TEST(VariablesEditor, UndoingADefaultOrATypeChangeBringsTheOldDefaultBack)
{
    VariablesFixture f;
    VariableItem* item = f.add(QStringLiteral("count"), NodePortType::Integer, 3);
    editIntegerDefault(item, 7);
    EXPECT_EQ(f.integerDefault(0), 7);
    EXPECT_EQ(f.stack.text(0), QStringLiteral("change integer variable default"));
    f.stack.undo();
    EXPECT_EQ(f.integerDefault(0), 3);
    // The spin box is looked up again instead of kept from before, so the check holds even if undo
    // rebuilt the body.
    EXPECT_EQ(item->section()->findChild<FocusSpinBox*>()->value(), 3);
    f.stack.redo();
    EXPECT_EQ(f.integerDefault(0), 7);

    // The default has gone 3, 7, back to 3 and forward to 7, so 7 is the value the type change
    // must save before String replaces it.
    item->typePicker()->setCurrentIndex(
        static_cast<int>(VariableItem::modeTypes(false).indexOf(toInt(NodePortType::String))));
    EXPECT_EQ(item->variableData()->type(), NodePortType::String);
    f.stack.undo();
    EXPECT_EQ(item->variableData()->type(), NodePortType::Integer);
    EXPECT_EQ(f.integerDefault(0), 7) << "the default it had, not the type's default";
}

TEST(VariablesEditor, DropsBetweenTheListsFollowTheirKinds)
{
    const QString caption = QStringLiteral("Mode caption");
    // The format name decides how the type number is read: as a parameter type for parameters, as
    // a port type for outputs and variables. The same number can mean different types in the two.
    QMimeData listInput;
    listInput.setData(QStringLiteral("brindlewick/parameters"),
                      payload(toInt(NodeParameterType::List), QStringLiteral("mode"), &caption));
    QMimeData sequenceInput;
    sequenceInput.setData(QStringLiteral("brindlewick/parameters"),
                          payload(toInt(NodeParameterType::Sequence), QStringLiteral("items"), &caption));
    QMimeData sequenceOutput;
    sequenceOutput.setData(QStringLiteral("brindlewick/outputs"),
                           payload(toInt(NodePortType::Sequence), QStringLiteral("items"), &caption));
    QMimeData variable;
    variable.setData(QStringLiteral("brindlewick/variables"), payload(toInt(NodePortType::Color), "tint"));

    // A variables list takes an input whose type has a variable counterpart, refuses Sequence from
    // either source, and refuses its own format because that is a reorder.
    VariablesFixture variables;
    EXPECT_TRUE(variables.list.acceptsExternal(listInput));
    EXPECT_FALSE(variables.list.acceptsExternal(sequenceInput));
    EXPECT_FALSE(variables.list.acceptsExternal(sequenceOutput));
    EXPECT_FALSE(variables.list.acceptsExternal(variable)) << "its own kind only by reorder";
    variables.list.dropExternal(listInput);
    // The drop itself turns the Sequence down too, without relying on acceptsExternal having been
    // asked first, so the count stays at 1.
    variables.list.dropExternal(sequenceInput);
    ASSERT_EQ(variables.list.count(), 1);
    // A List has no port type of its own here and arrives as Integer. Its caption is left behind,
    // since variables do not take one from a drop.
    EXPECT_EQ(variables.list.variableAt(0)->variableData()->type(), NodePortType::Integer);
    EXPECT_EQ(variables.list.variableAt(0)->variableData()->caption(), QString());

    VariablesFixture outputs(true);
    EXPECT_TRUE(outputs.list.acceptsExternal(sequenceInput));
    EXPECT_TRUE(outputs.list.acceptsExternal(variable));
    // The order of the drops gives the indexes used below: mode at 0, items at 1, tint at 2.
    outputs.list.dropExternal(listInput);
    outputs.list.dropExternal(sequenceInput);
    outputs.list.dropExternal(variable);
    ASSERT_EQ(outputs.list.count(), 3);
    EXPECT_EQ(outputs.list.variableAt(0)->variableData()->caption(), caption);
    EXPECT_EQ(outputs.list.variableAt(1)->variableData()->type(), NodePortType::Sequence);
    EXPECT_EQ(outputs.list.variableAt(2)->variableData()->type(), NodePortType::Color);
    // An output's title shows its caption; a variable's its identifier.
    EXPECT_EQ(outputs.list.variableAt(0)->title(), QStringLiteral("Mode caption (Integer)"));
    // This output came from a variable and has no caption, so its title falls back to the
    // identifier.
    EXPECT_EQ(outputs.list.variableAt(2)->title(), QStringLiteral("tint (Color)"));
    EXPECT_EQ(variables.list.variableAt(0)->title(), QStringLiteral("mode (Integer)"));
    QDataStream in(outputs.list.dragPayload(outputs.list.entryAt(0)));
    // The start values are invalid on purpose of the check: a payload that is too short leaves the
    // stream status other than Ok.
    qint32 index = -1;
    qint32 type = -1;
    QString id;
    QString shown;
    in >> index >> type >> id >> shown;
    EXPECT_EQ(in.status(), QDataStream::Ok);
    EXPECT_EQ(shown, caption);
    // The variables list writes three fields. A caption after the identifier would leave unread
    // bytes, and atEnd() would be false.
    QDataStream variableIn(variables.list.dragPayload(variables.list.entryAt(0)));
    variableIn >> index >> type >> id;
    EXPECT_TRUE(variableIn.atEnd()) << "a variables payload ends after the identifier";
}

TEST(VariablesEditor, UndoOfDeleteAndClearGivesTheWindowBackWhatItAppended)
{
    VariablesFixture f;
    f.add(QStringLiteral("a"), NodePortType::Integer, 4);
    f.add(QStringLiteral("b"));
    QStringList readBack;
    // The handler adds the window's own data to the stream the command keeps; its undo partner
    // reads one string, matching what is written here.
    QObject::connect(&f.list, &VariablesEditorWidget::variableBeforeDelete, &f.list,
                     [](int index, QDataStream& data) { data << QStringLiteral("window %1").arg(index); });
    QObject::connect(&f.list, &VariablesEditorWidget::variableAfterUndoDelete, &f.list, [&](int, QDataStream& data) {
        QString text;
        data >> text;
        readBack << text;
    });
    QObject::connect(&f.list, &VariablesEditorWidget::variablesBeforeClear, &f.list,
                     [](QDataStream& data) { data << QStringLiteral("window clear"); });
    // The stream reaches this handler at the window's part, so the list must have read its own
    // records completely before sending the signal.
    QObject::connect(&f.list, &VariablesEditorWidget::variablesAfterUndoClear, &f.list, [&](QDataStream& data) {
        QString text;
        data >> text;
        readBack << text;
    });
    f.list.onDeleteButtonClicked(f.list.variableAt(0));
    EXPECT_EQ(f.ids(), QStringList{"b"});
    f.stack.undo();
    EXPECT_EQ(f.ids(), (QStringList{"a", "b"}));
    // The deleted entry comes back with its default 4, not just with its identifier and place.
    EXPECT_EQ(f.integerDefault(0), 4);
    f.list.clearVariables(true);
    f.stack.undo();
    EXPECT_EQ(f.ids(), (QStringList{"a", "b"}));
    // Both handlers ran once each, and the index 0 in the first text is the one the entry had when
    // it was deleted.
    EXPECT_EQ(readBack, (QStringList{"window 0", "window clear"}));
}

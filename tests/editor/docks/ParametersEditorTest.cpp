// The parameters list editor and its undo commands: identifiers made unique,
// one command per edit, and the undo invariant (after push the list is as the
// edit left it, after undo as before, after redo as after), compared on the
// records the action file saves.
#include <QDataStream>
#include <QMimeData>
#include <QSignalSpy>
#include <QUndoStack>

#include <gtest/gtest.h>

#include "tests/editor/docks/ListFixture.h"

#include "editor/docks/ParameterItem.h"
#include "editor/docks/ParametersEditorWidget.h"
#include "editor/docks/ParametersListCommands.h"
#include "editor/widgets/CollapseWidget.h"
#include "model/context/ParameterData.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/parameters/IntegerNodeParameterSettings.h"
#include "model/widgets/FocusCheckBox.h"
#include "model/widgets/FocusLineEdit.h"

namespace {

// The entries made with add() stay off the undo stack, so a test that sets up its list this way
// still starts at command count 0. The inherited constructor takes a flag, and true gives the
// editor for inputs.
struct ParametersFixture : ListFixture<ParametersEditorWidget>
{
    using ListFixture::ListFixture;

    // Identifier and caption are set before the data goes to the list, so the section never sees a
    // half-filled parameter. The returned item is the entry in the list, which the caller can use
    // to reach its fields and settings.
    ParameterItem* add(const QString& id, NodeParameterType type = NodeParameterType::Boolean,
                       const QString& caption = QString())
    {
        auto data = QSharedPointer<ParameterData>::create(type);
        data->setId(id);
        data->setCaption(caption);
        return list.addParameterData(data);
    }
};

// Writes the fields of a dragged variable in the order the drop reads them: index, type,
// identifier. The index is always 0 here. The type is a plain number rather than an enum, so a
// test can also pass a number that the list must turn down.
QByteArray variablePayload(qint32 type, const QString& id)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint32(0) << type << id;
    return bytes;
}

} // namespace

TEST(ParametersEditor, AdditionsGiveValueThenNumberedIdentifiersOneCommandEach)
{
    ParametersFixture f;
    // The spy has to exist before the first addition, because it records only the signals sent
    // after its creation.
    QSignalSpy added(&f.list, &ParametersEditorWidget::parameterAdded);
    for (int i = 0; i < 3; ++i)
        f.list.addNewParameter(true);
    // The first addition finds "value" free. The second finds it taken and gets _1, the third
    // finds both taken and gets _2.
    EXPECT_EQ(f.ids(), (QStringList{"value", "value_1", "value_2"}));
    EXPECT_EQ(f.stack.count(), 3);
    EXPECT_EQ(f.stack.text(0), QStringLiteral("add parameter"));
    EXPECT_EQ(added.size(), 3);
    // Reads the second argument of the third signal, which is the index of the new entry: the
    // third addition lands at index 2.
    EXPECT_EQ(added[2][1].toInt(), 2);
    EXPECT_EQ(f.list.parameterAt(0)->title(), QStringLiteral("value (Boolean)"));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(f.list.parameterAt(i)->parameterData()->type(), NodeParameterType::Boolean);
    // The same edit on the inputs form of the editor differs in the command text, which the undo
    // menu would show to the user.
    ParametersFixture inputs(true);
    inputs.list.addNewParameter(true);
    EXPECT_EQ(inputs.stack.text(0), QStringLiteral("add input"));
}

TEST(ParametersEditor, RenamesResolveTakenIdentifiersByTheirSuffix)
{
    // One rename on a prepared list: the entry at index renamed asks for requested and ends up
    // with expected. With command false, neither an undo step nor a signal may appear.
    struct Case
    {
        QStringList existing;
        int renamed;
        const char* requested;
        const char* expected;
        bool command;
    };
    // A taken identifier with a number counts on from that number: speed_3 is taken, speed_4 too,
    // so speed_5. The suffix counts as a number, so a_9 gives a_10. Without a usable number, _1 is
    // appended: a_ gives a__1, and a_-1 gives a_-1_1 because a signed number is no suffix. Case
    // matters, so Value is free beside value. An empty request falls back to value. In the first
    // row value_1 asks for value and is led back to its own name, so nothing changed and no
    // command is due.
    const Case cases[] = {
        {{"value", "value_1"}, 1, "value", "value_1", false},
        {{"a_9", "x"}, 1, "a_9", "a_10", true},
        {{"a_", "x"}, 1, "a_", "a__1", true},
        {{"speed_3", "speed_4", "x"}, 2, "speed_3", "speed_5", true},
        {{"speed", "x"}, 1, "speed", "speed_1", true},
        {{"value", "x"}, 1, "Value", "Value", true},
        {{"value", "x"}, 1, "", "value_1", true},
        {{"a_-1", "x"}, 1, "a_-1", "a_-1_1", true},
    };
    for (const Case& c : cases) {
        // A new fixture for each case keeps the command count and the taken identifiers of one
        // case out of the next.
        ParametersFixture f;
        for (const QString& id : c.existing)
            f.add(id);
        QSignalSpy renamed(&f.list, &ParametersEditorWidget::parameterIdChanged);
        ParameterItem* item = f.list.parameterAt(c.renamed);
        // The handler gets the identifier the item has now as the old one, as undo needs it, and
        // the requested one before it is made unique.
        f.list.onIdChanged(item, item->identifier(), QString::fromLatin1(c.requested));
        EXPECT_EQ(item->identifier(), QString::fromLatin1(c.expected)) << c.requested;
        EXPECT_EQ(f.stack.count(), c.command ? 1 : 0) << c.requested;
        // Signal and command go together: a rename that resolves to the current identifier yields
        // neither.
        EXPECT_EQ(renamed.size(), c.command ? 1 : 0) << c.requested;
    }
    // A copy takes the source's identifier as its base: speed_1 gives speed_1_1.
    ParametersFixture f;
    f.add(QStringLiteral("speed"));
    f.add(QStringLiteral("speed_1"));
    // A rename to the taken speed_1 would count on to speed_2, but a copy appends to the whole
    // source identifier instead.
    f.list.duplicateParameter(1, true);
    EXPECT_EQ(f.ids(), (QStringList{"speed", "speed_1", "speed_1_1"}));
}

TEST(ParametersEditor, EveryEditIsOneCommandWhoseUndoAndRedoRestoreTheSavedForm)
{
    using Edit = std::function<void(ParametersFixture&)>;
    // The edit receives the fixture as an argument because each case runs on a new one, made after
    // this table.
    struct Case
    {
        const char* name;
        Edit edit;
    };
    // The indexes in these edits refer to the list built in the loop below: radius at 0, flag at
    // 1, name at 2. Each edit must leave one command on the stack, however many calls it takes.
    const Case cases[] = {
        {"add", [](ParametersFixture& f) { f.list.addNewParameter(true); }},
        {"rename",
         [](ParametersFixture& f) {
             ParameterItem* item = f.list.parameterAt(1);
             f.list.onIdChanged(item, item->identifier(), QStringLiteral("renamed"));
         }},
        {"caption",
         [](ParametersFixture& f) {
             ParameterItem* item = f.list.parameterAt(0);
             // The data is written first, then the handler is told the old and the new text. The
             // old text must match the caption radius was set up with, since undo puts that text
             // back.
             item->parameterData()->setCaption(QStringLiteral("New"));
             f.list.onCaptionChanged(item, QStringLiteral("Radius"), QStringLiteral("New"));
         }},
        {"duplicate", [](ParametersFixture& f) { f.list.onDuplicateButtonClicked(f.list.parameterAt(0)); }},
        {"delete", [](ParametersFixture& f) { f.list.onDeleteButtonClicked(f.list.parameterAt(0)); }},
        {"clear", [](ParametersFixture& f) { f.list.clearParameters(true); }},
        {"move",
         [](ParametersFixture& f) {
             // The command is handed over before the list itself is moved, and the signal follows
             // only if the move succeeded. The edit still has to count as one step and not move
             // the entry twice.
             emit f.list.newUndoCommandAdded(new ParamItemMoveUndoCommand(&f.list, 0, 2));
             if (f.list.moveParameter(0, 2))
                 emit f.list.parameterMoved(0, 2);
         }},
        {"type",
         [](ParametersFixture& f) {
             ParameterItem* item = f.list.parameterAt(0);
             item->buildBody();
             // The new type comes first and the type being replaced second, each as a parameter
             // type and as a port type. Radius is an Integer, so that is the old pair.
             item->onComboBoxTypeChanged(NodeParameterType::String, NodePortType::String,
                                         NodeParameterType::Integer, NodePortType::Integer);
         }},
        {"dropped variable",
         [](ParametersFixture& f) {
             QMimeData mime;
             // The payload carries a port type, which the drop has to turn into the matching
             // parameter type.
             mime.setData(QStringLiteral("brindlewick/variables"),
                          variablePayload(toInt(NodePortType::String), QStringLiteral("path")));
             f.list.dropExternal(mime);
         }},
    };
    for (const Case& c : cases) {
        ParametersFixture f;
        ParameterItem* radius = f.add(QStringLiteral("radius"), NodeParameterType::Integer, QStringLiteral("Radius"));
        // The static cast is valid only because radius was created as Integer just above; with
        // another type the settings object would be of another class.
        auto* settings = static_cast<IntegerNodeParameterSettings*>(radius->parameterData()->settings().data());
        // These settings give entry 0 more to restore than an identifier and a type. Undoing its
        // deletion, the clearing of the list or its type change has to bring them back as well.
        settings->minimum = 5;
        settings->maximum = 9;
        settings->defaultValue = 7;
        f.add(QStringLiteral("flag"));
        f.add(QStringLiteral("name"), NodeParameterType::String);
        // Taken after the whole setup, so this is the state that each undo must reach again.
        const QByteArray before = f.state();
        c.edit(f);
        // Stops here if the count is wrong, because a single undo would then not span the whole
        // edit and the comparisons below would mean nothing.
        ASSERT_EQ(f.stack.count(), 1) << c.name;
        const QByteArray after = f.state();
        // An edit that did nothing would pass the undo and redo checks without proving anything.
        EXPECT_NE(after, before) << c.name;
        f.stack.undo();
        EXPECT_EQ(f.state(), before) << c.name;
        f.stack.redo();
        EXPECT_EQ(f.state(), after) << c.name;
        // The second undo shows that redo left the command able to undo again, for example after
        // it has created an entry anew.
        f.stack.undo();
        EXPECT_EQ(f.state(), before) << c.name << " (second undo)";
    }
}

TEST(ParametersEditor, UndoOfDeleteClearAndTypeGivesTheWindowBackWhatItAppended)
{
    ParametersFixture f;
    f.add(QStringLiteral("a"), NodeParameterType::Integer);
    f.add(QStringLiteral("b"));
    // Collects what the window's handlers read during undo, in the order in which they ran.
    QStringList readBack;
    // The handler stands in for the window, which may append data of its own to the command's
    // stream before an entry goes. The matching undo handler must read the same types in the same
    // order, here one string.
    QObject::connect(&f.list, &ParametersEditorWidget::parameterBeforeDelete, &f.list,
                     [](int index, QDataStream& data) { data << QStringLiteral("window %1").arg(index); });
    QObject::connect(&f.list, &ParametersEditorWidget::parameterAfterUndoDelete, &f.list,
                     [&](int, QDataStream& data) {
                         QString text;
                         data >> text;
                         readBack << text;
                     });
    QObject::connect(&f.list, &ParametersEditorWidget::parametersBeforeClear, &f.list,
                     [](QDataStream& data) { data << QStringLiteral("window clear"); });
    QObject::connect(&f.list, &ParametersEditorWidget::parametersAfterUndoClear, &f.list, [&](QDataStream& data) {
        QString text;
        data >> text;
        readBack << text;
    });
    QObject::connect(&f.list, &ParametersEditorWidget::parameterBeforeTypeChange, &f.list,
                     [](int, QDataStream& data) { data << QStringLiteral("window type"); });
    QObject::connect(&f.list, &ParametersEditorWidget::parameterAfterUndoTypeChange, &f.list,
                     [&](int, QDataStream& data) {
                         QString text;
                         data >> text;
                         readBack << text;
                     });
    // Deletes index 1, so the handler writes "window 1", and undo has to put b back at the end.
    f.list.onDeleteButtonClicked(f.list.parameterAt(1));
    f.stack.undo();
    EXPECT_EQ(f.ids(), (QStringList{"a", "b"}));
    f.list.clearParameters(true);
    EXPECT_EQ(f.list.count(), 0);
    f.stack.undo();
    EXPECT_EQ(f.ids(), (QStringList{"a", "b"}));
    // The entry is looked up only now, because clearing took the earlier items out of the list and
    // a pointer from before would not be reliable.
    ParameterItem* a = f.list.parameterAt(0);
    a->buildBody();
    a->onComboBoxTypeChanged(NodeParameterType::Decimal, NodePortType::Decimal, NodeParameterType::Integer,
                             NodePortType::Integer);
    f.stack.undo();
    EXPECT_EQ(f.list.parameterAt(0)->parameterData()->type(), NodeParameterType::Integer);
    // Each undo handler ran once and found its own text, so the streams of the three commands were
    // not mixed up.
    EXPECT_EQ(readBack, (QStringList{"window 1", "window clear", "window type"}));
}

TEST(ParametersEditor, FieldsMakeOneStepPerVisitAndCheckableGatesTheDefault)
{
    ParametersFixture f;
    ParameterItem* item = f.add(QStringLiteral("a"));
    item->buildBody();
    // The focus handlers are called directly, which keeps the test independent of real keyboard
    // focus. Focus in marks the start of a visit and focus out ends it.
    item->onTooltipFocusIn();
    for (const char* text : {"H", "He", "Help"})
        item->tooltipField()->setText(QString::fromLatin1(text));
    EXPECT_EQ(item->parameterData()->tooltip(), QStringLiteral("Help")) << "stored with every keystroke";
    item->onTooltipFocusOut();
    // Three changes of text within one visit make one command, which leads from the empty text to
    // "Help".
    EXPECT_EQ(f.stack.count(), 1);
    EXPECT_EQ(f.stack.text(0), QStringLiteral("change parameter's tooltip"));
    f.stack.undo();
    EXPECT_EQ(item->parameterData()->tooltip(), QString());
    // Undo must refresh the visible field as well as the data, or the next visit would start from
    // a stale text.
    EXPECT_EQ(item->tooltipField()->text(), QString());

    // These toggles happen outside a focus visit, so they change the state without adding an undo
    // step.
    item->checkableBox()->setChecked(true);
    item->checkedBox()->setChecked(true);
    EXPECT_TRUE(item->checkedBox()->isEnabled());
    item->checkableBox()->setChecked(false);
    EXPECT_FALSE(item->checkedBox()->isEnabled());
    EXPECT_FALSE(item->checkedLabel()->isEnabled());
    EXPECT_TRUE(item->checkedBox()->isChecked()) << "disabled, state kept";
    // The visit starts and ends with the box unchecked, so there is no difference to record.
    item->onCheckableFocusIn();
    item->checkableBox()->setChecked(true);
    item->checkableBox()->setChecked(false);
    item->onCheckableFocusOut();
    // Checks index() and not count(): the undone tooltip command stays on the stack until the next
    // push, so the count is still 1.
    EXPECT_EQ(f.stack.index(), 0) << "toggled twice: no step";

    item->captionField()->setText(QStringLiteral("Nice"));
    item->onCaptionEditFinished();
    EXPECT_EQ(item->parameterData()->caption(), QStringLiteral("Nice"));
    // Pushing the caption command discards the undone tooltip command, so the caption step takes
    // its place as command 0 and the index becomes 1.
    ASSERT_EQ(f.stack.index(), 1);
    EXPECT_EQ(item->title(), QStringLiteral("Nice (Boolean)")) << "the caption once there is one";
    EXPECT_EQ(f.stack.text(0), QStringLiteral("change parameter's caption"));
}

TEST(ParametersEditor, DropsAddParametersOfTheFirstTypeAndRedoBringsTheDroppedOneBack)
{
    ParametersFixture f;
    QMimeData variable;
    variable.setData(QStringLiteral("brindlewick/variables"),
                     variablePayload(toInt(NodePortType::String), QStringLiteral("path")));
    EXPECT_TRUE(f.list.acceptsExternal(variable));
    f.list.dropExternal(variable);
    QMimeData output;
    {
        // An output's payload has a caption after the identifier, so variablePayload with its
        // three fields does not fit. The leading index 3 has no influence on where the parameter
        // lands.
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint32(3) << qint32(toInt(NodePortType::Integer)) << QStringLiteral("count")
            << QStringLiteral("Count");
        output.setData(QStringLiteral("brindlewick/outputs"), bytes);
    }
    f.list.dropExternal(output);
    QMimeData sequence;
    // The list adds nothing for this type number, so the count below stays at 2.
    sequence.setData(QStringLiteral("brindlewick/variables"),
                     variablePayload(toInt(NodePortType::Sequence) - 5, QStringLiteral("none")));
    f.list.dropExternal(sequence);
    ASSERT_EQ(f.list.count(), 2);
    EXPECT_EQ(f.list.parameterAt(0)->parameterData()->type(), NodeParameterType::String);
    // A variable's payload has no caption field, so the caption stays empty, while the output
    // below brings its own.
    EXPECT_EQ(f.list.parameterAt(0)->parameterData()->caption(), QString());
    EXPECT_EQ(f.list.parameterAt(1)->parameterData()->type(), NodeParameterType::Integer);
    EXPECT_EQ(f.list.parameterAt(1)->parameterData()->caption(), QStringLiteral("Count"));
    f.stack.undo();
    f.stack.undo();
    EXPECT_EQ(f.list.count(), 0);
    // Redo has to rebuild the dropped parameter from what the command kept. Falling back to an
    // ordinary addition would give "value" of type Boolean.
    f.stack.redo();
    ASSERT_EQ(f.list.count(), 1);
    EXPECT_EQ(f.list.parameterAt(0)->identifier(), QStringLiteral("path"));
    EXPECT_EQ(f.list.parameterAt(0)->parameterData()->type(), NodeParameterType::String);

    // The section's drag carries index, type, identifier and caption.
    QDataStream in(f.list.dragPayload(f.list.entryAt(0)));
    // The start values lie outside the valid range, so a field that was not read fails the checks
    // below.
    qint32 index = -1;
    qint32 type = -1;
    QString id;
    QString caption;
    in >> index >> type >> id >> caption;
    EXPECT_EQ(in.status(), QDataStream::Ok);
    EXPECT_EQ(index, 0);
    // The drag writes the parameter type, not the port type that came in with the drop.
    EXPECT_EQ(type, toInt(NodeParameterType::String));
    EXPECT_EQ(id, QStringLiteral("path"));
}

TEST(ParametersEditor, CommandsForIndexesOutsideTheListDoNothing)
{
    ParametersFixture f;
    f.add(QStringLiteral("a"));
    const QByteArray before = f.state();
    // The list has one entry, so 5, a move to 3 and -1 are all out of range. Pushing runs redo at
    // once, so each command already meets its bad index here, before the undo and redo calls
    // below.
    f.stack.push(new ParamItemCaptionChangedUndoCommand(&f.list, 5, QString(), QStringLiteral("x")));
    f.stack.push(new ParamItemMoveUndoCommand(&f.list, 0, 3));
    f.stack.push(new ParamItemTypeChangedUndoCommand(&f.list, -1, NodeParameterType::String,
                                                     NodeParameterType::Boolean, QByteArray()));
    f.stack.undo();
    f.stack.undo();
    f.stack.undo();
    f.stack.redo();
    f.stack.redo();
    EXPECT_EQ(f.state(), before);
    // The direct calls report a bad index through their result, nullptr or false, and a move to
    // index 1 is already outside a list of one.
    EXPECT_EQ(f.list.parameterAt(-1), nullptr);
    EXPECT_FALSE(f.list.removeParameterAt(3));
    EXPECT_FALSE(f.list.moveParameter(0, 1));
    EXPECT_EQ(f.list.duplicateParameter(2, true), nullptr);
}

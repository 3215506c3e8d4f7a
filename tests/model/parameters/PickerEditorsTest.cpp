// Settings editors of the Action, FileName, Path, FontList and Search types:
// the field protocol (settings follow at once, a change is reported on
// focus-out), the undo and redo data of every change kind, and the texts.
#include "tests/model/parameters/PickerTestSupport.h"

#include "model/parameters/ActionNodeParameterEditor.h"
#include "model/parameters/ActionNodeParameterSettings.h"
#include "model/parameters/FileNameNodeParameterEditor.h"
#include "model/parameters/FileNameNodeParameterSettings.h"
#include "model/parameters/FontListNodeParameterEditor.h"
#include "model/parameters/FontListNodeParameterSettings.h"
#include "model/parameters/PathNodeParameterEditor.h"
#include "model/parameters/PathNodeParameterSettings.h"
#include "model/parameters/SearchNodeParameterEditor.h"
#include "model/parameters/SearchNodeParameterSettings.h"
#include "model/widgets/FocusComboBox.h"

#include <QAction>
#include <QFormLayout>
#include <QListView>
#include <QStringListModel>
#include <QToolBar>

namespace {

// An editor with its rows in a form, and the changes it reports.
template<class Editor> struct EditorHost
{
    // The new settings object passes into the shared pointer, which becomes its owner. The
    // initialiser names this->settings because the parameter hides the member: a second shared
    // pointer made from the raw pointer would delete the object twice.
    explicit EditorHost(BaseNodeParameterSettings* settings, bool isInput = false)
        : settings(settings)
        , editor(this->settings)
    {
        form = new QFormLayout(&parent);
        int row = 0;
        editor.createWidgets(form, &row, &parent, isInput);
        // createWidgets moves row on by the rows it inserts; starting from 0, the value left is
        // the row count that the tests compare.
        rows = row;
        // Connected after createWidgets, so changes holds what is reported once the rows exist.
        // The lambda keeps this, so a host must stay where it was built and not be copied or
        // moved.
        QObject::connect(&editor, &BaseNodeParameterEditor::parameterTypeDataChanged,
                         [this](BaseNodeParameterEditor* e, int32_t id) {
                             EXPECT_EQ(e, &editor);
                             changes.push_back(id);
                         });
    }

    // Undo and redo data of a reported change, as the editor list records it.
    struct UndoRecord
    {
        QByteArray before;
        QByteArray after;
    };
    // Serialises the change that the editor holds at this moment, so a test calls it right after
    // the edit it wants, before another edit can replace the remembered values.
    UndoRecord record(int id)
    {
        UndoRecord r;
        QDataStream b(&r.before, QIODevice::WriteOnly);
        QDataStream a(&r.after, QIODevice::WriteOnly);
        editor.writeUndoValues(id, b, a);
        return r;
    }
    // Feeds one side of a record back to the editor. The undo flag must match the side: true with
    // before, false with after. The checks at the end catch a reader that takes fewer or more
    // bytes than the writer produced.
    void apply(int id, const QByteArray& data, bool undo)
    {
        QDataStream in(data);
        editor.readUndoValue(id, in, undo);
        EXPECT_EQ(in.status(), QDataStream::Ok);
        EXPECT_TRUE(in.atEnd()) << "undo data read whole for change " << id;
    }

    // Order matters: settings has to be built before editor, which takes it in its constructor.
    // Destruction runs in reverse, so parent deletes the form and the row widgets while the editor
    // still exists.
    QSharedPointer<BaseNodeParameterSettings> settings;
    Editor editor;
    QWidget parent;
    QFormLayout* form = nullptr;
    int rows = 0;
    std::vector<int> changes;
};

// Start settings of the file name tests: one string with ";;" between the filters, which the
// settings hold as a list of three. Each call makes a new object that the receiving EditorHost
// owns.
FileNameNodeParameterSettings* fileSettings()
{
    return new FileNameNodeParameterSettings(0, "File:", "file", "/data/a.png", "Open",
                                             "PNG (*.png);;JPEG (*.jpg);;Any (*)", false, "");
}

} // namespace

class ActionEditorTest : public PickerEnvironment
{
};

TEST_F(ActionEditorTest, PickChangesTheDefaultAtOnceAndReportsOnFocusOut)
{
    EditorHost<ActionNodeParameterEditor> host(
        new ActionNodeParameterSettings(0, "Action:", "action", "", ActionSelector("Mine", "Resize", 1, 0)));
    auto typed = host.settings.staticCast<ActionNodeParameterSettings>();
    ActionsTreeComboBox* picker = host.editor.picker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(host.rows, 1);
    EXPECT_EQ(picker->currentAction(), ActionSelector("Mine", "Resize", 1, 0));

    // Focus in and out without a choice reports nothing.
    sendFocusIn(picker);
    sendFocusOut(picker);
    EXPECT_TRUE(host.changes.empty());

    sendFocusIn(picker);
    pickAction(picker, 0, 1);
    EXPECT_EQ(typed->defaultAction, ActionSelector("Default Actions", "Wood Frame", 0, 1));
    EXPECT_TRUE(host.changes.empty()) << "reported only when the picker loses focus";
    sendFocusOut(picker);
    ASSERT_EQ(host.changes, std::vector<int>{0});
    EXPECT_EQ(host.editor.undoText(0, false), "change action parameter default");
    EXPECT_EQ(host.editor.undoText(0, true), "change action input default");

    // Recorded after the focus-out, when the editor knows both the value from focus-in and the
    // picked one. Undo gives back Mine/Resize, redo gives Wood Frame, and each has to reach both
    // the settings and the picker.
    const auto record = host.record(0);
    host.apply(0, record.before, true);
    EXPECT_EQ(typed->defaultAction, ActionSelector("Mine", "Resize", 1, 0));
    EXPECT_EQ(picker->currentAction(), ActionSelector("Mine", "Resize", 1, 0));
    host.apply(0, record.after, false);
    EXPECT_EQ(typed->defaultAction, ActionSelector("Default Actions", "Wood Frame", 0, 1));
    EXPECT_EQ(picker->currentAction(), ActionSelector("Default Actions", "Wood Frame", 0, 1));
    EXPECT_TRUE(host.changes.size() == 1) << "undo and redo report nothing";
}

// A default missing from the list must survive building the editor, a refresh and a visit of the
// focus. If the picker wrote its empty selection back, merely opening the settings would lose the
// stored action.
TEST_F(ActionEditorTest, DefaultThatPhotoshopLacksIsKept)
{
    const struct
    {
        const char* what;
        bool answering;
        ActionSelector stored;
    } cases[] = {
        {"Photoshop closed, no cached list", false, ActionSelector("Mine", "Resize", 1, 0)},
        {"set renamed", true, ActionSelector("Old Set", "Resize", 1, 0)},
        {"names only, as a file may hold them", false, ActionSelector("Mine", "Resize", -1, -1)},
    };
    for (const auto& c : cases) {
        // The list is one shared instance that outlives a case. Without the clear, the list
        // fetched for the renamed set could still be there in the third case, and Resize would be
        // found in Mine.
        ActionSetList::instance()->clear();
        // Set before the host is built, because building the editor already looks the stored
        // action up.
        provider->setAnswering(c.answering);
        EditorHost<ActionNodeParameterEditor> host(
            new ActionNodeParameterSettings(0, "", "action", "", c.stored));
        auto typed = host.settings.staticCast<ActionNodeParameterSettings>();
        EXPECT_EQ(typed->defaultAction, c.stored) << c.what;
        EXPECT_EQ(typed->defaultAction.actionSetIndex, c.stored.actionSetIndex) << c.what;
        EXPECT_TRUE(host.editor.picker()->hasUnresolvedAction()) << c.what;
        EXPECT_EQ(host.editor.picker()->placeholderText(), "Resize") << c.what;
        // A refresh that still lacks it keeps it too.
        host.editor.onBtnRefreshClicked();
        EXPECT_EQ(typed->defaultAction, c.stored) << c.what;
        sendFocusIn(host.editor.picker());
        sendFocusOut(host.editor.picker());
        EXPECT_TRUE(host.changes.empty()) << c.what;
    }
}

// With -1 for both positions the lookup has nothing but the names, and it ignores case: "mine" and
// "SHARPEN" match Mine at set 1 and Sharpen at action 1.
TEST_F(ActionEditorTest, NamesOnlyDefaultIsFoundByName)
{
    EditorHost<ActionNodeParameterEditor> host(
        new ActionNodeParameterSettings(0, "", "action", "", ActionSelector("mine", "SHARPEN", -1, -1)));
    EXPECT_EQ(host.editor.picker()->currentAction(), ActionSelector("Mine", "Sharpen", 1, 1));
    EXPECT_EQ(host.settings.staticCast<ActionNodeParameterSettings>()->defaultAction.actionSetIndex, -1)
        << "showing it does not rewrite it";
}

// A QPointer turns null when its widget is deleted, so the check right after the call shows that
// the row goes at once and not in a later event loop pass. Afterwards the editor has no widgets:
// updateWidgets must cope with that, and insertRows leaves row at 0.
TEST_F(ActionEditorTest, DestroyWidgetsDeletesTheRow)
{
    EditorHost<ActionNodeParameterEditor> host(new ActionNodeParameterSettings());
    QPointer<ActionsTreeComboBox> picker = host.editor.picker();
    host.editor.destroyWidgets();
    EXPECT_TRUE(picker.isNull());
    host.editor.updateWidgets(); // nothing to show, nothing to crash
    int row = 0;
    host.editor.insertRows(host.form, &row);
    EXPECT_EQ(row, 0);
}

class FileNameEditorTest : public PickerEnvironment
{
};

TEST_F(FileNameEditorTest, RowsAndTexts)
{
    EditorHost<FileNameNodeParameterEditor> host(fileSettings(), true);
    EXPECT_EQ(host.rows, 4);
    EXPECT_EQ(host.editor.defaultLineEdit()->text(), "/data/a.png");
    EXPECT_EQ(host.editor.defaultLineEdit()->toolTip(), "Default value for File Name input");
    EXPECT_EQ(host.editor.titleLineEdit()->text(), "Open");
    EXPECT_FALSE(host.editor.saveDialogCheckBox()->isChecked());
    EXPECT_EQ(host.editor.filtersEditor()->model()->stringList(),
              (QStringList{"PNG (*.png)", "JPEG (*.jpg)", "Any (*)"}));
    EXPECT_EQ(host.editor.filtersEditor()->objectName(), "filtersEditor");
    EXPECT_EQ(host.editor.filtersEditor()->actions().at(2)->text(), "Delete all filtes");

    // Ids 0 to 2 name the input or the parameter; ids 3 to 7 give one text for both. The unknown
    // id 42 falls back to the text of id 0.
    const struct
    {
        int id;
        const char* input;
        const char* parameter;
    } texts[] = {
        {0, "change file name input default", "change file name parameter default"},
        {1, "change file name input dialog's title", "change file name parameter dialog's title"},
        {2, "change file name input is save dialog", "change file name parameter is save dialog"},
        {3, "change file name filter", "change file name filter"},
        {4, "add file name filter", "add file name filter"},
        {5, "remove file name filter", "remove file name filter"},
        {6, "move file name filter", "move file name filter"},
        {7, "remove all file name filters", "remove all file name filters"},
        {42, "change file name input default", "change file name parameter default"},
    };
    for (const auto& t : texts) {
        EXPECT_EQ(host.editor.undoText(t.id, true), t.input) << t.id;
        EXPECT_EQ(host.editor.undoText(t.id, false), t.parameter) << t.id;
    }
}

namespace {
// One filter edit: edit performs it on a fresh editor, expectedId is the change it must report,
// and after is the full list it must leave.
struct FilterChangeCase
{
    const char* what;
    int expectedId;
    std::function<void(FileFilterListEditor*)> edit;
    QStringList after;
};
} // namespace

// Each kind of filter edit reports one change whose undo data restores the
// list before it and whose redo data gives the list after it.
TEST_F(FileNameEditorTest, FilterChangesUndoAndRedo)
{
    const QStringList before{"PNG (*.png)", "JPEG (*.jpg)", "Any (*)"};
    // Delete and the two moves act on the current row, so those cases select one first; add, edit
    // and delete all do without.
    const auto select = [](FileFilterListEditor* e, int row) {
        e->listView()->setCurrentIndex(e->model()->index(row));
    };
    // Moving row 1 down and moving row 2 up swap the same neighbours, so both cases expect PNG,
    // Any, JPEG and the same id 6. Adding appends an empty filter, and delete all leaves an empty
    // list.
    const FilterChangeCase cases[] = {
        {"add",
         4,
         [](FileFilterListEditor* e) { e->onAddFilter(); },
         {"PNG (*.png)", "JPEG (*.jpg)", "Any (*)", ""}},
        {"edit",
         3,
         [](FileFilterListEditor* e) { e->model()->setData(e->model()->index(1), "GIF (*.gif)"); },
         {"PNG (*.png)", "GIF (*.gif)", "Any (*)"}},
        {"delete",
         5,
         [&](FileFilterListEditor* e) {
             select(e, 0);
             e->onDelFilter();
         },
         {"JPEG (*.jpg)", "Any (*)"}},
        {"move down",
         6,
         [&](FileFilterListEditor* e) {
             select(e, 1);
             e->onDownFilter();
         },
         {"PNG (*.png)", "Any (*)", "JPEG (*.jpg)"}},
        {"move up",
         6,
         [&](FileFilterListEditor* e) {
             select(e, 2);
             e->onUpFilter();
         },
         {"PNG (*.png)", "Any (*)", "JPEG (*.jpg)"}},
        {"delete all", 7, [](FileFilterListEditor* e) { e->onClearFilters(); }, {}},
    };
    for (const auto& c : cases) {
        EditorHost<FileNameNodeParameterEditor> host(fileSettings());
        auto typed = host.settings.staticCast<FileNameNodeParameterSettings>();
        FileFilterListEditor* filters = host.editor.filtersEditor();
        c.edit(filters);
        // Filter edits are reported at once; no focus event is needed, unlike for the text fields
        // and the check box.
        ASSERT_EQ(host.changes, std::vector<int>{c.expectedId}) << c.what;
        EXPECT_EQ(typed->filters, c.after) << c.what << ": the settings follow at once";

        // One record is applied three times: undo, redo, undo. The last round shows that redo
        // leaves a list from which the same bytes still lead back. In the delete case the list has
        // two filters, then three, two and three again.
        const auto record = host.record(c.expectedId);
        host.apply(c.expectedId, record.before, true);
        EXPECT_EQ(typed->filters, before) << c.what << " undone";
        EXPECT_EQ(filters->model()->stringList(), before) << c.what << " undone";
        host.apply(c.expectedId, record.after, false);
        EXPECT_EQ(typed->filters, c.after) << c.what << " redone";
        EXPECT_EQ(filters->model()->stringList(), c.after) << c.what << " redone";
        host.apply(c.expectedId, record.before, true);
        EXPECT_EQ(typed->filters, before) << c.what << " undone again";
        EXPECT_EQ(host.changes.size(), 1u) << c.what << ": applying undo data reports nothing";
    }
}

// A move is stored as two row numbers instead of a whole list. Moving row 1 down writes 1, 2 for
// redo and the reverse 2, 1 for undo, since the filter then sits in row 2.
TEST_F(FileNameEditorTest, MoveDownFromRowOneRecordsTwoAndOne)
{
    EditorHost<FileNameNodeParameterEditor> host(fileSettings());
    FileFilterListEditor* filters = host.editor.filtersEditor();
    filters->listView()->setCurrentIndex(filters->model()->index(1));
    filters->onDownFilter();
    const auto record = host.record(6);
    QDataStream before(record.before);
    QDataStream after(record.after);
    // QDataStream writes no type marks for integers, so the reads have to use the written width:
    // with qint64 the two numbers would merge into one.
    qint32 b0 = 0, b1 = 0, a0 = 0, a1 = 0;
    before >> b0 >> b1;
    after >> a0 >> a1;
    EXPECT_EQ(std::make_pair(b0, b1), std::make_pair(2, 1));
    EXPECT_EQ(std::make_pair(a0, a1), std::make_pair(1, 2));
}

TEST_F(FileNameEditorTest, AddingAndTypingAFilterGivesTwoSteps)
{
    EditorHost<FileNameNodeParameterEditor> host(new FileNameNodeParameterSettings());
    FileFilterListEditor* filters = host.editor.filtersEditor();
    filters->onAddFilter();
    // Recorded before the text is typed, so the data describe the new row alone.
    const auto added = host.record(4);
    filters->model()->setData(filters->model()->index(0), "PNG (*.png)");
    const auto typed = host.record(3);
    ASSERT_EQ(host.changes, (std::vector<int>{4, 3}));
    EXPECT_EQ(host.editor.undoText(host.changes[0], false), "add file name filter");
    EXPECT_EQ(host.editor.undoText(host.changes[1], false), "change file name filter");
    auto settings = host.settings.staticCast<FileNameNodeParameterSettings>();
    EXPECT_EQ(settings->filters, QStringList{"PNG (*.png)"});
    // Undo in reverse order: first the text, then the row.
    host.apply(3, typed.before, true);
    // A list holding one empty string is not an empty list: undoing the text leaves the row
    // itself, and undoing the add then removes it.
    EXPECT_EQ(settings->filters, QStringList{""});
    host.apply(4, added.before, true);
    EXPECT_TRUE(settings->filters.isEmpty());
}

TEST_F(FileNameEditorTest, FieldsReportOnFocusOutWhenChanged)
{
    EditorHost<FileNameNodeParameterEditor> host(fileSettings());
    auto typed = host.settings.staticCast<FileNameNodeParameterSettings>();

    // Typing and returning to the remembered text reports nothing.
    FocusLineEdit* def = host.editor.defaultLineEdit();
    // Focus-in remembers /data/a.png. The settings follow the detour to b.png, but on focus-out
    // the text equals the remembered one.
    sendFocusIn(def);
    def->setText("/data/b.png");
    EXPECT_EQ(typed->defaultFileName, "/data/b.png");
    def->setText("/data/a.png");
    sendFocusOut(def);
    EXPECT_TRUE(host.changes.empty());

    const struct
    {
        int id;
        std::function<void()> edit;
        QWidget* widget;
    } fields[] = {
        {0, [&] { def->setText("/data/c.png"); }, def},
        {1, [&] { host.editor.titleLineEdit()->setText("Choose"); }, host.editor.titleLineEdit()},
        {2, [&] { host.editor.saveDialogCheckBox()->click(); }, host.editor.saveDialogCheckBox()},
    };
    for (const auto& f : fields) {
        host.changes.clear();
        sendFocusIn(f.widget);
        f.edit();
        sendFocusOut(f.widget);
        ASSERT_EQ(host.changes, std::vector<int>{f.id}) << f.id;
    }
    EXPECT_TRUE(typed->isSaveDialog);

    // Undo of each field restores the settings and the widget.
    const auto saveRecord = host.record(2);
    host.apply(2, saveRecord.before, true);
    EXPECT_FALSE(typed->isSaveDialog);
    EXPECT_FALSE(host.editor.saveDialogCheckBox()->isChecked());
    host.apply(2, saveRecord.after, false);
    EXPECT_TRUE(host.editor.saveDialogCheckBox()->isChecked());

    // The loop already left Choose in the title, so this second edit runs from Choose to Pick one,
    // and undo gives Choose, not the Open that the settings began with.
    sendFocusIn(host.editor.titleLineEdit());
    host.editor.titleLineEdit()->setText("Pick one");
    sendFocusOut(host.editor.titleLineEdit());
    const auto titleRecord = host.record(1);
    host.apply(1, titleRecord.before, true);
    EXPECT_EQ(typed->dialogTitle, "Choose");
    EXPECT_EQ(host.editor.titleLineEdit()->text(), "Choose");
}

TEST_F(FileNameEditorTest, DefaultFileDialog)
{
    EditorHost<FileNameNodeParameterEditor> host(fileSettings());
    auto typed = host.settings.staticCast<FileNameNodeParameterSettings>();
    host.editor.onSetFileNameClicked();
    ASSERT_EQ(dialogs->fileRequests.size(), 1u);
    // This refers into the request list, so read it only until the next dialog call, which can
    // append and move the elements.
    const FileDialogRequest& asked = dialogs->fileRequests[0];
    EXPECT_EQ(asked.title, "Set Default File Name");
    EXPECT_EQ(asked.fileNameLabel, "Default:");
    EXPECT_EQ(asked.nameFilter, "Any File (*.*)");
    EXPECT_TRUE(asked.anyFile);
    EXPECT_EQ(asked.directory, "/data");
    EXPECT_TRUE(host.changes.empty()) << "a cancelled dialog changes nothing";
    EXPECT_EQ(typed->defaultFileName, "/data/a.png");

    dialogs->fileAnswer = QStringLiteral("/other/b.tif");
    host.editor.onSetFileNameClicked();
    EXPECT_EQ(typed->defaultFileName, "/other/b.tif");
    EXPECT_EQ(host.editor.defaultLineEdit()->text(), "/other/b.tif");
    ASSERT_EQ(host.changes, std::vector<int>{0});
    const auto record = host.record(0);
    host.apply(0, record.before, true);
    EXPECT_EQ(typed->defaultFileName, "/data/a.png");

    // The same file again is no change.
    dialogs->fileAnswer = QStringLiteral("/data/a.png");
    // After the undo the default is /data/a.png again. The chosen file equals that value, so the
    // count stays at the one earlier report.
    host.editor.onSetFileNameClicked();
    EXPECT_EQ(host.changes.size(), 1u);
}

class PathEditorTest : public PickerEnvironment
{
};

TEST_F(PathEditorTest, TitleEditUndoAndFolderChooser)
{
    EditorHost<PathNodeParameterEditor> host(
        new PathNodeParameterSettings(0, "Path", "path", "", "/in", "Select Path"));
    auto typed = host.settings.staticCast<PathNodeParameterSettings>();
    EXPECT_EQ(host.rows, 2);
    EXPECT_EQ(host.editor.defaultLineEdit()->toolTip(), "Default value for Path parameter");

    sendFocusIn(host.editor.titleLineEdit());
    host.editor.titleLineEdit()->setText("Where to?");
    sendFocusOut(host.editor.titleLineEdit());
    ASSERT_EQ(host.changes, std::vector<int>{1});
    EXPECT_EQ(host.editor.undoText(1, false), "change path parameter dialog's title");
    EXPECT_EQ(host.editor.undoText(0, true), "change path input default");
    const auto record = host.record(1);
    host.apply(1, record.before, true);
    EXPECT_EQ(typed->dialogTitle, "Select Path");
    EXPECT_EQ(host.editor.titleLineEdit()->text(), "Select Path");

    // The chooser starts at the current default itself, /in, not at its parent folder. With no
    // answer set it counts as cancelled, so the count stays at the title change.
    host.editor.onSetPathClicked();
    ASSERT_EQ(dialogs->folderRequests.size(), 1u);
    EXPECT_EQ(dialogs->folderRequests[0],
              std::make_pair(QStringLiteral("Set Default Path"), QStringLiteral("/in")));
    EXPECT_EQ(host.changes.size(), 1u) << "cancelled";
    dialogs->folderAnswer = QStringLiteral("/out");
    host.editor.onSetPathClicked();
    EXPECT_EQ(typed->defaultPath, "/out");
    EXPECT_EQ(host.editor.defaultLineEdit()->text(), "/out");
    EXPECT_EQ(host.changes, (std::vector<int>{1, 0}));
    const auto pathRecord = host.record(0);
    host.apply(0, pathRecord.before, true);
    EXPECT_EQ(typed->defaultPath, "/in");
}

class FontListEditorTest : public PickerEnvironment
{
};

TEST_F(FontListEditorTest, ChoiceReportedOnFocusOutAndUndone)
{
    EditorHost<FontListNodeParameterEditor> host(new FontListNodeParameterSettings());
    auto typed = host.settings.staticCast<FontListNodeParameterSettings>();
    FontComboBox* combo = host.editor.comboBox();
    EXPECT_EQ(combo->currentFont(), "Tahoma Regular");

    sendFocusIn(combo->familiesCombo());
    sendFocusOut(combo->familiesCombo());
    EXPECT_TRUE(host.changes.empty());

    // The focus stays on the style box while both boxes change, and its focus-out gives one report
    // for the two steps. The family is set first: family 0 is Arial, and style 1 then makes it
    // Arial Bold.
    sendFocusIn(combo->stylesCombo());
    combo->familiesCombo()->setCurrentIndex(0);
    combo->stylesCombo()->setCurrentIndex(1);
    EXPECT_EQ(typed->defaultFont, "Arial Bold");
    sendFocusOut(combo->stylesCombo());
    ASSERT_EQ(host.changes, std::vector<int>{0});
    EXPECT_EQ(host.editor.undoText(0, true), "change font list input default");
    EXPECT_EQ(host.editor.undoText(0, false), "change font list parameter default");

    const auto record = host.record(0);
    host.apply(0, record.before, true);
    EXPECT_EQ(typed->defaultFont, "Tahoma Regular");
    EXPECT_EQ(combo->currentFont(), "Tahoma Regular");
    host.apply(0, record.after, false);
    EXPECT_EQ(typed->defaultFont, "Arial Bold");
}

TEST_F(FontListEditorTest, UnknownDefaultSurvivesOpeningUndoAndRefresh)
{
    // Set before the host is built, so that the editor starts without a font list and even the
    // default Tahoma Regular counts as missing.
    provider->setAnswering(false);
    EditorHost<FontListNodeParameterEditor> host(new FontListNodeParameterSettings());
    auto typed = host.settings.staticCast<FontListNodeParameterSettings>();
    EXPECT_EQ(typed->defaultFont, "Tahoma Regular");
    EXPECT_TRUE(host.editor.comboBox()->isFontMissing());

    // Undo data naming a font the list lacks is applied as it is.
    QByteArray data;
    {
        // The inner block ends the writing stream before the bytes are read. Undo data of the font
        // default are a single QString, so a hand-written one can take the place of a record.
        QDataStream out(&data, QIODevice::WriteOnly);
        out << QStringLiteral("Garamond Italic");
    }
    host.apply(0, data, true);
    EXPECT_EQ(typed->defaultFont, "Garamond Italic");
    EXPECT_EQ(host.editor.comboBox()->currentFont(), "Garamond Italic");
    // updateWidgets copies the settings into the widgets; the missing font must not come back from
    // the combo box as an empty or different value.
    host.editor.updateWidgets();
    EXPECT_EQ(typed->defaultFont, "Garamond Italic");
}

// A search has nothing of its own to edit. Through the same calls as the other editors it must add
// no row, give no undo text and write nothing to either stream.
TEST(SearchEditor, HasNoRowsAndNoUndo)
{
    SearchNodeParameterEditor editor(
        QSharedPointer<BaseNodeParameterSettings>(new SearchNodeParameterSettings()));
    EXPECT_FALSE(editor.hasTypeData());
    EXPECT_EQ(editor.typeId(), 11);
    QWidget parent;
    auto* form = new QFormLayout(&parent);
    int row = 0;
    editor.createWidgets(form, &row, &parent, false);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(form->rowCount(), 0);
    EXPECT_TRUE(editor.undoText(0, true).isEmpty());
    QByteArray before;
    QByteArray after;
    QDataStream b(&before, QIODevice::WriteOnly);
    QDataStream a(&after, QIODevice::WriteOnly);
    editor.writeUndoValues(0, b, a);
    EXPECT_TRUE(before.isEmpty());
    EXPECT_TRUE(after.isEmpty());
}

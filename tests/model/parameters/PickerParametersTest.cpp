// Live parameters of the Action, Search, FileName, Path and FontList types:
// prompt rows, stored values that Photoshop's lists lack, the refresh that
// refills every picker, the dialogs, the body items and the value forms.
#include "tests/model/parameters/PickerTestSupport.h"

#include "files/stream/BinaryStreamReader.h"
#include "model/parameters/ActionNodeParameter.h"
#include "model/parameters/ActionNodeParameterEditor.h"
#include "model/parameters/ActionNodeParameterSettings.h"
#include "model/parameters/FileNameNodeParameter.h"
#include "model/parameters/FileNameNodeParameterEditor.h"
#include "model/parameters/FileNameNodeParameterSettings.h"
#include "model/parameters/FontListNodeParameter.h"
#include "model/parameters/FontListNodeParameterEditor.h"
#include "model/parameters/FontListNodeParameterSettings.h"
#include "model/parameters/ParameterTypeFactories.h"
#include "model/parameters/PathNodeParameter.h"
#include "model/parameters/PathNodeParameterEditor.h"
#include "model/parameters/PathNodeParameterSettings.h"
#include "model/parameters/SearchNodeParameter.h"
#include "model/parameters/SearchNodeParameterEditor.h"
#include "model/parameters/SearchNodeParameterSettings.h"
#include "model/parameters/items/ActionNodeWidgetItem.h"
#include "model/parameters/items/FileNameNodeWidgetItem.h"
#include "model/parameters/items/FontListNodeWidgetItem.h"
#include "model/types/NodeDataClasses.h"
#include "model/types/TypesRegistry.h"
#include "model/types/ValueForms.h"
#include "model/widgets/FocusComboBox.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QStandardItemModel>
#include <functional>
#include <memory>

namespace pickerParametersTest {

namespace {

// Wraps the new settings in their owning shared pointer, so a test can pass a bare new without
// deleting it. Parameter has to be named in the call, while Settings is deduced.
template<class Parameter, class Settings> std::unique_ptr<Parameter> makeParameter(Settings* settings)
{
    return std::make_unique<Parameter>(true, QSharedPointer<BaseNodeParameterSettings>(settings));
}

// Owns the widgets of a prompt row, as the run-parameters prompt does.
struct RowHost
{
    // createRowWidgets hands its layout to the caller. setLayout makes widget the parent of the
    // layout's widgets, so they are deleted with the host; a null layout leaves the host empty.
    // Declare a host after its parameter: it then goes first, while the parameter still exists.
    explicit RowHost(BaseNodeParameter& parameter)
    {
        layout = parameter.createRowWidgets();
        if (layout)
            widget.setLayout(layout);
    }
    QWidget widget;
    QHBoxLayout* layout = nullptr;
};

// The 2 is the index that nodePropertyChanged later carries: the body item test expects exactly
// this number.
ActionNodeParameterSettings* actionSettings(const ActionSelector& value)
{
    return new ActionNodeParameterSettings(2, "Action:", "action", "Which action", value);
}

} // namespace

class ActionParameterTest : public PickerEnvironment
{
};

TEST_F(ActionParameterTest, RowShowsTheValueAndAPickChangesIt)
{
    auto parameter =
        makeParameter<ActionNodeParameter>(actionSettings(ActionSelector("Mine", "Resize", 1, 0)));
    RowHost row(*parameter);
    ActionsTreeComboBox* picker = parameter->picker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->currentAction(), ActionSelector("Mine", "Resize", 1, 0));
    EXPECT_EQ(picker->toolTip(), "Which action");

    // No focus events surround the pick: the row passes it to the parameter at once. Set 0, action
    // 0 is Vignette.
    pickAction(picker, 0, 0);
    EXPECT_EQ(parameter->currentAction(), ActionSelector("Default Actions", "Vignette", 0, 0));
}

TEST_F(ActionParameterTest, CheckableRowEnablesThePickerButNeverTheButton)
{
    for (bool checked : {false, true}) {
        auto* settings = actionSettings(ActionSelector("Mine", "Resize", 1, 0));
        settings->checkable = true;
        settings->checked = checked;
        auto parameter = makeParameter<ActionNodeParameter>(settings);
        RowHost row(*parameter);
        EXPECT_EQ(parameter->picker()->isEnabled(), checked);
        EXPECT_TRUE(parameter->refreshButton()->isEnabled());
        // setValueEnabled flips the state on the existing row: the picker goes from off to on, or
        // from on to off. The refresh button stays usable either way, so the list can be renewed
        // while the value is switched off.
        parameter->setValueEnabled(!checked);
        EXPECT_EQ(parameter->picker()->isEnabled(), !checked);
        EXPECT_TRUE(parameter->refreshButton()->isEnabled());
    }
}

TEST_F(ActionParameterTest, StoredActionThatTheListLacksStaysTheValue)
{
    // The positions 1, 0 stored for the renamed set still exist in the list, as Mine/Resize. The
    // lookup must therefore fail on the name and not take what stands at that place. Mine/Blur has
    // a known set but no such action.
    const struct
    {
        const char* what;
        bool answering;
        ActionSelector stored;
    } cases[] = {
        {"Photoshop closed", false, ActionSelector("Mine", "Resize", 1, 0)},
        {"set renamed", true, ActionSelector("Renamed", "Resize", 1, 0)},
        {"action deleted", true, ActionSelector("Mine", "Blur", 1, 2)},
    };
    for (const auto& c : cases) {
        // The list is shared by the pickers and outlives a case, so one left from earlier could
        // resolve an action that this case needs to be missing.
        ActionSetList::instance()->clear();
        provider->setAnswering(c.answering);
        auto parameter = makeParameter<ActionNodeParameter>(actionSettings(c.stored));
        RowHost row(*parameter);
        EXPECT_EQ(parameter->currentAction(), c.stored) << c.what;
        EXPECT_EQ(parameter->currentAction().actionSetIndex, c.stored.actionSetIndex) << c.what;
        EXPECT_TRUE(parameter->picker()->hasUnresolvedAction()) << c.what;
        EXPECT_EQ(parameter->picker()->placeholderText(), QString::fromStdString(c.stored.actionName))
            << c.what;

        // What is saved is still the stored action.
        QJsonObject json;
        // The JSON is keyed by the parameter's id, action, with the selector under value. Saving
        // must take the stored action, not the picker's empty selection.
        parameter->saveToJson(json);
        EXPECT_EQ(actionSelectorFromJson(json.value("action").toObject().value("value").toObject()), c.stored)
            << c.what;

        // Once Photoshop answers with a list that holds it, the row shows it.
        provider->setAnswering(true);
        // The new list has one set with one action, so Mine/Blur, stored with position 1, 2, now
        // sits at 0, 0. It has to be found by name all the same.
        provider->setActionSets({ActionSetInfoClass(QString::fromStdString(c.stored.actionSetName),
                                                    {QString::fromStdString(c.stored.actionName)})});
        parameter->onBtnRefreshClicked();
        EXPECT_FALSE(parameter->picker()->hasUnresolvedAction()) << c.what;
        EXPECT_EQ(parameter->currentAction(), c.stored) << c.what << ": showing it does not rewrite it";
        // Takes the case's own list away from the provider, so it does not reach the next case.
        provider->setActionSets({});
    }
}

TEST_F(ActionParameterTest, OneRefreshRefillsEveryPickerEachWithItsOwnValue)
{
    auto first = makeParameter<ActionNodeParameter>(actionSettings(ActionSelector("Mine", "Resize", 1, 0)));
    auto second = makeParameter<ActionNodeParameter>(
        actionSettings(ActionSelector("Default Actions", "Wood Frame", 0, 1)));
    RowHost firstRow(*first);
    RowHost secondRow(*second);
    ActionNodeParameterEditor editor(
        QSharedPointer<BaseNodeParameterSettings>(actionSettings(ActionSelector("Mine", "Sharpen", 1, 1))));
    QWidget editorParent;
    auto* form = new QFormLayout(&editorParent);
    int formRow = 0;
    editor.createWidgets(form, &formRow, &editorParent, false);
    // Taken after the two rows and the editor are built, since building them may ask for the list
    // too; the difference then counts the refresh alone.
    const int requestsBefore = provider->actionSetRequests();

    // Photoshop now has a new set in front: every position moved by one.
    provider->setActionSets({
        ActionSetInfoClass(QStringLiteral("New"), {QStringLiteral("Fresh")}),
        ActionSetInfoClass(QStringLiteral("Default Actions"),
                           {QStringLiteral("Vignette"), QStringLiteral("Wood Frame")}),
        ActionSetInfoClass(QStringLiteral("Mine"), {QStringLiteral("Resize"), QStringLiteral("Sharpen")}),
    });
    // The button belongs to one row, yet the refresh has to reach the other row and the settings
    // editor as well, because they fill from the same list. Each picker then finds its own action
    // by name: Mine/Resize moves from 1, 0 to 2, 0 and Wood Frame from 0, 1 to 1, 1.
    first->refreshButton()->click();

    EXPECT_EQ(provider->actionSetRequests(), requestsBefore + 1) << "the list is asked for once";
    for (ActionsTreeComboBox* picker : {first->picker(), second->picker(), editor.picker()})
        EXPECT_EQ(picker->treeModel()->rowCount(), 3);
    EXPECT_EQ(first->picker()->currentAction(), ActionSelector("Mine", "Resize", 2, 0));
    EXPECT_EQ(second->picker()->currentAction(), ActionSelector("Default Actions", "Wood Frame", 1, 1));
    EXPECT_EQ(editor.picker()->currentAction(), ActionSelector("Mine", "Sharpen", 2, 1));
    // Refilling is not a choice: the values stay as they were.
    EXPECT_EQ(second->currentAction(), ActionSelector("Default Actions", "Wood Frame", 0, 1));
}

TEST_F(ActionParameterTest, BodyItemPickIsAnnouncedWithThePreviousValue)
{
    auto parameter =
        makeParameter<ActionNodeParameter>(actionSettings(ActionSelector("Mine", "Resize", 1, 0)));
    auto item = parameter->bodyItem().staticCast<ActionNodeWidgetItem>();
    EXPECT_TRUE(item->isFound());
    std::vector<int> announced;
    QObject::connect(parameter.get(), &BaseNodeParameter::nodePropertyChanged,
                     [&](int32_t index) { announced.push_back(index); });

    // userSetAction takes the path of a user's choice on the node: it updates the parameter, keeps
    // the old value as the previous one and announces index 2 from the settings. A loaded value
    // takes another path further down, through setValue and then refreshValueWidgets.
    item->userSetAction(ActionSelector("Default Actions", "Vignette", 0, 0));
    EXPECT_EQ(announced, std::vector<int>{2});
    EXPECT_EQ(parameter->currentAction(), ActionSelector("Default Actions", "Vignette", 0, 0));
    QByteArray state;
    {
        QDataStream out(&state, QIODevice::WriteOnly);
        parameter->savePreviousState(out);
    }
    QDataStream in(state);
    // The reads follow the order that savePreviousState writes: the use flag, the type number,
    // then the value. type starts at -1, so an untouched variable cannot pass as 6.
    bool previousUse = true;
    qint32 type = -1;
    ActionSelector previous;
    in >> previousUse >> type >> previous;
    EXPECT_EQ(type, 6);
    EXPECT_EQ(previous, ActionSelector("Mine", "Resize", 1, 0));

    // A loaded value reaches the item, which looks it up again.
    parameter->setValue(ActionSelector("Gone", "Nowhere", 5, 5));
    parameter->refreshValueWidgets();
    EXPECT_EQ(item->action(), ActionSelector("Gone", "Nowhere", 5, 5));
    EXPECT_FALSE(item->isFound());
}

TEST_F(ActionParameterTest, JsonLoadUpdatesThePreviousValue)
{
    auto source = makeParameter<ActionNodeParameter>(actionSettings(ActionSelector("Mine", "Sharpen", 1, 1)));
    QJsonObject json;
    source->saveToJson(json);
    auto target = makeParameter<ActionNodeParameter>(actionSettings(ActionSelector()));
    ASSERT_TRUE(target->loadFromJson(json));
    EXPECT_EQ(target->currentAction(), ActionSelector("Mine", "Sharpen", 1, 1));
    // The previous value has to move along with a load. If it stayed at the empty selector, the
    // next change would record that as its old value instead of the loaded Mine/Sharpen.
    ActionSelector previous;
    ASSERT_TRUE(target->previousValue()->getValue(previous));
    EXPECT_EQ(previous, ActionSelector("Mine", "Sharpen", 1, 1));
    EXPECT_FALSE(target->loadFromJson(QJsonObject{{"other", QJsonObject{}}}));
}

namespace {

// One value per type, written by one parameter and read by a fresh one.
struct ValueFormCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    // Returns a new object that the caller has to own; the test puts it straight into a
    // unique_ptr.
    std::function<BaseNodeParameter*()> make;
    std::function<void(BaseNodeParameter&)> setValue;
    std::function<bool(const BaseNodeParameter&, const BaseNodeParameter&)> sameValue;
};

// Equality needs both reads to succeed: two parameters that cannot give a T count as different,
// not as two equal empty values.
template<class T> bool sameNative(const BaseNodeParameter& a, const BaseNodeParameter& b)
{
    T x{}, y{};
    return a.getValue(x) && b.getValue(y) && x == y;
}

// The table is built before main runs, so it holds functions: parameters and settings come into
// being when a test calls make. The values with ö, ß and ä check that text outside ASCII survives
// each form.
const ValueFormCase kValueForms[] = {
    {"Action",
     [] {
         return new ActionNodeParameter(true, QSharedPointer<BaseNodeParameterSettings>(actionSettings({})));
     },
     [](BaseNodeParameter& p) { p.setValue(ActionSelector("Mine", "Größe", 1, 3)); },
     [](const BaseNodeParameter& a, const BaseNodeParameter& b) {
         ActionSelector x, y;
         return a.getValue(x) && b.getValue(y) && x == y && x.actionIndex == 3 && y.actionName == "Größe";
     }},
    {"FileName",
     [] {
         return new FileNameNodeParameter(
             true, QSharedPointer<BaseNodeParameterSettings>(
                       new FileNameNodeParameterSettings(0, "", "file", "", "", "", false, "")));
     },
     [](BaseNodeParameter& p) { p.setValue(QStringLiteral("/data/ä.png")); }, sameNative<QString>},
    {"Path",
     [] {
         return new PathNodeParameter(true, QSharedPointer<BaseNodeParameterSettings>(
                                                new PathNodeParameterSettings(0, "", "path", "", "", "")));
     },
     [](BaseNodeParameter& p) { p.setValue(QStringLiteral("/data/out")); }, sameNative<QString>},
    {"FontList",
     [] {
         return new FontListNodeParameter(true,
                                          QSharedPointer<BaseNodeParameterSettings>(
                                              new FontListNodeParameterSettings(0, "", "font", "", "")));
     },
     [](BaseNodeParameter& p) { p.setValue(QStringLiteral("Garamond Italic")); }, sameNative<QString>},
};

} // namespace

class ParameterValueForms : public PickerEnvironment, public testing::WithParamInterface<ValueFormCase>
{
};

TEST_P(ParameterValueForms, BinaryStreamAndJsonRoundTrip)
{
    const ValueFormCase& c = GetParam();
    std::unique_ptr<BaseNodeParameter> source(c.make());
    c.setValue(*source);

    QByteArray bytes;
    source->saveToBinData(bytes);
    // Each form is loaded into a fresh parameter, so a value left by an earlier form cannot hide a
    // loader that does nothing.
    std::unique_ptr<BaseNodeParameter> fromBinary(c.make());
    BinaryStreamReader reader(bytes);
    ASSERT_TRUE(fromBinary->loadFromBinData(reader));
    // The reader must be used up: in a longer stream, leftover bytes would be taken as the start
    // of the next value.
    EXPECT_EQ(reader.bytesLeft(), 0);
    EXPECT_TRUE(c.sameValue(*source, *fromBinary));

    QByteArray streamed;
    {
        QDataStream out(&streamed, QIODevice::WriteOnly);
        source->saveToStream(out);
    }
    std::unique_ptr<BaseNodeParameter> fromStream(c.make());
    QDataStream in(streamed);
    ASSERT_TRUE(fromStream->loadFromStream(in));
    EXPECT_TRUE(in.atEnd());
    EXPECT_TRUE(c.sameValue(*source, *fromStream));

    QJsonObject json;
    source->saveToJson(json);
    std::unique_ptr<BaseNodeParameter> fromJson(c.make());
    ASSERT_TRUE(fromJson->loadFromJson(json));
    EXPECT_TRUE(c.sameValue(*source, *fromJson));

    // Backs the comparisons above: if a case used the default as its value, loaders that read
    // nothing would pass as well.
    std::unique_ptr<BaseNodeParameter> untouched(c.make());
    EXPECT_FALSE(c.sameValue(*source, *untouched)) << "the case's value differs from the default";
}

// Names the runs by type, as in Types/ParameterValueForms.BinaryStreamAndJsonRoundTrip/Path,
// instead of by number.
INSTANTIATE_TEST_SUITE_P(Types, ParameterValueForms, testing::ValuesIn(kValueForms),
                         [](const auto& info) { return std::string(info.param.name); });

class FileNameParameterTest : public PickerEnvironment
{
};

TEST_F(FileNameParameterTest, DialogIsSetUpFromTheSettingsAndTheValue)
{
    // In the second case /data/in/a.png opens the dialog in /data/in with that file selected, and
    // save mode sets anyFile, so a file that does not exist yet can be named. Without filters the
    // name filter stays empty; no catch-all is filled in.
    const struct
    {
        const char* what;
        const char* filters;
        bool save;
        const char* value;
        const char* nameFilter;
        const char* directory;
    } cases[] = {
        {"no filters, empty value", "", false, "", "", ""},
        {"two filters, a file in a folder", "PNG (*.png);;All (*)", true, "/data/in/a.png",
         "PNG (*.png);;All (*)", "/data/in"},
    };
    for (const auto& c : cases) {
        dialogs->fileRequests.clear();
        auto parameter = makeParameter<FileNameNodeParameter>(
            new FileNameNodeParameterSettings(0, "Image:", "image", "", "Open image", c.filters, c.save, ""));
        parameter->setValue(QString::fromUtf8(c.value));
        parameter->onSetFileActionTriggered();
        ASSERT_EQ(dialogs->fileRequests.size(), 1u) << c.what;
        const FileDialogRequest& r = dialogs->fileRequests[0];
        EXPECT_EQ(r.title, "Open image") << c.what;
        EXPECT_EQ(r.fileNameLabel, "Image:") << c.what;
        EXPECT_EQ(r.nameFilter, c.nameFilter) << c.what;
        EXPECT_EQ(r.anyFile, c.save) << c.what;
        EXPECT_EQ(r.directory, c.directory) << c.what;
        EXPECT_EQ(r.selectedFile, c.value) << c.what;
        EXPECT_EQ(parameter->currentText(), c.value) << c.what << ": a cancelled dialog changes nothing";
    }
}

TEST_F(FileNameParameterTest, AcceptedFileBecomesTheValueAndTheTooltipFollows)
{
    auto parameter = makeParameter<FileNameNodeParameter>(
        new FileNameNodeParameterSettings(0, "Image:", "image", "", "Open", "", false, "The image"));
    RowHost row(*parameter);
    FocusLineEdit* edit = parameter->lineEdit();
    EXPECT_EQ(edit->toolTip(), "The image");
    dialogs->fileAnswer = QStringLiteral("/data/b.png");
    parameter->onSetFileActionTriggered();
    EXPECT_EQ(parameter->currentText(), "/data/b.png");
    EXPECT_EQ(edit->text(), "/data/b.png");
    EXPECT_EQ(edit->toolTip(), "The image\nValue: /data/b.png");

    // Typing in the row is the value at once, and no announced change.
    int announced = 0;
    // Connected after the dialog part, so the counter sees the typing alone. A text set in the row
    // changes the value silently, whereas a change made in the body item is announced.
    QObject::connect(parameter.get(), &BaseNodeParameter::nodePropertyChanged, [&] { ++announced; });
    edit->setText("/data/c.png");
    EXPECT_EQ(parameter->currentText(), "/data/c.png");
    EXPECT_EQ(announced, 0);
}

TEST_F(FileNameParameterTest, TooltipRule)
{
    // The tooltip joins two parts: with both present the value goes on a second line behind a
    // label; with one, that part stands alone without the label; with neither it is empty.
    const struct
    {
        const char* tooltip;
        const char* value;
        const char* shown;
    } cases[] = {
        {"Tip", "", "Tip"},
        {"", "/a", "/a"},
        {"Tip", "/a", "Tip\nValue: /a"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        auto parameter = makeParameter<FileNameNodeParameter>(
            new FileNameNodeParameterSettings(0, "", "f", "", "", "", false, c.tooltip));
        RowHost row(*parameter);
        // Setting an empty text on an empty line edit emits no textChanged, so in the cases
        // without a value the tooltip must already be right when the row is built.
        parameter->lineEdit()->setText(c.value);
        EXPECT_EQ(parameter->lineEdit()->toolTip(), c.shown) << c.tooltip << "|" << c.value;
    }
}

TEST_F(FileNameParameterTest, BodyItemTextIsTheValue)
{
    auto parameter = makeParameter<FileNameNodeParameter>(
        new FileNameNodeParameterSettings(1, "", "f", "/def.png", "", "", false, ""));
    auto item = parameter->bodyItem().staticCast<FileNameNodeWidgetItem>();
    EXPECT_EQ(item->text(), "/def.png");
    std::vector<int> announced;
    QObject::connect(parameter.get(), &BaseNodeParameter::nodePropertyChanged,
                     [&](int32_t index) { announced.push_back(index); });
    item->userSetText("/typed.png");
    EXPECT_EQ(parameter->currentText(), "/typed.png");
    EXPECT_EQ(announced, std::vector<int>{1});
    QString previous;
    // The previous value is the text from before the edit, here the settings' default, which had
    // become the parameter's first value.
    ASSERT_TRUE(parameter->previousValue()->getValue(previous));
    EXPECT_EQ(previous, "/def.png");

    parameter->setValue(QStringLiteral("/loaded.png"));
    parameter->refreshValueWidgets();
    EXPECT_EQ(item->text(), "/loaded.png");
}

TEST_F(FileNameParameterTest, PathChooserStartsAtTheValue)
{
    // This folder need not exist: the chooser must be given the value as it is stored, not a
    // parent folder or the working folder in its place.
    auto parameter = makeParameter<PathNodeParameter>(
        new PathNodeParameterSettings(0, "Path", "path", "", "/no/such/folder", "Select Path"));
    RowHost row(*parameter);
    int edits = 0;
    // Counts changes of the line edit's text, including those made by code; setting an equal text
    // emits nothing.
    QObject::connect(parameter->lineEdit(), &QLineEdit::textChanged, [&] { ++edits; });

    dialogs->folderAnswer = QStringLiteral("/no/such/folder");
    parameter->onSetPathActionTriggered();
    ASSERT_EQ(dialogs->folderRequests.size(), 1u);
    EXPECT_EQ(dialogs->folderRequests[0],
              std::make_pair(QStringLiteral("Select Path"), QStringLiteral("/no/such/folder")));
    EXPECT_EQ(edits, 0) << "choosing the folder that is the value changes nothing";

    // An empty answer stands for a cancelled chooser and must not clear the value.
    dialogs->folderAnswer.clear();
    parameter->onSetPathActionTriggered();
    EXPECT_EQ(parameter->currentText(), "/no/such/folder") << "cancelled";

    dialogs->folderAnswer = QStringLiteral("/tmp");
    parameter->onSetPathActionTriggered();
    EXPECT_EQ(parameter->currentText(), "/tmp");
    EXPECT_EQ(parameter->lineEdit()->text(), "/tmp");
}

class FontListParameterTest : public PickerEnvironment
{
};

TEST_F(FontListParameterTest, FontThatPhotoshopLacksStaysTheValue)
{
    auto parameter = makeParameter<FontListNodeParameter>(
        new FontListNodeParameterSettings(0, "Font:", "font", "", "Garamond Italic"));
    // The body item and the row's combo box are two displays of one value. Both must show the font
    // by name and flag it as missing, and neither may push a substitute into the parameter.
    auto item = parameter->bodyItem().staticCast<FontListNodeWidgetItem>();
    RowHost row(*parameter);
    parameter->refreshValueWidgets();
    EXPECT_EQ(parameter->currentFont(), "Garamond Italic");
    EXPECT_EQ(parameter->comboBox()->currentFont(), "Garamond Italic");
    EXPECT_TRUE(parameter->comboBox()->isFontMissing());
    EXPECT_EQ(item->currentFont(), "Garamond Italic");
    EXPECT_TRUE(item->isFontMissing());

    // The user's pick in the row replaces it.
    parameter->comboBox()->familiesCombo()->setCurrentIndex(0);
    EXPECT_EQ(parameter->currentFont(), "Arial Regular");
}

TEST_F(FontListParameterTest, KnownFontIsShownInBothPlaces)
{
    auto parameter = makeParameter<FontListNodeParameter>(
        new FontListNodeParameterSettings(0, "Font:", "font", "", "Arial Bold"));
    auto item = parameter->bodyItem().staticCast<FontListNodeWidgetItem>();
    RowHost row(*parameter);
    EXPECT_EQ(parameter->comboBox()->stylesCombo()->currentText(), "Bold");
    parameter->setValue(QStringLiteral("Tahoma Regular"));
    parameter->refreshValueWidgets();
    EXPECT_EQ(item->currentFont(), "Tahoma Regular");
    EXPECT_FALSE(item->isFontMissing());
    EXPECT_EQ(parameter->comboBox()->familiesCombo()->currentText(), "Tahoma");
    // setCurrentFont tells whether the shown font changed, so repeating the current one gives
    // false.
    EXPECT_FALSE(item->setCurrentFont("Tahoma Regular")) << "nothing changed";
}

class SearchParameterTest : public PickerEnvironment
{
};

TEST_F(SearchParameterTest, CheckableRowEnablesOnlyTheLabel)
{
    for (bool checked : {false, true}) {
        auto* settings = new SearchNodeParameterSettings(0, "", "search", "tip");
        settings->checkable = true;
        settings->checked = checked;
        auto parameter = makeParameter<SearchNodeParameter>(settings);
        RowHost row(*parameter);
        ASSERT_NE(parameter->rowLabel(), nullptr);
        EXPECT_EQ(parameter->rowLabel()->text(), "search") << "the id stands in for an empty caption";
        EXPECT_EQ(parameter->rowLabel()->isEnabled(), checked);
        // Check box, label, stretch.
        EXPECT_EQ(row.layout->count(), 3);
    }
    auto plain =
        makeParameter<SearchNodeParameter>(new SearchNodeParameterSettings(0, "Search:", "search", ""));
    RowHost row(*plain);
    // Without checkable the row is the label alone: neither check box nor stretch, so one layout
    // item instead of three.
    EXPECT_EQ(row.layout->count(), 1);
    EXPECT_TRUE(plain->rowLabel()->isEnabled());
    EXPECT_EQ(plain->dataType(), SearchNodeData::nodeDataType());
    // The value type is a port type and is numbered apart from the parameter type: search
    // parameters are type 11 but carry values of type 7.
    EXPECT_EQ(plain->valueType(), 7);
}

TEST(ParameterFactories, RegisteredTypesMakeTheirClasses)
{
    TypesRegistry registry;
    registerParameterTypeFactories(registry);
    for (int type : {7, 8, 9, 10, 11}) {
        ASSERT_TRUE(registry.hasParameterEditor(type)) << type;
        // The factories return bare pointers that the caller must own. The settings go into a
        // shared pointer because the editor and both parameters made below use the same object.
        QSharedPointer<BaseNodeParameterSettings> settings(registry.createParameterSettings(type));
        ASSERT_TRUE(settings) << type;
        EXPECT_EQ(settings->type(), type);
        std::unique_ptr<BaseNodeParameterEditor> editor(registry.createParameterEditor(type, settings));
        ASSERT_TRUE(editor) << type;
        EXPECT_EQ(editor->typeId(), type);
        EXPECT_EQ(editor->hasTypeData(), type != 11) << type;
        std::unique_ptr<BaseNodeParameter> parameter(registry.createParameter(type, true, settings));
        ASSERT_TRUE(parameter) << type;
        EXPECT_EQ(parameter->valueType(), registry.portTypeOfParameterType(type)) << type;
        std::unique_ptr<BaseNodeParameter> fromEditor(editor->createParameter(true));
        // Compares pointers: a parameter made through the editor must share the editor's settings
        // object, as a copy would not follow later edits.
        EXPECT_EQ(fromEditor->settings(), settings) << type;
    }
}

TEST(ParameterFactories, OneRegistrationCallPlugsInEveryParameterType)
{
    TypesRegistry registry;
    // The new registry knows none of the types 0 to 11, so what the second loop finds for them
    // comes from the single registration call. Type -1 is looked at after the registration alone.
    for (int type = 0; type <= 11; ++type)
        EXPECT_FALSE(registry.hasParameterEditor(type)) << type;
    registerParameterTypeFactories(registry);
    for (int type = -1; type <= 11; ++type) {
        EXPECT_TRUE(registry.hasParameterEditor(type)) << type;
        QSharedPointer<BaseNodeParameterSettings> settings(registry.createParameterSettings(type));
        ASSERT_TRUE(settings) << type;
        EXPECT_EQ(settings->type(), type);
    }
}

} // namespace pickerParametersTest

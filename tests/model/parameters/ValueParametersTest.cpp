/*
 * Checks that list, gradient, string, color and decimal parameters keep one value consistent
 * between their readers, their saved form and their widgets. The tests make a parameter from
 * settings, change it through a setter, a link, saved JSON or a widget, and read it back. The
 * parameter is the shared state: a row widget writes to it without a report, a body item reports
 * and leaves the old value in previousValue, and refreshValueWidgets carries a value set in code
 * to the widgets. Row accessors are used after createRowWidgets, with RowHost owning the widgets.
 */
#include "tests/model/parameters/TestFixtures.h"
#include "tests/support/TestApplication.h"

#include "canvas/NodeDelegateModel.h"
#include "model/editors/GradientSelectorWidget.h"
#include "model/editors/ModalDialogRunner.h"
#include "model/parameters/ColorNodeParameter.h"
#include "model/parameters/ColorNodeParameterSettings.h"
#include "model/parameters/DecimalNodeParameter.h"
#include "model/parameters/DecimalNodeParameterSettings.h"
#include "model/parameters/GradientNodeParameter.h"
#include "model/parameters/GradientNodeParameterSettings.h"
#include "model/parameters/ListNodeParameter.h"
#include "model/parameters/ListNodeParameterSettings.h"
#include "model/parameters/StringEditorDialog.h"
#include "model/parameters/StringNodeParameter.h"
#include "model/parameters/StringNodeParameterSettings.h"
#include "model/parameters/items/ColorNodeWidgetItem.h"
#include "model/parameters/items/GradientNodeWidgetItem.h"
#include "model/parameters/items/ListNodeWidgetItem.h"
#include "model/types/NodeDataClasses.h"

#include <QHBoxLayout>
#include <QJsonObject>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <string>

#include <memory>
#include <vector>

namespace valueParametersTest {

namespace {

// A node whose output port answers whatever node data the test gives it.
class Upstream : public QtNodes::NodeDelegateModel
{
public:
    // Inside the initializer the moved name is the argument, not the member it hides; outData
    // later reads the member.
    explicit Upstream(std::shared_ptr<QtNodes::NodeData> output)
        : output(std::move(output))
    {}
    QString caption() const override { return QStringLiteral("Upstream"); }
    QString name() const override { return QStringLiteral("Upstream"); }
    unsigned nPorts(QtNodes::PortType) const override { return 1; }
    // The declared type is empty whatever the node holds. A test that accepts an integer and
    // refuses a decimal therefore shows the parameter judging the node data itself.
    QtNodes::NodeDataType dataType(QtNodes::PortType, QtNodes::PortIndex) const override { return {}; }
    std::shared_ptr<QtNodes::NodeData> outData(QtNodes::PortIndex) override { return output; }
    QWidget* embeddedWidget() override { return nullptr; }
    std::shared_ptr<QtNodes::NodeData> output;
};

// The separator at 1 makes four rows out of three options: row 0 is A, row 1 the separator, row 2
// B and row 3 C. Option indices skip the separator, so B is option 1, stands in row 2 and has the
// run value 20. The tests rely on these three numbers being different to tell which one a call
// uses.
QSharedPointer<BaseNodeParameterSettings> listSettings(int defaultOption = 2)
{
    return QSharedPointer<BaseNodeParameterSettings>(newListNodeParameterSettings(
        3, "Mode:", "mode", defaultOption, {"A", "B", "C"}, {1}, "", false, {10, 20, 30}));
}

// Owns a row layout and the widgets in it, as the prompt's form would.
struct RowHost
{
    // setLayout makes the row's widgets children of widget, so they die with the host. The tests
    // declare the host after the parameter, which destroys the widgets while the parameter still
    // exists.
    explicit RowHost(QHBoxLayout* row) { widget.setLayout(row); }
    QWidget widget;
};

} // namespace

// ---- List

struct ListReadCase
{
    const char* name;
    // May lie outside 0 to 2: it is stored as given and limited when it is read.
    std::int32_t storedOption;
    std::int32_t expected;
};

class ListParameterRunValue : public ::testing::TestWithParam<ListReadCase>
{
};

// The three read paths, getValue, valueToVariant and nodeData, have to agree on the limited
// option's value, while saveToJson writes the index without limiting it. With 7 stored the reads
// give 30 and the JSON keeps 7; with -3 they give 10 and the JSON keeps -3.
TEST_P(ListParameterRunValue, ReadsTheOptionsEntryValue)
{
    ListNodeParameter parameter(true, listSettings());
    parameter.setOptionIndex(GetParam().storedOption);
    // No entry has the value -99, so a call that leaves the variable alone is noticed.
    std::int32_t value = -99;
    EXPECT_TRUE(parameter.getValue(value));
    EXPECT_EQ(value, GetParam().expected) << GetParam().name;
    QVariant variant;
    parameter.valueToVariant(&variant, false);
    EXPECT_EQ(variant.toInt(), GetParam().expected);
    const auto data = std::dynamic_pointer_cast<IntegerNodeData>(parameter.nodeData());
    ASSERT_TRUE(data);
    EXPECT_EQ(data->value(), GetParam().expected);
    QJsonObject json;
    parameter.saveToJson(json);
    EXPECT_EQ(json.value("mode").toObject().value("value").toInt(), GetParam().storedOption)
        << "the stored form keeps the option index";
}

INSTANTIATE_TEST_SUITE_P(Cases, ListParameterRunValue,
                         ::testing::Values(ListReadCase{"first", 0, 10}, ListReadCase{"last", 2, 30},
                                           ListReadCase{"beyond", 7, 30}, ListReadCase{"below", -3, 10}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(ListParameter, StartsAtTheDefaultOptionOrTheLast)
{
    ListNodeParameter withDefault(true, listSettings(1));
    EXPECT_EQ(withDefault.optionIndex(), 1);
    auto none = QSharedPointer<ListNodeParameterSettings>::create();
    // No entry is marked as default and the middle one is a separator, so the last option is y:
    // index 1 among the options, although it is entry 2 of the list.
    none->setItems({{false, false, 4, "x"}, {false, true, 0, ""}, {false, false, 5, "y"}});
    ListNodeParameter withoutDefault(true, none);
    EXPECT_EQ(withoutDefault.optionIndex(), 1);
    std::int32_t value = 0;
    withoutDefault.getValue(value);
    EXPECT_EQ(value, 5);
}

// A linked integer is not passed through as a value: 1 selects option B, so the readers answer 20.
// A linked decimal is refused even though 1.0 would fit an index.
TEST(ListParameter, LinkedIntegerIsReadAsOptionIndex)
{
    ListNodeParameter parameter(true, listSettings());
    parameter.setInputSource(std::make_shared<Upstream>(std::make_shared<IntegerNodeData>(1)), 0);
    std::int32_t value = -99;
    EXPECT_TRUE(parameter.getValue(value));
    EXPECT_EQ(value, 20);
    QVariant variant;
    parameter.valueToVariant(&variant, true);
    EXPECT_EQ(variant.toInt(), 20);
    const auto data = std::dynamic_pointer_cast<IntegerNodeData>(parameter.nodeData());
    ASSERT_TRUE(data);
    EXPECT_EQ(data->value(), 20);

    parameter.setInputSource(std::make_shared<Upstream>(std::make_shared<DecimalNodeData>(1.0)), 0);
    value = -99;
    EXPECT_FALSE(parameter.getValue(value));
    // A failed read leaves the caller's variable as it was.
    EXPECT_EQ(value, -99);
    EXPECT_EQ(parameter.nodeData(), nullptr);
}

TEST(ListParameter, RowWidgetsAndBodyItemWorkInRows)
{
    ListNodeParameter parameter(true, listSettings(2));
    RowHost host(parameter.createRowWidgets());
    FocusComboBox* combo = parameter.rowComboBox();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 4);
    EXPECT_EQ(combo->currentIndex(), 3);
    int reports = 0;
    QObject::connect(&parameter, &BaseNodeParameter::nodePropertyChanged, [&](int) { ++reports; });
    // Row 2 is option B because the separator takes row 1. The row widget stores the choice at
    // once but sends no nodePropertyChanged.
    combo->setCurrentIndex(2);
    EXPECT_EQ(parameter.optionIndex(), 1);
    EXPECT_EQ(reports, 0);

    auto item = parameter.bodyItem().dynamicCast<ListNodeWidgetItem>();
    ASSERT_TRUE(item);
    // The body item also counts the separator, so option 1 shows as row 2.
    EXPECT_EQ(item->currentIndex(), 2);
    // A choice made through the body item is reported, and the parameter keeps the option it
    // replaced: B, whose run value is the 20 read below.
    item->userSetCurrentIndex(0);
    EXPECT_EQ(parameter.optionIndex(), 0);
    EXPECT_EQ(reports, 1);
    std::int32_t previous = -1;
    parameter.previousValue()->getValue(previous); // the holder answers run values
    EXPECT_EQ(previous, 20);

    parameter.setOptionIndex(2);
    // setOptionIndex alone is not relied on to move the widgets; after this call both show row 3
    // for option 2.
    parameter.refreshValueWidgets();
    EXPECT_EQ(item->currentIndex(), 3);
    EXPECT_EQ(combo->currentIndex(), 3);
}

// After loading, previousValue answers 30, the value of the loaded option, and not the 10 of the
// default option 0 that the parameter started with.
TEST(ListParameter, LoadFromJsonAlsoSetsThePreviousValue)
{
    ListNodeParameter parameter(true, listSettings(0));
    QJsonObject json{{"mode", QJsonObject{{"type", 1}, {"value", 2}}}};
    ASSERT_TRUE(parameter.loadFromJson(json));
    EXPECT_EQ(parameter.optionIndex(), 2);
    std::int32_t previous = -1;
    parameter.previousValue()->getValue(previous);
    EXPECT_EQ(previous, 30);
}

// Only a list that keeps its item's text saves it beside the position, and a
// copy of its settings keeps it too; the text is that of the option the
// position reads (limited to the options). A linked list names no item.
TEST(ListParameter, OnlyAListThatKeepsItsItemTextSavesIt)
{
    const struct
    {
        bool keeps;
        std::int32_t option;
        const char* text; // null: no text saved
    } cases[] = {{false, 1, nullptr}, {true, 1, "B"}, {true, 7, "C"}, {true, -3, "A"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.option) + (c.keeps ? " kept" : ""));
        auto settings = listSettings().staticCast<ListNodeParameterSettings>();
        settings->setKeepsItemText(c.keeps);
        // The parameter sees only the clone, so the flag has to be set before cloning for the case
        // to test that it is copied.
        const QSharedPointer<BaseNodeParameterSettings> copy(settings->clone());
        ListNodeParameter parameter(true, copy);
        parameter.setOptionIndex(c.option);
        QJsonObject json;
        parameter.saveToJson(json);
        const QJsonObject entry = json.value("mode").toObject();
        // The text follows the limited option but the position does not: option 7 is saved as 7
        // beside the text "C".
        EXPECT_EQ(entry.value("value").toInt(), c.option);
        EXPECT_EQ(entry.contains("text"), c.text != nullptr);
        QString text;
        EXPECT_EQ(parameter.itemText(text), c.text != nullptr);
        if (c.text) {
            EXPECT_EQ(entry.value("text").toString(), QString::fromLatin1(c.text));
            EXPECT_EQ(text, QString::fromLatin1(c.text));
        }
        // The linked 0 would read as option A, yet itemText has to refuse it, also for a list that
        // keeps its texts.
        parameter.setInputSource(std::make_shared<Upstream>(std::make_shared<IntegerNodeData>(0)), 0);
        EXPECT_FALSE(parameter.itemText(text));
    }
}

// A saved text chooses the option of that caption over the saved position;
// one the list lacks leaves the position and is saved again.
TEST(ListParameter, LoadingASavedTextChoosesItsOption)
{
    // The saved position is 0 in all three cases, so option 2 can only come from the text "C".
    // "Gone" leaves option 0 chosen but is written back in place of "A", so saving does not lose
    // it.
    const struct
    {
        const char* text;
        std::int32_t option;
        const char* saved;
    } cases[] = {{"C", 2, "C"}, {"Gone", 0, "Gone"}, {nullptr, 0, "A"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "no text");
        auto settings = listSettings().staticCast<ListNodeParameterSettings>();
        settings->setKeepsItemText(true);
        ListNodeParameter parameter(true, settings);
        QJsonObject entry{{"type", 1}, {"value", 0}};
        if (c.text)
            entry.insert("text", QString::fromLatin1(c.text));
        ASSERT_TRUE(parameter.loadFromJson(QJsonObject{{"mode", entry}}));
        EXPECT_EQ(parameter.optionIndex(), c.option);
        QJsonObject json;
        parameter.saveToJson(json);
        EXPECT_EQ(json.value("mode").toObject().value("text").toString(), QString::fromLatin1(c.saved));
    }
}

// ---- Gradient

TEST(GradientParameter, SettingsWithoutStopsStartAtTheDefaultGradient)
{
    // Color points without opacity points count as no gradient, just like an empty one, so both
    // configurations have to start at the default.
    GradientData noOpacity;
    noOpacity.addColorPoint(UserColor, Color(1, 2, 3), 0, 50);
    for (const GradientData& configured : {GradientData(), noOpacity}) {
        auto settings = QSharedPointer<BaseNodeParameterSettings>(
            newGradientNodeParameterSettings(0, "", "g", configured, "", false));
        GradientNodeParameter parameter(true, settings);
        GradientData value;
        ASSERT_TRUE(parameter.getValue(value));
        EXPECT_TRUE(value == GradientData::makeDefault());
    }
}

TEST(GradientParameter, RowSelectorShowsAndStoresTheGradient)
{
    GradientData red;
    red.addColorPoint(UserColor, Color(255, 0, 0), 0, 50);
    red.addOpacityPoint(100, 0, 50);
    auto settings = QSharedPointer<BaseNodeParameterSettings>(
        newGradientNodeParameterSettings(0, "", "g", red, "", false));
    GradientNodeParameter parameter(true, settings);
    RowHost host(parameter.createRowWidgets());
    ASSERT_NE(parameter.rowSelector(), nullptr);
    EXPECT_TRUE(parameter.rowSelector()->gradient() == red);
    // Setting the selector's gradient is enough to store it in the parameter; no refresh is needed
    // in this direction.
    parameter.rowSelector()->setGradient(GradientData::makeDefault());
    GradientData value;
    parameter.getValue(value);
    EXPECT_TRUE(value == GradientData::makeDefault());

    auto item = parameter.bodyItem().dynamicCast<GradientNodeWidgetItem>();
    ASSERT_TRUE(item);
    parameter.setValue(red);
    // In the other direction the refresh is what the test relies on: the body item and the row
    // selector both take the new gradient, and the item holds no cached preview of the old one.
    parameter.refreshValueWidgets();
    EXPECT_TRUE(item->gradient() == red);
    EXPECT_FALSE(item->hasCachedPreview());
    EXPECT_TRUE(parameter.rowSelector()->gradient() == red);
}

// ---- String

TEST(StringParameter, EditDialogRemembersGeometryAndCancelKeepsText)
{
    auto settings = QSharedPointer<BaseNodeParameterSettings>(
        newStringNodeParameterSettings(0, "", "script", "first", "", false));
    // Text type 1 is the one for which the dialog is expected to highlight.
    static_cast<StringNodeParameterSettings&>(*settings).textType = 1;
    StringNodeParameter parameter(true, settings);
    RowHost host(parameter.createRowWidgets());
    // Before the first opening there is no stored geometry, which reads as an invalid rectangle.
    EXPECT_FALSE(parameter.dialogGeometry().isValid());

    std::vector<QRect> openedAt;
    int result = QDialog::Accepted;
    // The runner answers in place of a modal loop, so the test does not block. It captures result
    // by reference, which lets the second opening be cancelled by changing the variable.
    ScopedModalDialogRunner runner([&](QDialog& dialog) {
        auto& editor = dynamic_cast<StringEditorDialog&>(dialog);
        EXPECT_TRUE(editor.highlight());
        // The caption in the settings is empty, so the label shows the name "script".
        EXPECT_EQ(editor.labelText(), "script");
        // Noted before the runner moves the dialog, so it is the geometry the dialog was opened
        // with.
        openedAt.push_back(dialog.geometry());
        editor.editor()->setPlainText(editor.text() + " edited");
        dialog.setGeometry(40, 50, 300, 200);
        return result;
    });
    parameter.onShowEditDialog();
    QString value;
    parameter.getValue(value);
    EXPECT_EQ(value, "first edited");
    EXPECT_EQ(parameter.dialogGeometry(), QRect(40, 50, 300, 200));

    // The runner edits the text again, but a rejected dialog has to leave "first edited" without a
    // second suffix. It opens at the rectangle kept from the first run.
    result = QDialog::Rejected;
    parameter.onShowEditDialog();
    parameter.getValue(value);
    EXPECT_EQ(value, "first edited");
    ASSERT_EQ(openedAt.size(), 2u);
    EXPECT_EQ(openedAt[1], QRect(40, 50, 300, 200));
}

// ---- Color

TEST(ColorParameter, RowStoresSilentlyAndBodyItemReports)
{
    auto settings = QSharedPointer<BaseNodeParameterSettings>(
        newColorNodeParameterSettings(5, "", "c", QColor(1, 2, 3), "", false, false));
    ColorNodeParameter parameter(true, settings);
    RowHost host(parameter.createRowWidgets());
    std::vector<int> reported;
    QObject::connect(&parameter, &BaseNodeParameter::nodePropertyChanged,
                     [&](int i) { reported.push_back(i); });
    // The row stores the color without a report, so reported is still empty when the body item is
    // used.
    parameter.rowSelector()->setColor(QColor(9, 9, 9));
    QColor value;
    parameter.getValue(value);
    EXPECT_EQ(value, QColor(9, 9, 9));
    EXPECT_TRUE(reported.empty());

    auto item = parameter.bodyItem().dynamicCast<ColorNodeWidgetItem>();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->colorName(), "#090909");
    // The text has no leading # and is in lower case; it is still read as a color, and colorName
    // answers with # and capitals.
    EXPECT_TRUE(item->pasteText(QStringLiteral("abcdef")));
    parameter.getValue(value);
    EXPECT_EQ(value, QColor(0xAB, 0xCD, 0xEF));
    EXPECT_EQ(item->colorName(), "#ABCDEF");
    // The report carries 5, the first number given to the settings, and there is just one for the
    // paste.
    EXPECT_EQ(reported, (std::vector<int>{5}));
    QColor previous;
    parameter.previousValue()->getValue(previous);
    // The previous value is the color stored silently by the row, not the configured one.
    EXPECT_EQ(previous, QColor(9, 9, 9));
}

// ---- Decimal

TEST(DecimalParameter, RowSpinBoxCarriesUnitsAndSpecialText)
{
    auto settings = QSharedPointer<BaseNodeParameterSettings>(
        newDecimalNodeParameterSettings(0, "Size:", "size", 2.5, "tip", -1, 100, 0.5, " px", "Auto", false));
    DecimalNodeParameter parameter(true, settings);
    RowHost host(parameter.createRowWidgets());
    FocusDoubleSpinBox* box = parameter.rowSpinBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->suffix(), " px");
    EXPECT_EQ(box->specialValueText(), "Auto");
    EXPECT_DOUBLE_EQ(box->value(), 2.5);
    EXPECT_DOUBLE_EQ(box->singleStep(), 0.5);
    EXPECT_EQ(box->decimals(), 6);
    // -1 is the minimum, and a Qt spin box shows its special text there instead of the number.
    // Only the display changes: the parameter still reads -1.0, not a marker for "Auto".
    box->setValue(-1);
    EXPECT_EQ(box->text(), "Auto");
    double value = 0;
    parameter.getValue(value);
    EXPECT_DOUBLE_EQ(value, -1.0);
}

} // namespace valueParametersTest

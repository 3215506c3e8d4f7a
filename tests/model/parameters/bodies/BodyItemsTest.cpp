// The rows of a node body as a user meets them in the editor: widths and hit
// areas, the gestures of each kind of row through the view, and the undo
// step every edit through a row makes.
#include <QElapsedTimer>

#include "tests/model/parameters/PickerTestSupport.h"
#include "tests/model/parameters/SignalRecorder.h"
#include "tests/model/parameters/bodies/support/BodyEditor.h"

#include "canvas/GraphicsView.h"
#include "canvas/NodeGraphicsObject.h"
#include "canvas/NodeWidgetsList.h"
#include "editor/graph/BrindlewickGraphModel.h"
#include "editor/scene/BrindlewickGraphScene.h"
#include "model/editors/ModalDialogRunner.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/parameters/BooleanNodeParameterSettings.h"
#include "model/parameters/DecimalNodeParameterSettings.h"
#include "model/parameters/IntegerNodeParameterSettings.h"
#include "model/parameters/SequenceNodeParameterSettings.h"
#include "model/parameters/StringEditorDialog.h"
#include "model/parameters/StringNodeParameterSettings.h"
#include "model/parameters/items/BooleanNodeWidgetItem.h"
#include "model/parameters/items/DecimalNodeWidgetItem.h"
#include "model/parameters/items/FileNameNodeWidgetItem.h"
#include "model/parameters/items/IntegerNodeWidgetItem.h"
#include "model/parameters/items/ItemSupport.h"
#include "model/parameters/items/LabelNodeWidgetItem.h"
#include "model/parameters/items/ListNodeWidgetItem.h"
#include "model/parameters/items/PathNodeWidgetItem.h"
#include "model/parameters/items/StringNodeWidgetItem.h"
#include "model/pickers/ModalDialogs.h"
#include "model/widgets/FocusCheckBox.h"
#include "model/widgets/FocusComboBox.h"
#include "model/widgets/FocusLineEdit.h"
#include "tests/canvas/support/ViewSetup.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QTest>

#include <memory>

namespace bodyItemsTest {

using namespace bodytest;
using QtNodes::NodeId;

namespace {

using ItemSignals = SignalRecorder<QtNodes::AbstractNodeWidgetItem*>;

// Gives the label tests settings with the caption "Input:", whose width they measure. The
// removable flag is no constructor argument and is set afterwards.
QSharedPointer<BaseNodeParameterSettings> labelSettings(bool checkable, bool removable)
{
    QSharedPointer<BaseNodeParameterSettings> s(new SequenceNodeParameterSettings(0, "Input:", "in", "", checkable, false));
    s->removable = removable;
    return s;
}

// Puts scripted dialogs in place for the length of a test, so that the file and folder rows get
// their answers without a window that waits for a user. The test keeps access through dialogs, to
// set the answers and to read the requests.
struct InstalledDialogs
{
    InstalledDialogs()
        : dialogs(std::make_shared<ScriptedDialogs>())
    {
        ModalDialogs::install(dialogs);
    }
    // Runs on an early return from a failed ASSERT too, so the next test does not meet the
    // scripted answers of this one.
    ~InstalledDialogs() { ModalDialogs::install(nullptr); }
    std::shared_ptr<ScriptedDialogs> dialogs;
};

// Gives each test an editor of its own with a single node that has one row of each kind, and an
// empty undo stack to count on.
class BodyRows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before the node is added, so that its rows and editors are built with a decimal
        // point and without the separators of the machine's language.
        QLocale::setDefault(QLocale::c());
        id = editor.add(kBodyRowsType, QPointF(20, 20));
    }

    BodyEditor editor;
    NodeId id = QtNodes::InvalidNodeId;
};

// --- widths and hit areas --------------------------------------------------------

TEST(BodyRowMeasures, TheCheckBoxAndRemoveButtonReserveTheirWidthsButALabelCountsOnlyItsCaption)
{
    // The check box reserves 18 and the remove button 26, and with both the widths add up: 18 + 26
    // = 44.
    const struct
    {
        bool checkable;
        bool removable;
        int reserved;
    } cases[] = {{false, false, 0}, {true, false, 18}, {false, true, 26}, {true, true, 44}};
    for (const auto& c : cases) {
        LabelNodeWidgetItem label(labelSettings(c.checkable, c.removable), 10, 22);
        EXPECT_EQ(label.reservedWidth(), c.reserved) << c.checkable << c.removable;
        // The caption's width plus 11 is the same in all four cases, so the room for the two
        // controls has to be asked for separately with reservedWidth.
        EXPECT_EQ(label.fixedWidth(), bodyitems::textExtent("Input:") + 11) << c.checkable << c.removable;
        EXPECT_EQ(label.hasCheckBox(), c.checkable);
    }
}

TEST(BodyRowMeasures, TextExtentIsOneLessThanTheBoundingWidthAndMinusOneForNothing)
{
    // The extent is right minus left of the bounding rectangle. QRect counts its right edge as
    // left + width - 1, so a rectangle 40 wide gives 39 and an empty one gives -1.
    EXPECT_EQ(bodyitems::textExtent(QString()), -1);
    EXPECT_EQ(bodyitems::textExtent("W..."), QFontMetrics(QFont()).boundingRect("W...").width() - 1);
}

// The measures are kept per text; each answer is the one of the font that is
// the default when it is asked, also after the default font changed, and an
// elided text in another font is that font's.
TEST(BodyRowMeasures, KeptMeasuresFollowTheDefaultFont)
{
    const QFont saved = QGuiApplication::font();
    const QStringList texts{QStringLiteral("Count:"), QStringLiteral("W..."), QStringLiteral("1234567890")};
    QFont large = saved;
    // A font whose size is set in pixels reports a point size of -1, and three times that would be
    // no valid size; 30 is used instead.
    large.setPointSize(saved.pointSize() > 0 ? saved.pointSize() * 3 : 30);
    // The first font comes back at the end, so an answer kept from the large font and wrongly used
    // again is noticed.
    for (const QFont& font : {saved, large, saved}) {
        QGuiApplication::setFont(font);
        const QFontMetrics metrics{QFont()};
        for (const QString& text : texts) {
            SCOPED_TRACE((text + QStringLiteral(" at ") + QFont().toString()).toStdString());
            // The first round may have to measure, the second can be answered from what was kept;
            // both must agree with the metrics asked directly.
            for (int twice = 0; twice < 2; ++twice) {
                const QRect r = metrics.boundingRect(text);
                EXPECT_EQ(bodyitems::textExtent(text), r.right() - r.left());
                EXPECT_EQ(bodyitems::textVerticalExtent(text), r.bottom() - r.top());
                // Adds the horizontal and the vertical extent, each of them one less than the
                // width or height of the rectangle.
                EXPECT_EQ(bodyitems::textExtentsSum(text), r.right() - r.left() + r.bottom() - r.top());
                EXPECT_EQ(bodyitems::elided(text, 30, metrics), metrics.elidedText(text, Qt::ElideRight, 30));
            }
        }
    }
    // By now the first font is the default again, so these metrics are not the default font's, and
    // an elided text kept for the default must not be returned.
    const QFontMetrics other{large};
    EXPECT_EQ(bodyitems::elided(texts[2], 30, other), other.elidedText(texts[2], Qt::ElideRight, 30));
    // The font belongs to the whole application, so it is put back for the tests that run after
    // this one.
    QGuiApplication::setFont(saved);
}

TEST(BodyRowMeasures, ABooleanRowIsAtLeast14High)
{
    QSharedPointer<BaseNodeParameterSettings> s(new BooleanNodeParameterSettings(0, "B:", "b", false, "", false, false));
    // A given height of 10 is raised to 14, while 14 and 22 are taken as they are.
    for (const auto& [given, height] : {std::pair{10, 14}, std::pair{14, 14}, std::pair{22, 22}})
        EXPECT_EQ(BooleanNodeWidgetItem(given, s).height(), height) << given;
}

TEST_F(BodyRows, CheckBoxAndRemoveButtonHitAreasOfA22PixelRow)
{
    auto row = editor.row(id, DecimalRow).dynamicCast<BaseNodeWidgetItem>();
    // The row has a check box of its own accord, but needs this flag to have a remove button, so
    // that both areas can be probed in one pass.
    row->settings()->removable = true;
    const QRectF r(0, 0, 200, 22);
    // The box takes x 0 to 14 and y 4 to 18, centred in the height as (22 - 14) / 2 = 4. The
    // button takes the last 22 pixels, x 178 to 200, over the full height. Edges count as inside:
    // (14, 18) and (178, 22) hit, while (15, 11) and (177.5, 11) miss.
    const struct
    {
        QPointF pos;
        bool checkBox;
        bool remove;
    } cases[] = {
        {{7, 11}, true, false},   {{0, 4}, true, false},    {{14, 18}, true, false},  {{7, 3.5}, false, false},
        {{7, 18.5}, false, false}, {{15, 11}, false, false}, {{189, 0}, false, true},  {{178, 22}, false, true},
        {{200, 11}, false, true},  {{177.5, 11}, false, false}, {{100, 11}, false, false},
    };
    for (const auto& c : cases) {
        QString tip;
        // Called on the row directly with a rectangle of the test's choosing, so the result
        // depends neither on the node's layout nor on the zoom of the view.
        row->hoverEnter(*editor.model, id, editor.item(id), nullptr, r, c.pos, tip);
        EXPECT_EQ(row->isCheckBoxHovered(), c.checkBox) << c.pos.x() << "," << c.pos.y();
        EXPECT_EQ(row->isRemoveHovered(), c.remove) << c.pos.x() << "," << c.pos.y();
        EXPECT_EQ(tip, QStringLiteral("scale tip")) << "every row shows the settings' tooltip";
    }
    row->settings()->removable = false;
}

TEST(BodyRowMeasures, RowsNeverPaintedMeasureTheirTextElidedToTheirFirstWidth)
{
    const QString longText(300, QLatin1Char('m'));
    QSharedPointer<BaseNodeParameterSettings> s(new StringNodeParameterSettings());
    StringNodeWidgetItem text(22, s);
    text.setText(longText);
    // Asked before the display text, because the row has not been painted and measures its text
    // here for the first time.
    const int preferred = text.preferredValueWidth();
    EXPECT_NE(text.displayText(), longText);
    EXPECT_LE(bodyitems::textExtent(text.displayText()), 146);
    // The preferred width follows the shortened text, not the 300 letters: its horizontal extent,
    // its vertical extent and 18 more.
    EXPECT_EQ(preferred, bodyitems::textExtent(text.displayText()) + bodyitems::textVerticalExtent(text.displayText()) + 18);

    // The value 0 equals the minimum 0, so the row shows its special text, here 300 letters long,
    // in place of the number.
    QSharedPointer<BaseNodeParameterSettings> n(new IntegerNodeParameterSettings(0, "N:", "n", 0, "", 0, 1 << 30, 1,
                                                                                  QString(300, QLatin1Char('m')), "",
                                                                                  false, false));
    IntegerNodeWidgetItem number(22, n);
    // The result is not needed; the call makes the unpainted row measure itself before its display
    // text is checked.
    number.preferredValueWidth();
    EXPECT_LE(bodyitems::textExtent(number.displayText()), 146);
    EXPECT_TRUE(number.displayText().endsWith(QChar(0x2026)));
}

// --- number texts ----------------------------------------------------------------

TEST(BodyRowTexts, ADecimalShowsAtMostEightSignificantDigitsAndAnIntegerItsSpecialTextAtTheMinimum)
{
    QLocale::setDefault(QLocale::c());
    QSharedPointer<BaseNodeParameterSettings> d(new DecimalNodeParameterSettings(0, "D:", "d", 0, "", -5, 1e12, 0.1,
                                                                                  " mm", "", false, false));
    DecimalNodeWidgetItem decimal(22, d);
    // 1234567.891 is rounded to eight digits and stays plain, but 123456789 has nine digits before
    // the point and turns to an exponent. On the small side 0.00012345678 is still written out,
    // and 0.0000123, one power of ten lower, is not.
    const std::pair<double, const char*> decimals[] = {
        {0.1, "0.1 mm"},          {1234567.891, "1234567.9 mm"}, {123456789.0, "1.2345679e+08 mm"},
        {0.00012345678, "0.00012345678 mm"}, {0.0000123, "1.23e-05 mm"}, {-2.5, "-2.5 mm"}};
    for (const auto& [value, shown] : decimals) {
        decimal.setValue(value);
        EXPECT_EQ(decimal.fullText(), QString::fromLatin1(shown)) << value;
    }
    QSharedPointer<BaseNodeParameterSettings> i(new IntegerNodeParameterSettings(0, "N:", "n", 4, "", -1, 100, 1, " px",
                                                                                  "Current Layer", false, false));
    IntegerNodeWidgetItem integer(22, i);
    // The minimum is -1, so -1 shows the special text, and so does -3 below it. 0 is an ordinary
    // value here and gets the suffix.
    const std::pair<int, const char*> integers[] = {{-1, "Current Layer"}, {0, "0 px"}, {-3, "Current Layer"}, {99, "99 px"}};
    for (const auto& [value, shown] : integers) {
        integer.setValue(value);
        EXPECT_EQ(integer.fullText(), QString::fromLatin1(shown)) << value;
    }
}

// The Decimal row's spin box writes its value as the row does when it is not
// being edited, when it opens and after Enter, without the zeros its eight
// decimals would add ("7 px", not "7.00000000 px"), and keeps every digit.
TEST(BodyRowTexts, TheDecimalEditorShowsTheValueAsTheRowDoes)
{
    QLocale::setDefault(QLocale::c());
    QSharedPointer<BaseNodeParameterSettings> d(new DecimalNodeParameterSettings(0, "D:", "d", 0, "", -1000, 1e6, 0.1,
                                                                                  " px", "", false, false));
    DecimalNodeWidgetItem decimal(22, d);
    // 0.00012345 needs all eight decimals of the box; the whole numbers need none and must come
    // out without a point.
    const std::pair<double, const char*> cases[] = {{7, "7"},         {0.5, "0.5"},       {0.1, "0.1"},
                                                    {12.25, "12.25"}, {-3, "-3"},         {1234.5678, "1234.5678"},
                                                    {100, "100"},     {0.00012345, "0.00012345"}};
    for (const auto& [value, typed] : cases) {
        SCOPED_TRACE(typed);
        // Each case starts from 0, so the text on opening is known and the typed value is a real
        // change.
        decimal.setValue(0);
        QPointF at;
        // The callback for the end of editing does nothing, so the row learns nothing from this
        // editor. The box belongs to the test and is destroyed before the next case opens its own.
        std::unique_ptr<QWidget> editor(decimal.createEditor(at, QColor(), [](QWidget*) {}));
        auto* box = qobject_cast<QDoubleSpinBox*>(editor.get());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), "0 px") << "as it opens";
        // Selecting everything lets the typed number replace the old text together with its
        // suffix. Enter makes the box read the number and write its text anew, with the suffix.
        box->findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(typed));
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(box->value(), value);
        // Stands in for the commit that the empty callback leaves out, so that the row and the box
        // show the same value when their texts are compared.
        decimal.setValue(value);
        EXPECT_EQ(box->text(), decimal.fullText());
        EXPECT_EQ(box->text(), QString::fromLatin1(typed) + " px");
    }
}

// --- the check box and the remove button -----------------------------------------

TEST_F(BodyRows, TheCheckBoxOfADisabledRowTogglesItAndThatIsOneUndoStep)
{
    auto* scale = editor.rowAs<DecimalNodeWidgetItem>(id, DecimalRow);
    ASSERT_TRUE(scale);
    ASSERT_FALSE(scale->isEnabled());
    SignalRecorder<> checks(scale, &BaseNodeWidgetItem::checkValueChanged);

    // Pressed on the box, released beside it: the press decides.
    const QPointF box = editor.at(id, DecimalRow, {7, 11});
    editor.mouse->move(box);
    editor.mouse->press(box);
    // Ends 60 pixels to the right of the box, where a press would not toggle anything.
    editor.mouse->release(box + QPointF(60, 0));
    // Lets posted events arrive first, so that the counts below include what the click set off.
    canvastest::flushPosted();
    EXPECT_EQ(checks.count(), 1);
    EXPECT_TRUE(scale->isChecked());
    EXPECT_TRUE(scale->isEnabled()) << "the parameter enables its row";
    ASSERT_EQ(editor.stack.count(), 1);

    editor.stack.undo();
    // Looks at the parameter in the node rather than at the row, so the undo step must have
    // reached the model.
    EXPECT_FALSE(editor.node(id).parameter(DecimalRow)->useValue);
    editor.stack.redo();
    EXPECT_TRUE(editor.node(id).parameter(DecimalRow)->useValue);

    // A press beside the box does nothing in the row.
    editor.mouse->move(editor.at(id, DecimalRow, {16, 11}));
    // 16 is just past the right edge of the box at 14, so the counter must stay at 1.
    editor.mouse->click(editor.at(id, DecimalRow, {16, 11}));
    EXPECT_EQ(checks.count(), 1);
}

TEST_F(BodyRows, TheRemoveButtonReportsItsRowOnReleaseAlsoWhenDisabled)
{
    auto* scale = editor.rowAs<DecimalNodeWidgetItem>(id, DecimalRow);
    scale->settings()->removable = true;
    editor.paint();
    SignalRecorder<BaseNodeWidgetItem*> removed(scale, &BaseNodeWidgetItem::removeButtonPressed);
    // 11 from the right is the middle of the 22 pixel wide button.
    const QPointF button = editor.fromRight(id, DecimalRow, {11, 11});
    editor.mouse->move(button);
    editor.mouse->press(button);
    EXPECT_EQ(removed.count(), 0) << "only the release acts";
    // The release is 40 pixels below the button and still reports, since the press decides which
    // control the gesture belongs to.
    editor.mouse->release(button + QPointF(0, 40));
    ASSERT_EQ(removed.count(), 1);
    // The signal carries the row itself, so one receiver can serve several rows.
    EXPECT_EQ(removed.arg<0>(0), scale);
    scale->settings()->removable = false;
}

// --- Boolean ---------------------------------------------------------------------

TEST_F(BodyRows, TheBooleanEditorStartsInvertedSoTheOpeningClickTogglesTheValue)
{
    auto* flag = editor.rowAs<BooleanNodeWidgetItem>(id, BooleanRow);
    ASSERT_TRUE(flag);
    ItemSignals values(flag, &QtNodes::AbstractNodeWidgetItem::userValueChanged);
    editor.hoverClick(editor.at(id, BooleanRow, {10, 11}));
    ASSERT_TRUE(flag->editorCheckBox());
    // The row holds false and its editor opens showing true. One click thus both opens the editor
    // and makes the change, which takes effect when the editor is left.
    EXPECT_TRUE(flag->editorCheckBox()->isChecked());
    EXPECT_FALSE(flag->value()) << "nothing is committed while the editor is open";

    editor.clickAway();
    EXPECT_EQ(editor.openEditor(id), nullptr);
    EXPECT_TRUE(flag->value());
    EXPECT_EQ(values.count(), 1);
    ASSERT_EQ(editor.stack.count(), 1);
    editor.stack.undo();
    // The step restores the model, and the row has to follow it without being told by the test.
    EXPECT_FALSE(flag->value()) << "undo writes the value back into the row";
    editor.stack.redo();
    EXPECT_TRUE(flag->value());
}

TEST_F(BodyRows, AClickOnTheBooleanEditorsCaptionRestoresTheValueAndNothingIsCommitted)
{
    auto* flag = editor.rowAs<BooleanNodeWidgetItem>(id, BooleanRow);
    ItemSignals values(flag, &QtNodes::AbstractNodeWidgetItem::userValueChanged);
    editor.hoverClick(editor.at(id, BooleanRow, {10, 11}));
    ASSERT_TRUE(editor.openEditor(id));
    auto* label = editor.openEditor(id)->findChild<QLabel*>();
    ASSERT_TRUE(label);
    // The caption inverts the check box once more, from true back to false. When the editor is
    // left it equals the stored value, so there is neither a signal nor an undo step.
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_FALSE(flag->editorCheckBox()->isChecked());
    editor.clickAway();
    EXPECT_FALSE(flag->value());
    EXPECT_EQ(values.count(), 0);
    EXPECT_EQ(editor.stack.count(), 0);
}

// --- List ------------------------------------------------------------------------

TEST_F(BodyRows, TheListEditorShowsSeparatorsAndCommitsTheChosenRowWhenLeft)
{
    auto* mode = editor.rowAs<ListNodeWidgetItem>(id, ListRow);
    ASSERT_TRUE(mode);
    EXPECT_EQ(mode->currentIndex(), 0);
    EXPECT_EQ(mode->currentText(), QStringLiteral("First"));
    editor.hoverClick(editor.fromRight(id, ListRow, {30, 11}));
    FocusComboBox* combo = mode->editorComboBox();
    ASSERT_TRUE(combo);
    // An open popup takes mouse presses for itself, so it is closed before the test clicks
    // elsewhere to leave the editor.
    combo->hidePopup();
    // Three entries and one separator. The separator counts as a row, so "Second" is at index 2
    // and "Third" at index 3.
    ASSERT_EQ(combo->count(), 4);
    EXPECT_TRUE(combo->itemText(1).isEmpty()) << "row 1 is the separator";
    combo->setCurrentIndex(2);
    EXPECT_EQ(mode->currentIndex(), 0) << "choosing does not commit";
    editor.clickAway();
    EXPECT_EQ(mode->currentIndex(), 2);
    EXPECT_EQ(mode->currentText(), QStringLiteral("Second"));
    // The value belongs to the entry and is not its index: row 2 gives 20.
    EXPECT_EQ(mode->currentValue(), 20);
    ASSERT_EQ(editor.stack.count(), 1);
    editor.stack.undo();
    EXPECT_EQ(mode->currentIndex(), 0);
}

TEST_F(BodyRows, ListIndicesOutsideTheEntriesAreKeptButChangeNeitherTextNorValue)
{
    // A separate item on the node's list settings, so its indices can be changed without touching
    // the row in the editor.
    ListNodeWidgetItem list(22, editor.rowAs<ListNodeWidgetItem>(id, ListRow)->settings());
    EXPECT_FALSE(list.setCurrentIndex(0)) << "already current";
    EXPECT_TRUE(list.setCurrentIndex(3));
    // Row 7 does not exist, so the call returns false, yet the index is stored. Text and value
    // stay those of row 3, and a caller cannot take the index as proof that an entry is there.
    EXPECT_FALSE(list.setCurrentIndex(7));
    EXPECT_EQ(list.currentIndex(), 7);
    EXPECT_EQ(list.currentText(), QStringLiteral("Third"));
    EXPECT_EQ(list.currentValue(), 30);
}

// --- Integer and Decimal ---------------------------------------------------------

TEST_F(BodyRows, AnArrowClickStepsAtOnceStopsAtTheLimitAndReportsOnceOnRelease)
{
    auto* count = editor.rowAs<IntegerNodeWidgetItem>(id, IntegerRow);
    ASSERT_TRUE(count);
    ItemSignals values(count, &QtNodes::AbstractNodeWidgetItem::userValueChanged);
    // Both arrows are 6 pixels from the right edge; y 5 falls in the upper one and y 16 in the
    // lower one.
    const QPointF up = editor.fromRight(id, IntegerRow, {6, 5});
    const QPointF down = editor.fromRight(id, IntegerRow, {6, 16});

    editor.mouse->move(up);
    editor.mouse->press(up);
    EXPECT_EQ(count->value(), 10) << "9 + 3 stops at the maximum 10";
    EXPECT_TRUE(count->isUpPressed());
    // The value is already changed in the row, but nobody is told until the release, which makes
    // one report and one undo step of the whole gesture.
    EXPECT_EQ(values.count(), 0);
    editor.mouse->release(up);
    EXPECT_EQ(values.count(), 1);
    EXPECT_EQ(editor.stack.count(), 1);

    editor.hoverClick(up);
    EXPECT_EQ(count->value(), 10) << "at the maximum the arrow changes nothing";
    EXPECT_EQ(values.count(), 1) << "and reports nothing";

    // Steps of 3 down from 10 give 7, 4 and 1; the next would be -2 and stops at the minimum 0.
    for (int expected : {7, 4, 1, 0}) {
        editor.hoverClick(down);
        EXPECT_EQ(count->value(), expected);
    }
    editor.paint();
    EXPECT_EQ(count->displayText(), QStringLiteral("Auto")) << "the special text at the minimum";

    // Undo moves back within the stack without removing the step, so the count must stay equal. A
    // larger count would mean that writing the old value back into the row was taken for a new
    // edit.
    const int steps = editor.stack.count();
    editor.stack.undo();
    // Only the last click is undone, from 0 to 1, so separate clicks are not merged into one step.
    EXPECT_EQ(count->value(), 1);
    EXPECT_EQ(editor.stack.count(), steps);
}

TEST_F(BodyRows, HoldingAnArrowRepeatsAfterTheDelayAndTheReleaseReports)
{
    auto* count = editor.rowAs<IntegerNodeWidgetItem>(id, IntegerRow);
    // Starting at 0 leaves room to repeat: 3 on the press, then 6 and 9, and 10 where the maximum
    // cuts the last step short.
    count->setValue(0);
    editor.paint();
    ItemSignals values(count, &QtNodes::AbstractNodeWidgetItem::userValueChanged);
    const QPointF up = editor.fromRight(id, IntegerRow, {6, 5});
    editor.mouse->move(up);
    QElapsedTimer sincePress;
    // Started before the press, so the measured time cannot be shorter than the real delay, and a
    // slow machine cannot fail the check for 700 ms.
    sincePress.start();
    editor.mouse->press(up);
    EXPECT_EQ(count->value(), 3);
    // The first repeat is seen no sooner than it comes, however busy the
    // machine: it may only come once the delay has passed.
    ASSERT_TRUE(canvastest::waitUntil([&] { return count->value() != 3; }, 10000));
    EXPECT_GE(sincePress.elapsed(), 700) << "nothing repeats before 700 ms";
    EXPECT_EQ(count->value(), 6) << "one step of the row's step per repeat";
    EXPECT_TRUE(count->isRepeating());
    EXPECT_EQ(values.count(), 0);
    // The repeat reaches the maximum while the arrow is still held: it stops
    // there and reports, and the release reports again.
    ASSERT_TRUE(canvastest::waitUntil([&] { return !count->isRepeating(); }, 10000));
    EXPECT_EQ(count->value(), 10);
    EXPECT_EQ(values.count(), 1);
    editor.mouse->release(up);
    // The release reports even though the value has not changed since the report at the maximum,
    // so a receiver must cope with the same value twice.
    EXPECT_EQ(values.count(), 2);
    EXPECT_FALSE(count->isUpPressed());
}

TEST_F(BodyRows, AClickOnTheNumberTextOpensASpinBoxThatCommitsWhenLeft)
{
    auto* count = editor.rowAs<IntegerNodeWidgetItem>(id, IntegerRow);
    ItemSignals values(count, &QtNodes::AbstractNodeWidgetItem::userValueChanged);
    // 8 pixels past the fixed width of the caption is inside the value box, clear of the arrows at
    // the right edge.
    editor.hoverClick(editor.at(id, IntegerRow, QPointF(count->fixedWidth() + 8, 11)));
    auto* box = qobject_cast<QSpinBox*>(editor.openEditor(id));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->value(), 9);
    // The box takes its limit and suffix from the row's settings, so the user cannot type past
    // what the arrows allow.
    EXPECT_EQ(box->maximum(), 10);
    EXPECT_EQ(box->suffix(), QStringLiteral(" px"));
    // Changes the spin box alone; the row takes the 2 over when the click elsewhere closes the
    // editor.
    box->setValue(2);
    editor.clickAway();
    EXPECT_EQ(editor.openEditor(id), nullptr);
    EXPECT_EQ(count->value(), 2);
    EXPECT_EQ(values.count(), 1);
    ASSERT_EQ(editor.stack.count(), 1);
    editor.stack.undo();
    EXPECT_EQ(count->value(), 9);
}

TEST_F(BodyRows, ADisabledNumberRowOpensNoEditorAndItsArrowsDoNothing)
{
    auto* scale = editor.rowAs<DecimalNodeWidgetItem>(id, DecimalRow);
    ASSERT_FALSE(scale->isEnabled());
    // Tries both ways to change a number, the text and then the up arrow. The row is disabled
    // because its check box is not set.
    editor.hoverClick(editor.at(id, DecimalRow, QPointF(scale->fixedWidth() + 8, 11)));
    editor.hoverClick(editor.fromRight(id, DecimalRow, {6, 5}));
    EXPECT_EQ(editor.openEditor(id), nullptr);
    EXPECT_EQ(scale->value(), 0.5);
    EXPECT_EQ(editor.stack.count(), 0);
}

// --- text rows -------------------------------------------------------------------

TEST_F(BodyRows, TypingInTheStringEditorCommitsWhenItIsLeft)
{
    auto* text = editor.rowAs<StringNodeWidgetItem>(id, StringRow);
    ASSERT_TRUE(text);
    ItemSignals values(text, &QtNodes::AbstractNodeWidgetItem::userValueChanged);
    editor.hoverClick(editor.at(id, StringRow, QPointF(text->fixedWidth() + 8, 11)));
    FocusLineEdit* edit = text->editor();
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->text(), QStringLiteral("hello"));
    edit->setText(QStringLiteral("hello world"));
    // The row keeps the old text while the line edit is open, so everything typed ends up in a
    // single undo step.
    EXPECT_EQ(text->text(), QStringLiteral("hello"));
    editor.clickAway();
    EXPECT_EQ(text->text(), QStringLiteral("hello world"));
    EXPECT_EQ(values.count(), 1);
    ASSERT_EQ(editor.stack.count(), 1);
    editor.stack.undo();
    EXPECT_EQ(text->text(), QStringLiteral("hello"));
}

TEST_F(BodyRows, TheStringButtonShowsOnHoverAndItsDialogComesBackWhereItWasLeft)
{
    auto* text = editor.rowAs<StringNodeWidgetItem>(id, StringRow);
    ItemSignals values(text, &QtNodes::AbstractNodeWidgetItem::userValueChanged);
    const QPointF button = editor.fromRight(id, StringRow, {8, 11});
    // Over the text but left of the button: the value counts as hovered and the button does not.
    editor.mouse->move(editor.at(id, StringRow, QPointF(text->fixedWidth() + 8, 11)));
    EXPECT_TRUE(text->isValueHovered());
    EXPECT_FALSE(text->isButtonHovered());

    std::vector<QString> shown;
    std::vector<QRect> startGeometry;
    int runs = 0;
    // The callback plays the user each time the dialog is run. The first run moves the dialog,
    // changes the text and accepts; the second changes the text and rejects.
    ScopedModalDialogRunner runner([&](QDialog& dialog) {
        auto& d = static_cast<StringEditorDialog&>(dialog);
        shown.push_back(d.text());
        // Recorded before the callback changes anything, so these are the text and the place that
        // the row gave the dialog.
        startGeometry.push_back(d.geometry());
        EXPECT_EQ(d.labelText(), QStringLiteral("Text:"));
        if (runs++ == 0) {
            d.setGeometry(QRect(120, 130, 480, 320));
            d.setText(QStringLiteral("from the dialog"));
            return int(QDialog::Accepted);
        }
        d.setText(QStringLiteral("cancelled"));
        return int(QDialog::Rejected);
    });
    editor.mouse->move(button);
    EXPECT_TRUE(text->isButtonHovered());
    editor.mouse->click(button);
    EXPECT_EQ(text->text(), QStringLiteral("from the dialog"));
    EXPECT_EQ(values.count(), 1);
    EXPECT_EQ(editor.stack.count(), 1);
    EXPECT_EQ(editor.openEditor(id), nullptr) << "the button opens the dialog, not the line edit";

    editor.hoverClick(button);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], QStringLiteral("hello"));
    EXPECT_EQ(shown[1], QStringLiteral("from the dialog"));
    // The second dialog is opened with the geometry that the first was left with.
    EXPECT_EQ(startGeometry[1], QRect(120, 130, 480, 320));
    EXPECT_EQ(text->text(), QStringLiteral("from the dialog")) << "a cancelled dialog changes nothing";
    EXPECT_EQ(values.count(), 1);
}

TEST_F(BodyRows, TheFileActionStartsAtTheStoredFileAndOnlyLeavingTheLineEditCommits)
{
    InstalledDialogs installed;
    installed.dialogs->fileAnswer = QStringLiteral("/srv/chosen.png");
    auto* file = editor.rowAs<FileNameNodeWidgetItem>(id, FileNameRow);
    ASSERT_TRUE(file);
    editor.hoverClick(editor.at(id, FileNameRow, QPointF(file->fixedWidth() + 8, 11)));
    FocusLineEdit* edit = file->editor();
    ASSERT_TRUE(edit);
    // Typed but not committed. The request checked below starts at the stored /tmp/a/b.png, so the
    // dialog goes by the row's value and not by the line edit.
    edit->setText(QStringLiteral("/typed/elsewhere.png"));
    ASSERT_EQ(edit->actions().size(), 1);
    edit->actions().first()->trigger();
    ASSERT_EQ(installed.dialogs->fileRequests.size(), 1u);
    const FileDialogRequest& request = installed.dialogs->fileRequests[0];
    EXPECT_EQ(request.selectedFile, QStringLiteral("/tmp/a/b.png"));
    // The folder is taken from the stored file: /tmp/a/b.png gives /tmp/a.
    EXPECT_EQ(request.directory, QStringLiteral("/tmp/a"));
    EXPECT_EQ(request.title, QStringLiteral("Pick a file"));
    EXPECT_EQ(request.fileNameLabel, QStringLiteral("File:"));
    EXPECT_EQ(request.nameFilter, QStringLiteral("PNG (*.png);;All (*)"));
    EXPECT_FALSE(request.anyFile);
    EXPECT_EQ(edit->text(), QStringLiteral("/srv/chosen.png"));
    // The answer has reached the line edit only. If the action committed by itself, leaving the
    // editor afterwards could make a second undo step.
    EXPECT_EQ(file->text(), QStringLiteral("/tmp/a/b.png"));
    EXPECT_EQ(editor.stack.count(), 0);
    editor.clickAway();
    EXPECT_EQ(file->text(), QStringLiteral("/srv/chosen.png"));
    EXPECT_EQ(editor.stack.count(), 1);
}

TEST_F(BodyRows, AFolderDialogAnswerCommitsAndAnEmptyAnswerIsACancel)
{
    InstalledDialogs installed;
    auto* folder = editor.rowAs<PathNodeWidgetItem>(id, PathRow);
    ASSERT_TRUE(folder);
    ItemSignals values(folder, &QtNodes::AbstractNodeWidgetItem::userValueChanged);
    editor.mouse->move(editor.at(id, PathRow, QPointF(folder->fixedWidth() + 8, 11)));
    const QPointF button = editor.fromRight(id, PathRow, {8, 11});
    // The cases build on each other, as the stored folder carries over and reports is a running
    // total. An empty answer counts as a cancel, /tmp is what the row already holds, and /srv/data
    // is the one real change.
    const struct
    {
        const char* answer;
        const char* stored;
        int reports;
    } cases[] = {{"", "/tmp", 0}, {"/tmp", "/tmp", 0}, {"/srv/data", "/srv/data", 1}};
    for (const auto& c : cases) {
        installed.dialogs->folderAnswer = QString::fromLatin1(c.answer);
        editor.hoverClick(button);
        EXPECT_EQ(folder->text(), QString::fromLatin1(c.stored)) << c.answer;
        EXPECT_EQ(values.count(), c.reports) << c.answer;
    }
    // The dialog was opened for each case, so the two missing reports come from the answers and
    // not from clicks that went astray.
    ASSERT_EQ(installed.dialogs->folderRequests.size(), 3u);
    EXPECT_EQ(installed.dialogs->folderRequests[0], std::make_pair(QStringLiteral("Pick a folder"), QStringLiteral("/tmp")));
    EXPECT_EQ(editor.stack.count(), 1);
}

TEST_F(BodyRows, ALongTextIsElidedInTheBox)
{
    auto* text = editor.rowAs<StringNodeWidgetItem>(id, StringRow);
    text->setText(QString(200, QLatin1Char('x')));
    // The display text is fitted to the box when the row is painted, so it has to be painted
    // between the change and the checks.
    editor.paint();
    EXPECT_TRUE(text->displayText().endsWith(QChar(0x2026)));
    // Measured with the default font against the box as laid out in the node, ellipsis included.
    EXPECT_LE(QFontMetrics(QFont()).horizontalAdvance(text->displayText()), int(text->valueRect().width()));
}

} // namespace

} // namespace bodyItemsTest

// The colour, gradient, font, action, selector, button, type and value rows
// in an editor: their edge cases as tables and their gestures through the
// view.
#include "tests/model/parameters/PickerTestSupport.h"
#include "tests/model/parameters/SignalRecorder.h"
#include "tests/model/parameters/bodies/support/BodyEditor.h"

#include "canvas/GraphicsView.h"
#include "canvas/NodeGraphicsObject.h"
#include "canvas/NodeWidgetsList.h"
#include "editor/graph/BrindlewickGraphModel.h"
#include "editor/scene/BrindlewickGraphScene.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/parameters/GradientNodeParameterSettings.h"
#include "model/parameters/items/ActionNodeWidgetItem.h"
#include "model/parameters/items/ButtonNodeWidgetItem.h"
#include "model/parameters/items/ColorNodeWidgetItem.h"
#include "model/parameters/items/FontListNodeWidgetItem.h"
#include "model/parameters/items/GradientNodeWidgetItem.h"
#include "model/parameters/items/ItemSupport.h"
#include "model/select/rows/InOutLabelNodeWidgetItem.h"
#include "model/select/rows/IntegerSelectorNodeWidgetItem.h"
#include "model/select/rows/StringSelectorNodeWidgetItem.h"
#include "model/select/rows/TypesListNodeWidgetItem.h"
#include "model/types/TypesRegistry.h"
#include "model/types/ValueForms.h"
#include "model/typepickers/TypesTreeComboBox.h"
#include "model/typepickers/ValuesComboBox.h"
#include "model/variables/GetValueNodeModel.h"
#include "model/variables/SetVariableNodeModel.h"
#include "model/variables/ValuesListNodeWidgetItem.h"
#include "tests/canvas/support/ViewSetup.h"
#include "tests/model/variables/TestSceneContext.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

#include <algorithm>
#include <initializer_list>
#include <limits>

namespace pickerRowsTest {

using namespace bodytest;
using QtNodes::NodeId;

namespace {

using ItemSignals = SignalRecorder<QtNodes::AbstractNodeWidgetItem*>;

// Returns the first row of the node that casts to Item, or null when there is none, so each caller
// asserts the result before using it. It serves nodes whose row positions the tests don't fix,
// such as SelectByInteger; rows at a known position are reached through rowAs instead.
template<typename Item> Item* findRow(BodyEditor& editor, NodeId id)
{
    for (const auto& row : editor.node(id).widgetsList()->items())
        if (auto* item = qobject_cast<Item*>(row.data()))
            return item;
    return nullptr;
}

// Gives each test its own editor, holding one node of kPickerRowsType whose rows are addressed by
// constants such as ColorRow and FontRow. Tests that need a second node, or one of another type,
// add it to the same editor. The undo stack is therefore fresh per test, which is why many tests
// compare its count with plain numbers.
class PickerRows : public PickerEnvironment
{
protected:
    void SetUp() override
    {
        // The base environment comes first because the editor and its node are built on top of it;
        // TearDown undoes the two in the opposite order.
        PickerEnvironment::SetUp();
        editor = std::make_unique<BodyEditor>();
        id = editor->add(kPickerRowsType, QPointF(20, 20));
    }
    void TearDown() override
    {
        // Destroyed here by hand: as a member the editor would otherwise live until the fixture
        // object dies, which is after the base's TearDown has already run.
        editor.reset();
        PickerEnvironment::TearDown();
    }

    std::unique_ptr<BodyEditor> editor;
    // The node added by SetUp. It stays InvalidNodeId until then, so it has no use in a
    // constructor.
    NodeId id = QtNodes::InvalidNodeId;
};

// --- colour ----------------------------------------------------------------------

TEST(ColorRowTexts, PastedTextsThatNameAColourAndTextsThatDoNot)
{
    // Digits are accepted without a leading '#', in groups of three, six or eight. With eight the
    // first pair is the alpha: "80ff8000" is ff8000 at alpha 0x80. Blanks around a name are
    // ignored. Five digits, non-hexadecimal letters and the empty text are refused.
    const struct
    {
        const char* text;
        QColor color; // invalid: refused
    } cases[] = {
        {"ff8000", QColor(0xff, 0x80, 0x00)},
        {"FFF", QColor(255, 255, 255)},
        {"80ff8000", QColor::fromRgba(0x80ff8000)},
        {"  red ", QColor(255, 0, 0)},
        {"#00ff00", QColor(0, 255, 0)},
        {"#zz0000", QColor()},
        {"12345", QColor()},
        {"zz00zz", QColor()},
        {"", QColor()},
    };
    for (const auto& c : cases) {
        const QColor parsed = ColorNodeWidgetItem::colorFromText(QString::fromLatin1(c.text));
        // Validity is compared before the channels because an invalid QColor reads as opaque black
        // through rgba(): comparing only the numbers could not tell a refused text from a parsed
        // black.
        EXPECT_EQ(parsed.isValid(), c.color.isValid()) << c.text;
        if (c.color.isValid()) {
            // rgba() includes the alpha, so the eight-digit case also proves that its first pair
            // did not end up in a colour channel.
            EXPECT_EQ(parsed.rgba(), c.color.rgba()) << c.text;
        }
    }
}

// Goes through the real hover and click on the row's two buttons, so it covers the hit areas, the
// clipboard text, the reported signal and the undo stack together. Copying must report nothing, a
// refused paste must change nothing, and each accepted paste must be one step that can be undone.
TEST_F(PickerRows, CopyAndPasteThroughTheColourRowsButtonsAreOneUndoStepEach)
{
    auto* color = editor->rowAs<ColorNodeWidgetItem>(id, ColorRow);
    ASSERT_TRUE(color);
    EXPECT_EQ(color->colorName(), QStringLiteral("#FF0000"));
    // Connected before the copy click, so that a report wrongly caused by copying would be counted
    // as well.
    ItemSignals values(color, &QtNodes::AbstractNodeWidgetItem::userValueChanged);
    // Row rects are in the coordinates of the node's item, while the mouse helper works in the
    // scene, hence the mapping. The rect is passed in at each click and not kept, so a changed
    // layout is followed.
    const auto button = [&](QRectF r) { return editor->item(id).mapToScene(r.center()); };

    editor->hoverClick(button(color->copyRect()));
    // The clipboard gets the name in lower case, whereas colorName() gives it in upper case; the
    // two forms are not interchangeable in a comparison.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("#ff0000"));
    EXPECT_EQ(values.count(), 0);

    const struct
    {
        const char* text;
        const char* name;
        // A running total, not a count per paste. "ff8000" makes it 1, the refused "zz00zz" leaves
        // it at 1 and the colour as it was, "ff8000" again makes it 2 although nothing changes,
        // and "blue" makes it 3.
        int reports;
    } pastes[] = {{"ff8000", "#FF8000", 1}, {"zz00zz", "#FF8000", 1}, {"ff8000", "#FF8000", 2}, {"blue", "#0000FF", 3}};
    for (const auto& p : pastes) {
        QGuiApplication::clipboard()->setText(QString::fromLatin1(p.text));
        editor->hoverClick(button(color->pasteRect()));
        EXPECT_EQ(color->colorName(), QString::fromLatin1(p.name)) << p.text;
        EXPECT_EQ(values.count(), p.reports) << p.text << ": a same colour pasted is reported too";
    }
    const int steps = editor->stack.count();
    // Equal to the three reports: the paste of the same colour has its own step too, while the
    // copy and the refused text have none.
    EXPECT_EQ(steps, 3);
    editor->stack.undo();
    // Only "blue" is taken back, which uncovers the colour of the paste before it.
    EXPECT_EQ(color->colorName(), QStringLiteral("#FF8000"));
}

// The tool tip depends on the path of the cursor and not just on its position: the same point on
// the copy button gives the row's tip at first and the button's own tip later. Reordering the
// moves changes what is tested.
TEST_F(PickerRows, TheCopyButtonsToolTipShowsOnlyOnceTheCursorMovedOntoIt)
{
    auto* color = editor->rowAs<ColorNodeWidgetItem>(id, ColorRow);
    const QPointF copy = editor->item(id).mapToScene(color->copyRect().center());
    const QPointF swatch = editor->item(id).mapToScene(color->valueRect().center());
    // The first move lands straight on the button without having been on the row before, and the
    // row's general tip is shown.
    editor->mouse->move(copy);
    EXPECT_EQ(editor->item(id).toolTip(), QStringLiteral("color tip"));
    editor->mouse->move(swatch);
    // Confirms that the cursor really registered on the swatch; only then does the next move count
    // as coming onto the button from within the row.
    EXPECT_TRUE(color->isValueHovered());
    editor->mouse->move(copy);
    EXPECT_EQ(editor->item(id).toolTip(), QStringLiteral("Copy a color to the clipboard"));
    editor->mouse->move(swatch);
    EXPECT_EQ(editor->item(id).toolTip(), QStringLiteral("color tip"));
}

// --- gradient --------------------------------------------------------------------

TEST(GradientRowPreview, OneStopIsAPlainOpaqueFillAndNoStopIsBlack)
{
    // Both gradients are named locals because the table below keeps references to them; a
    // temporary in their place would be gone before the loop runs.
    GradientData none;
    GradientData one;
    one.addColorPoint(UserColor, Color(10, 120, 200), 30, 50);
    const struct
    {
        const char* name;
        const GradientData& gradient;
        QColor expected;
    } cases[] = {{"no stop", none, QColor(0, 0, 0)}, {"one stop", one, QColor(10, 120, 200)}};
    for (const auto& c : cases) {
        const QImage image = GradientNodeWidgetItem::renderPreview(c.gradient, QSize(40, 10));
        // Two opposite corners of the 40 by 10 image, its middle and one point off any symmetry.
        // Equality there includes the alpha, so neither a fade towards an edge nor a translucent
        // fill would pass.
        for (const QPoint p : {QPoint(0, 0), QPoint(39, 9), QPoint(20, 5), QPoint(7, 2)})
            EXPECT_EQ(image.pixelColor(p), c.expected) << c.name << " at " << p.x() << "," << p.y();
    }
    QSharedPointer<BaseNodeParameterSettings> s(new GradientNodeParameterSettings());
    // The row is built without a node or a view, so this minimum comes from the item alone.
    EXPECT_EQ(GradientNodeWidgetItem(22, s).minimumValueWidth(), 104);
}

// The two nodes each have a recorder, so that the test can tell which row reported. The gradient
// travels through the clipboard from the first to the second and is then pasted onto its own
// source, where it must have no effect.
TEST_F(PickerRows, AGradientCopiedFromOneNodePastesIntoAnotherAndNotBackIntoItself)
{
    const NodeId other = editor->add(kPickerRowsType, QPointF(420, 20));
    auto* first = editor->rowAs<GradientNodeWidgetItem>(id, GradientRow);
    auto* second = editor->rowAs<GradientNodeWidgetItem>(other, GradientRow);
    GradientData mine = GradientData::makeDefault();
    // Sets the gradient apart from the one the second row starts with; had they been equal, the
    // paste would report nothing and the count of 1 below would fail.
    mine.setSmoothness(37);
    // A direct set like this is no user edit and leaves the undo stack empty: at the end the stack
    // holds one step, the paste.
    first->setGradient(mine);
    editor->paint();
    ItemSignals firstValues(first, &QtNodes::AbstractNodeWidgetItem::userValueChanged);
    ItemSignals secondValues(second, &QtNodes::AbstractNodeWidgetItem::userValueChanged);

    editor->hoverClick(editor->item(id).mapToScene(first->copyRect().center()));
    // Stops the test here when the copy failed, since both pastes below read this format and their
    // failures would only mislead.
    ASSERT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("application/gradient-data")));
    editor->hoverClick(editor->item(other).mapToScene(second->pasteRect().center()));
    EXPECT_TRUE(second->gradient() == mine);
    EXPECT_EQ(secondValues.count(), 1);
    // Unlike the colour row, which reports a paste of the same colour, this row compares first and
    // stays silent when the gradient is the one it already has.
    editor->hoverClick(editor->item(id).mapToScene(first->pasteRect().center()));
    EXPECT_EQ(firstValues.count(), 0) << "the same gradient is not reported";
    EXPECT_EQ(editor->stack.count(), 1);
}

// --- font ------------------------------------------------------------------------

TEST_F(PickerRows, DraggingTheFontGapNeverMakesAPartNarrowerThanItsMinimum)
{
    // The gap between the family and the style can be dragged, and a drag far beyond either end
    // must stop at the minimum of the part it squeezes. The drag also has to stay a layout change:
    // no editor opens and the undo stack stays empty.
    auto* font = editor->rowAs<FontListNodeWidgetItem>(id, FontRow);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->familyText(), QStringLiteral("Arial"));
    EXPECT_EQ(font->styleText(), QStringLiteral("Bold"));
    // Hovers onto the gap where it is now, then drags it sideways.
    const auto dragGap = [&](qreal dx) {
        const QPointF gap = editor->item(id).mapToScene(font->gapRect().center());
        editor->mouse->move(gap);
        editor->mouse->drag(gap, gap + QPointF(dx, 0));
        editor->paint();
    };
    // The loop drags far right, far left and then a little to the right, each starting from where
    // the previous drag left the gap. The distances are relative, so the order of the values
    // matters.
    for (const qreal dx : {+400.0, -400.0, +10.0}) {
        dragGap(dx);
        EXPECT_EQ(font->editor(), nullptr) << "a drag of the gap opens no editor";
        EXPECT_GE(font->styleRect().width(), font->partMinimum()) << dx;
        // The family part may come out one pixel under the minimum, whereas the style part is held
        // to it exactly.
        EXPECT_GE(font->familyRect().width(), font->partMinimum() - 1) << dx;
    }
    dragGap(+400);
    // A drag to the right widens the family and narrows the style, so here the style must equal
    // the minimum and not merely respect it.
    EXPECT_EQ(font->styleWidth(), font->partMinimum()) << "far right stops at the style part's minimum";
    EXPECT_EQ(editor->stack.count(), 0) << "the gap is the row's look, not the value";
}

// Storing a name and splitting it are separate things: currentFont() gives back the stored text in
// all cases, while the family and style shown depend on whether the list holds the font.
TEST_F(PickerRows, AFontTheListLacksKeepsItsNameAndIsMarked)
{
    auto* font = editor->rowAs<FontListNodeWidgetItem>(id, FontRow);
    const struct
    {
        const char* stored;
        const char* family;
        const char* style;
        // A name that is not in the list is not split at its last blank: "Gone Sans Italic" stays
        // whole as the family with an empty style. The last case follows it to show that the mark
        // goes away with the next font that is found.
        bool missing;
    } cases[] = {{"Tahoma Regular", "Tahoma", "Regular", false},
                 {"Gone Sans Italic", "Gone Sans Italic", "", true},
                 {"Arial Regular", "Arial", "Regular", false}};
    for (const auto& c : cases) {
        font->setCurrentFont(QString::fromLatin1(c.stored));
        EXPECT_EQ(font->currentFont(), QString::fromLatin1(c.stored)) << c.stored;
        EXPECT_EQ(font->familyText(), QString::fromLatin1(c.family)) << c.stored;
        EXPECT_EQ(font->styleText(), QString::fromLatin1(c.style)) << c.stored;
        EXPECT_EQ(font->isFontMissing(), c.missing) << c.stored;
    }
}

TEST_F(PickerRows, TheFontEditorCommitsTheChosenFamilyAndStyleWhenLeft)
{
    auto* font = editor->rowAs<FontListNodeWidgetItem>(id, FontRow);
    editor->hoverClick(editor->item(id).mapToScene(font->familyRect().center()));
    ASSERT_TRUE(font->editor());
    QComboBox* family = font->familyCombo();
    QComboBox* style = font->styleCombo();
    // With the list closed, the arrow keys step the combo box itself, so one key press is one
    // change of family.
    family->hidePopup();
    EXPECT_EQ(family->currentText(), QStringLiteral("Arial"));
    EXPECT_EQ(style->currentText(), QStringLiteral("Bold"));
    QTest::keyClick(family, Qt::Key_Down); // Tahoma: its styles replace Arial's
    EXPECT_EQ(family->currentText(), QStringLiteral("Tahoma"));
    // The row held Arial Bold and Tahoma has no Bold here, so the style falls back to Tahoma's
    // first one, Regular.
    EXPECT_EQ(style->currentText(), QStringLiteral("Regular"));
    editor->clickAway();
    EXPECT_EQ(font->editor(), nullptr);
    EXPECT_EQ(font->currentFont(), QStringLiteral("Tahoma Regular"));
    // Family and style changed together, yet leaving the editor makes a single undo step of them.
    EXPECT_EQ(editor->stack.count(), 1);
}

// Opening the editor and leaving it, by a click elsewhere or by Escape, keeps
// the stored font when the user chose none: whether the list holds it, lacks
// it or is empty. A choice is kept when the editor is left, not on Escape.
TEST_F(PickerRows, TheFontEditorKeepsTheStoredFontUnlessTheUserChoosesAnother)
{
    enum Leave
    {
        ClickAway,
        Escape
    };
    // The first six cases open and leave without a choice, for a font that is listed, one that is
    // not, and an empty list. The last two make the same choice and differ only in how the editor
    // is left, which decides whether it is kept.
    const struct
    {
        const char* stored;
        bool emptyList;
        int pick; // the family the user chooses, -1 for none
        Leave leave;
        const char* kept;
    } cases[] = {
        {"Tahoma Regular", false, -1, ClickAway, "Tahoma Regular"},
        {"Tahoma Regular", false, -1, Escape, "Tahoma Regular"},
        {"Gone Sans Italic", false, -1, ClickAway, "Gone Sans Italic"},
        {"Gone Sans Italic", false, -1, Escape, "Gone Sans Italic"},
        {"Tahoma Regular", true, -1, ClickAway, "Tahoma Regular"},
        {"Tahoma Regular", true, -1, Escape, "Tahoma Regular"},
        {"Gone Sans Italic", false, 0, Escape, "Gone Sans Italic"},
        {"Gone Sans Italic", false, 0, ClickAway, "Arial Regular"},
    };
    for (const auto& c : cases) {
        // Names the case in every failure, since the same stored font occurs in several rows of
        // the table.
        const std::string label = std::string(c.stored) + (c.emptyList ? " (no fonts)" : "") + " pick " +
                                  std::to_string(c.pick) + (c.leave == Escape ? " Escape" : " away");
        // The cases share one editor, so the fonts are set anew each time; otherwise the empty
        // list of one case would carry over to the next.
        provider->setFonts(c.emptyList ? QList<FontFamilyInfo>{}
                                       : QList<FontFamilyInfo>{
                                             {QStringLiteral("Arial"),
                                              {{QStringLiteral("Regular"), {}}, {QStringLiteral("Bold"), {}}}},
                                             {QStringLiteral("Tahoma"), {{QStringLiteral("Regular"), {}}}}});
        // Each change of the provider's fonts in these tests is followed by this call before the
        // row is used, so that nothing built from the previous fonts is left in play.
        clearFontLists();
        auto* font = editor->rowAs<FontListNodeWidgetItem>(id, FontRow);
        font->userSetFont(QString::fromLatin1(c.stored));
        editor->paint();
        // Read after the font was stored, so that any step made by storing it does not count as a
        // result of the editor.
        const int changes = editor->stack.count();
        editor->hoverClick(editor->item(id).mapToScene(font->familyRect().center()));
        ASSERT_TRUE(font->editor()) << label;
        QComboBox* family = font->familyCombo();
        family->hidePopup();
        // A missing font must leave the combo box without a current family. If the first one were
        // selected on opening, leaving with a click would replace "Gone Sans Italic" with an Arial
        // the user never chose.
        if (font->isFontMissing()) {
            EXPECT_EQ(family->currentIndex(), -1) << label << ": opening picks no font";
        }
        // For a missing font the index starts at -1, so picking family 0 takes exactly one Down
        // key. That family is Arial, and with no earlier style to keep its first one is taken,
        // hence "Arial Regular" in the last case.
        if (c.pick >= 0) {
            // The user steps to the family with the keyboard.
            for (int step = family->currentIndex(); step < c.pick; ++step)
                QTest::keyClick(family, Qt::Key_Down);
            ASSERT_EQ(family->currentIndex(), c.pick) << label;
        }
        if (c.leave == Escape) {
            // Escape goes to whichever widget has the focus, as a real key would. The view stands
            // in when nothing has it, because the key needs a widget to be sent to.
            QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : editor->view.get();
            QTest::keyClick(focused, Qt::Key_Escape);
            // Queued events are worked off before the checks below ask whether the editor is gone.
            canvastest::flushPosted();
        } else {
            editor->clickAway();
        }
        EXPECT_EQ(font->editor(), nullptr) << label;
        EXPECT_EQ(font->currentFont(), QString::fromLatin1(c.kept)) << label;
        // Only a choice that is left with a click adds a step. Leaving without a choice adds none,
        // so opening and closing the editor does not litter the undo history.
        EXPECT_EQ(editor->stack.count(), changes + (c.pick >= 0 && c.leave == ClickAway ? 1 : 0)) << label;
        editor->paint();
    }
}

// A family chosen in the open editor keeps the style chosen so far where the
// new family has a style of that name, and its first style where it has none.
TEST_F(PickerRows, ChangingTheFamilyKeepsTheStyleWhereTheNewFamilyHasIt)
{
    // Builds a style list from bare names, with the second member of each entry left empty.
    const auto styles = [](std::initializer_list<const char*> names) {
        QList<FontStyleInfo> list;
        for (const char* name : names)
            list.append({QString::fromLatin1(name), {}});
        return list;
    };
    // The order matters: the table picks families by index, 0 for Georgia, 1 for Myriad Pro and 2
    // for Courier New. Courier New spells its "bold" in lower case on purpose for the last two
    // cases.
    provider->setFonts({{QStringLiteral("Georgia"), styles({"Regular", "Italic", "Bold", "Bold Italic"})},
                        {QStringLiteral("Myriad Pro"), styles({"Regular", "Semibold", "Bold", "Bold Italic"})},
                        {QStringLiteral("Courier New"), styles({"Regular", "bold"})},
                        {QStringLiteral("Symbol"), {}}});
    clearFontLists();
    // "Bold Italic" has to match as a whole and not stop at "Bold". Italic and Semibold have no
    // counterpart in the new family and give its first style, Regular. Between "Bold" and "bold"
    // the case is ignored, and the result takes the spelling of the new family.
    const struct
    {
        const char* stored;
        int pick;
        const char* chosen;
    } cases[] = {
        {"Georgia Bold", 1, "Myriad Pro Bold"},
        {"Georgia Bold Italic", 1, "Myriad Pro Bold Italic"},
        {"Georgia Italic", 1, "Myriad Pro Regular"},
        {"Myriad Pro Semibold", 0, "Georgia Regular"},
        {"Georgia Bold", 2, "Courier New bold"},
        {"Courier New bold", 0, "Georgia Bold"},
    };
    for (const auto& c : cases) {
        auto* font = editor->rowAs<FontListNodeWidgetItem>(id, FontRow);
        font->userSetFont(QString::fromLatin1(c.stored));
        editor->paint();
        editor->hoverClick(editor->item(id).mapToScene(font->familyRect().center()));
        ASSERT_TRUE(font->editor()) << c.stored;
        QComboBox* family = font->familyCombo();
        // Each key press below is a change of family of its own, so the style has to survive the
        // families in between as well. From Georgia Bold to Courier New the path is Myriad Pro
        // Bold and then Courier New bold; a path through a family without the style would end on
        // another one.
        family->hidePopup();
        // The user steps to the family with the keyboard.
        while (family->currentIndex() != c.pick)
            QTest::keyClick(family, family->currentIndex() < c.pick ? Qt::Key_Down : Qt::Key_Up);
        editor->clickAway();
        EXPECT_EQ(font->currentFont(), QString::fromLatin1(c.chosen)) << c.stored;
        editor->paint();
    }
}

// The family and style lists show whole names however narrow their fields:
// each list is at least as wide as its longest name needs.
TEST_F(PickerRows, TheFontListsShowWholeNamesBeyondTheirFieldsWidth)
{
    // One family and one style have names far longer than the row's fields, while the other names
    // are short, so a list sized by its field or by its first entry would fail.
    provider->setFonts({{QStringLiteral("Courier New"), {{QStringLiteral("Regular"), {}}}},
                        {QStringLiteral("Myriad Pro"), {{QStringLiteral("Regular"), {}}}},
                        {QStringLiteral("Times New Roman"), {{QStringLiteral("Regular"), {}}}},
                        {QStringLiteral("Minion Pro Semibold Condensed Display"),
                         {{QStringLiteral("Regular"), {}}, {QStringLiteral("Semibold Condensed Italic Caption"), {}}}}});
    clearFontLists();
    auto* font = editor->rowAs<FontListNodeWidgetItem>(id, FontRow);
    // The family's name itself has five words, so the stored text can only be split by comparing
    // it with the known families.
    font->userSetFont(QStringLiteral("Minion Pro Semibold Condensed Display Regular"));
    editor->paint();
    editor->hoverClick(editor->item(id).mapToScene(font->familyRect().center()));
    ASSERT_TRUE(font->editor());
    font->familyCombo()->hidePopup();
    // The casts give both boxes the common type that the braced list needs.
    for (QComboBox* combo : {static_cast<QComboBox*>(font->familyCombo()), static_cast<QComboBox*>(font->styleCombo())}) {
        combo->showPopup();
        canvastest::flushPosted();
        QAbstractItemView* list = combo->view();
        ASSERT_TRUE(list->isVisible());
        // Measured with the font of the list, which is what draws the entries; the font of the
        // closed box may differ.
        const QFontMetrics metrics(list->font());
        int widest = 0;
        for (int row = 0; row < combo->count(); ++row) {
            const QString name = combo->itemText(row);
            widest = std::max(widest, metrics.horizontalAdvance(name));
            // What the list shows of an item (the sheet pads it by 5 on
            // each side) holds the whole name.
            EXPECT_GE(list->viewport()->width() - 10, metrics.horizontalAdvance(name)) << name.toStdString();
        }
        // Keeps the test meaningful: if the field were wide enough for all the names, a list of
        // the same width would pass the check above without showing anything.
        EXPECT_GT(widest, combo->width()) << "the names are wider than the field";
        combo->hidePopup();
    }
    editor->clickAway();
}

// --- action ----------------------------------------------------------------------

TEST_F(PickerRows, AnActionReferenceFollowsItsNamesAndIsMarkedWhenGone)
{
    auto* action = editor->rowAs<ActionNodeWidgetItem>(id, ActionRow);
    ASSERT_TRUE(action);
    // The names decide and the indexes follow. "Sharpen" stored as 0, 0 resolves to 1, 1 because
    // that is where the list has it. Empty names with -1, -1 resolve to the first action of the
    // first set. When the set or the action is gone, the reference stays exactly as stored,
    // indexes included, and is only marked.
    const struct
    {
        ActionSelector stored;
        bool found;
        ActionSelector resolved;
    } cases[] = {
        {ActionSelector("Mine", "Sharpen", 0, 0), true, ActionSelector("Mine", "Sharpen", 1, 1)},
        {ActionSelector("Default Actions", "Wood Frame", 1, 1), true, ActionSelector("Default Actions", "Wood Frame", 0, 1)},
        {ActionSelector("", "", -1, -1), true, ActionSelector("Default Actions", "Vignette", 0, 0)},
        {ActionSelector("Mine", "Deleted", 1, 7), false, ActionSelector("Mine", "Deleted", 1, 7)},
        {ActionSelector("Gone Set", "Resize", 5, 0), false, ActionSelector("Gone Set", "Resize", 5, 0)},
    };
    for (const auto& c : cases) {
        action->setAction(c.stored);
        EXPECT_EQ(action->isFound(), c.found) << c.stored.actionName;
        EXPECT_EQ(action->action(), c.resolved) << c.stored.actionName;
        // The set index is compared by itself as well, so the check does not rest on what the
        // equality of two selectors takes into account.
        EXPECT_EQ(action->action().actionSetIndex, c.resolved.actionSetIndex) << c.stored.actionName;
    }
    // Sets reordered in Photoshop: the refreshed list moves every row.
    action->setAction(ActionSelector("Mine", "Resize", 1, 0));
    provider->setActionSets({
        ActionSetInfoClass(QStringLiteral("Mine"), {QStringLiteral("Resize"), QStringLiteral("Sharpen")}),
        ActionSetInfoClass(QStringLiteral("Default Actions"), {QStringLiteral("Vignette")}),
    });
    editor->paint();
    // "Mine" was the second set and is now the first. After the refresh the same names must lead
    // to set index 0 where 1 was stored, without the user choosing the action again.
    editor->hoverClick(editor->item(id).mapToScene(action->refreshRect().center()));
    EXPECT_EQ(action->action().actionSetIndex, 0);
    EXPECT_TRUE(action->isFound());
}

// --- selectors and buttons -------------------------------------------------------

TEST_F(PickerRows, AnIntegerSelectorUpClickShowsTheNextValueAndReportsOnceOnRelease)
{
    // The selector belongs to a node of its own type, not to the fixture's node, so it is searched
    // for by class.
    const NodeId select = editor->add("SelectByInteger", QPointF(20, 300));
    auto* selector = findRow<IntegerSelectorNodeWidgetItem>(*editor, select);
    ASSERT_TRUE(selector);
    selector->setValue(5);
    editor->paint();
    ItemSignals values(selector, &QtNodes::AbstractNodeWidgetItem::userValueChanged);
    const QPointF up = editor->item(select).mapToScene(selector->upRect().center());
    editor->mouse->move(up);
    editor->mouse->press(up);
    // The press already shows 6, but nothing is reported before the release. A press that changes
    // the value several times can thus still end in one report and one undo step.
    EXPECT_EQ(selector->value(), 6);
    EXPECT_EQ(values.count(), 0);
    editor->mouse->release(up);
    EXPECT_EQ(values.count(), 1);
    EXPECT_EQ(editor->stack.count(), 1);

    // The lower limit is where a plain decrement would overflow a 32-bit signed integer, so the
    // step has to be refused before it is computed.
    selector->setValue(std::numeric_limits<std::int32_t>::min());
    editor->paint();
    const QPointF down = editor->item(select).mapToScene(selector->downRect().center());
    editor->mouse->move(down);
    editor->mouse->press(down);
    // The button is held down for a while, so that any repeated stepping during a long press has
    // to respect the limit too.
    QTest::qWait(250);
    editor->mouse->release(down);
    EXPECT_EQ(selector->value(), std::numeric_limits<std::int32_t>::min()) << "no step below the smallest int";
    // Still the one report from the first click: a press that leaves the value unchanged reports
    // nothing on release.
    EXPECT_EQ(values.count(), 1);
}

TEST_F(PickerRows, AStringSelectorsBoxShowsItsToolTipAndElidesALongValue)
{
    const NodeId select = editor->add("SelectByString", QPointF(20, 300));
    auto* selector = findRow<StringSelectorNodeWidgetItem>(*editor, select);
    ASSERT_TRUE(selector);
    // Taken before the long text is set, as the reference for the check that the text does not
    // widen the row.
    const int minimum = selector->minimumValueWidth();
    selector->setCurrentText(QString(80, QLatin1Char('k')));
    editor->paint();
    // U+2026 is the single ellipsis character, not three dots.
    EXPECT_TRUE(selector->elidedText().endsWith(QChar(0x2026)));
    EXPECT_EQ(selector->minimumValueWidth(), minimum) << "the width does not follow the text";
    editor->mouse->move(editor->item(select).mapToScene(selector->boxRect().center() - QPointF(10, 0)));
    EXPECT_EQ(editor->item(select).toolTip(), selector->toolTip());
}

TEST_F(PickerRows, TheAddButtonReportsOnReleaseAndASecondClickNeedsTheCursorToComeBack)
{
    const NodeId select = editor->add("SelectByInteger", QPointF(20, 300));
    auto* button = findRow<ButtonNodeWidgetItem>(*editor, select);
    ASSERT_TRUE(button);
    SignalRecorder<ButtonNodeWidgetItem*> clicks(button, &ButtonNodeWidgetItem::buttonClicked);
    const int rows = editor->node(select).widgetsList()->itemCount();
    int index = 0;
    // Looks up the index that at() needs to find a point in the row. The loop has no end condition
    // of its own; it ends because findRow has already shown that the button is in this list.
    while (editor->row(select, index) != editor->node(select).widgetsList()->items().at(index) ||
           editor->row(select, index).data() != button)
        ++index;
    const QPointF on = editor->at(select, index, {20, 11});
    editor->mouse->move(on);
    editor->mouse->press(on);
    EXPECT_EQ(clicks.count(), 0);
    // Released 200 below the point of the press and still counted: the press decides which button
    // is meant, the release only when it is reported.
    editor->mouse->release(on + QPointF(0, 200));
    ASSERT_EQ(clicks.count(), 1);
    // The signal alone would not show that the node listens to it; the longer row list does.
    EXPECT_GT(editor->node(select).widgetsList()->itemCount(), rows) << "the node added an option";
}

// --- type and value rows ---------------------------------------------------------

TEST(TypeRow, IsThirtyEightHighAndATwoColourTypeShowsItsSecondColour)
{
    // Works on a bare row without node or editor. The expected colours come from the registry and
    // are not written out, so a change of the palette does not break the test; only which of the
    // two colours goes where is fixed.
    const auto registry = TypesRegistry::instance();
    const struct
    {
        NeutralParameterType type;
        bool twoTone;
    } cases[] = {{NeutralParameterType::Action, true}, {NeutralParameterType::Integer, false}};
    for (const auto& c : cases) {
        TypesListNodeWidgetItem row(toInt(c.type), QStringLiteral("Set value's type"));
        EXPECT_EQ(row.height(), 38);
        QImage target(200, 38, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&target);
        QRectF rect(0, 0, 200, 38);
        // The row is painted before its text colour and icon are read.
        row.paint(&painter, rect);
        const QtNodes::NodeDataType type = registry->nodeDataType(registry->portTypeOfParameterType(toInt(c.type)));
        // Checks the assumption of the table itself, so that a type that changed in the registry
        // fails here and not in a puzzling comparison of colours.
        EXPECT_EQ(type.twoTone, c.twoTone);
        // The text of a two-colour type takes the second colour. In the icon both show, the first
        // above and the second below; a type of one colour has the same one in both halves.
        EXPECT_EQ(row.textColor(), c.twoTone ? type.secondColor : type.color) << int(c.type);
        EXPECT_EQ(row.icon().pixelColor(7, 2), type.color) << "upper half";
        EXPECT_EQ(row.icon().pixelColor(7, 11), c.twoTone ? type.secondColor : type.color) << "lower half";
    }
}

TEST(ValueRow, AMissingSourceKeepsItsNameAndTheMarkGoesWhenTheNameComesBack)
{
    // The row starts out on the variable "total", which is then taken out of the list and put
    // back. The name must survive the time in between, or a variable that is only gone for a while
    // would cost the node its setting.
    ValuesListNodeWidgetItem row(22, QStringLiteral("Name:"), QStringLiteral("Set variable's name."),
                                 {QStringLiteral("count"), QStringLiteral("total")}, {}, kVariableValue,
                                 QStringLiteral("total"));
    row.setVariablesOnly(true);
    EXPECT_FALSE(row.isMissing());
    row.setSourceLists({QStringLiteral("count")}, {});
    EXPECT_TRUE(row.isMissing());
    EXPECT_EQ(row.currentName(), QStringLiteral("total"));
    QImage target(220, 22, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, and a leftover pixel could happen to be the very red
    // the test looks for.
    target.fill(Qt::black);
    {
        // The inner block ends the painter before the image is read.
        QPainter painter(&target);
        QRectF rect(0, 0, 220, 22);
        row.paint(&painter, rect);
    }
    bool red = false;
    // Looks for one pixel of exactly this colour anywhere in the row, which leaves the position
    // and shape of the text open. Both loops stop at the first hit.
    for (int x = 0; x < target.width() && !red; ++x)
        for (int y = 0; y < target.height() && !red; ++y)
            red = target.pixelColor(x, y) == QColor(240, 100, 100);
    EXPECT_TRUE(red) << "the missing name is drawn in (240, 100, 100)";
    // The mark follows from the current lists and is not remembered, so the returned name clears
    // it without a new choice.
    row.setSourceLists({QStringLiteral("count"), QStringLiteral("total")}, {});
    EXPECT_FALSE(row.isMissing());
}

// --- the type and value rows' pickers in a node ------------------------------------

// The scene context of an action (parameters) or of a custom node (inputs)
// with two Boolean variables and one Boolean input.
class RowPickers : public PickerRows
{
protected:
    // The flag decides how the group of inputs is titled in the picker: "Parameters" when true,
    // "Inputs" when false. Two variables are added so that a test can choose one that is not the
    // first. The context stays with the caller, who has to detach the node before it goes out of
    // scope.
    static void fillContext(TestSceneContext& context, bool parameters)
    {
        context.setInputsAreParameters(parameters);
        context.addVariable(kBoolean, QStringLiteral("flag"), true);
        context.addVariable(kBoolean, QStringLiteral("done"), false);
        context.addInput(kBoolean, QStringLiteral("enabled"), true);
    }
    // Opens the row's picker with a click on its box, the cursor coming
    // from outside the node.
    void openRow(NodeId node, BasePickerNodeWidgetItem* row)
    {
        editor->paint();
        editor->mouse->move(QPointF(880, 680));
        editor->hoverClick(editor->item(node).mapToScene(row->boxRect().center()));
    }
    // Clicks an entry of the open picker's popup, as the user does.
    static void clickEntry(TreePopupComboBox* picker, const QModelIndex& entry)
    {
        // A failed ASSERT leaves only this helper and not the test that called it, so callers
        // check the outcome of the click themselves. An invalid index, as typeEntry returns for an
        // unknown entry, is caught here.
        ASSERT_TRUE(entry.isValid());
        // Makes sure that the list is open, whether or not the click that opened the picker
        // already did so.
        picker->showPopup();
        QAbstractItemView* view = picker->view();
        ASSERT_TRUE(view->isVisible());
        // The popup takes no release that comes within a double-click
        // interval of its opening.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(entry).center());
        // A choice closes the picker. Once the queued events are handled, callers must no longer
        // use the pointer they passed in, and fetch the picker from the row again.
        canvastest::flushPosted();
    }
    // The list has two levels, value types with their parameter types beneath, and both keep their
    // number under the same role. The group is therefore matched first: a parameter type's number
    // alone could also be that of a value type. Without a match the index is invalid.
    static QModelIndex typeEntry(TypesTreeComboBox& picker, int valueType, int parameterType)
    {
        const QAbstractItemModel& list = *picker.model();
        for (int g = 0; g < list.rowCount(); ++g) {
            const QModelIndex group = list.index(g, 0);
            if (group.data(TypesTreeComboBox::TypeIdRole).toInt() != valueType)
                continue;
            for (int e = 0; e < list.rowCount(group); ++e)
                if (list.index(e, 0, group).data(TypesTreeComboBox::TypeIdRole).toInt() == parameterType)
                    return list.index(e, 0, group);
        }
        return {};
    }
    static QStringList topLevelTexts(ValuesComboBox& picker)
    {
        QStringList texts;
        for (int r = 0; r < picker.itemModel()->rowCount(); ++r)
            texts.append(picker.itemModel()->item(r)->text());
        return texts;
    }
    static QStringList childTexts(QStandardItem* group)
    {
        QStringList texts;
        // A null group gives an empty list, since a picker can lack one of its groups.
        for (int r = 0; group && r < group->rowCount(); ++r)
            texts.append(group->child(r)->text());
        return texts;
    }

    static constexpr int kBoolean = 0;
};

// Follows one choice through the signal, the node, the row, the output port and the undo stack,
// which all have to agree, and then leaves the picker without a choice to show that none of them
// moves.
TEST_F(RowPickers, TheTypeRowsPickerSetsTheNodesTypeInOneUndoStepAndLeavingItChangesNothing)
{
    const NodeId get = editor->add("GetValue", QPointF(20, 300));
    auto& node = static_cast<GetValueNodeModel&>(editor->node(get));
    TypesListNodeWidgetItem* row = node.typesItem();
    ASSERT_TRUE(row);
    const int boolean = toInt(NodeParameterType::Boolean);
    const int integer = toInt(NodeParameterType::Integer);

    openRow(get, row);
    TypesTreeComboBox* picker = row->typesPicker();
    ASSERT_TRUE(picker) << "a click on the box opens the type picker";
    // What the editor holds open is the widget around the picker, not the picker itself.
    EXPECT_EQ(editor->openEditor(get), picker->parentWidget());
    EXPECT_EQ(picker->currentParameterType(), boolean) << "the picker shows the node's type";
    EXPECT_EQ(picker->size(), row->boxRect().size().toSize());
    // Compares pointers: the picker has to use the one shared model, not an equal copy of it.
    EXPECT_EQ(picker->model(), TypesTreeComboBox::sharedList(true, false)) << "the value editors' list";

    SignalRecorder<NodeParameterType, NodePortType, NodeParameterType, NodePortType> changes(
        row, &TypesListNodeWidgetItem::userTypeChanged);
    // The value type is passed along with the parameter type because the entry is looked up inside
    // its group.
    clickEntry(picker, typeEntry(*picker, toInt(NodePortType::Integer), integer));
    ASSERT_EQ(changes.count(), 1);
    // The first two arguments are the new parameter type and its port type, the last two the ones
    // they replace.
    EXPECT_EQ(changes.arg<0>(0), NodeParameterType::Integer);
    EXPECT_EQ(changes.arg<1>(0), NodePortType::Integer);
    EXPECT_EQ(changes.arg<2>(0), NodeParameterType::Boolean);
    EXPECT_EQ(changes.arg<3>(0), NodePortType::Boolean);
    EXPECT_EQ(row->typesPicker(), nullptr) << "a choice closes the picker";
    EXPECT_EQ(editor->openEditor(get), nullptr);
    EXPECT_EQ(node.parameterType(), integer);
    EXPECT_EQ(row->currentType(), integer);
    const auto registry = TypesRegistry::instance();
    // The port is asked through the graph model, the way a connection would see it, so a node that
    // changed its type without updating its output fails here.
    EXPECT_EQ(editor->model->portData(get, QtNodes::PortType::Out, 0, QtNodes::PortRole::DataType)
                  .value<QtNodes::NodeDataType>(),
              registry->nodeDataType(NodePortType::Integer));
    ASSERT_EQ(editor->stack.count(), 1);

    editor->stack.undo();
    EXPECT_EQ(node.parameterType(), boolean);
    EXPECT_EQ(row->currentType(), boolean);
    editor->stack.redo();
    // Undo and redo move the node and the row together but do not count as user choices: the
    // recorder still stands at one at the end of the test.
    EXPECT_EQ(row->currentType(), integer);

    // Opened again and left without a choice: the first click outside
    // closes the list, which the opening click opened, the second the
    // picker; nothing changed.
    openRow(get, row);
    ASSERT_TRUE(row->typesPicker());
    EXPECT_EQ(row->typesPicker()->currentParameterType(), integer);
    EXPECT_TRUE(row->typesPicker()->view()->isVisible()) << "one click opens the picker and its list";
    editor->clickAway();
    ASSERT_TRUE(row->typesPicker());
    EXPECT_FALSE(row->typesPicker()->view()->isVisible());
    editor->clickAway();
    EXPECT_EQ(row->typesPicker(), nullptr);
    EXPECT_EQ(editor->openEditor(get), nullptr);
    EXPECT_EQ(editor->stack.count(), 1);
    // Neither the undo and redo nor the picker closed without a choice reported a type.
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(RowPickers, TheValueRowsPickerListsTheSourcesAndTheNodeTakesTheChosenOne)
{
    const struct
    {
        bool parameters;
        const char* inputsGroup;
    } cases[] = {{true, "Parameters"}, {false, "Inputs"}};
    // Both rounds run in the same editor, each with its own node and context, so the undo stack is
    // compared with its count at the start of the round.
    for (const auto& c : cases) {
        TestSceneContext context;
        fillContext(context, c.parameters);
        const NodeId get = editor->add("GetValue", QPointF(c.parameters ? 20 : 320, 300));
        auto& node = static_cast<GetValueNodeModel&>(editor->node(get));
        node.attachContext(&context);
        ValuesListNodeWidgetItem* row = node.sourceItem();
        ASSERT_TRUE(row);
        const int steps = editor->stack.count();

        openRow(get, row);
        ValuesComboBox* picker = row->valuesPicker();
        ASSERT_TRUE(picker) << c.inputsGroup;
        // The constant comes first, then the variables, then the inputs under the title that the
        // context asks for.
        EXPECT_EQ(topLevelTexts(*picker), (QStringList{"<Constant>", "Variables", c.inputsGroup}));
        EXPECT_EQ(childTexts(picker->variablesGroup), row->variables());
        EXPECT_EQ(row->variables().size(), 2);
        EXPECT_EQ(childTexts(picker->inputsGroup), QStringList{"enabled"});
        EXPECT_EQ(picker->currentSource(), picker->constantItem->index()) << "the node's constant is current";
        EXPECT_EQ(picker->size(), row->boxRect().size().toSize()) << "the box's size, not the entries' width";

        // Taken from the row and not written as a fixed name, so the test does not depend on the
        // order in which the variables are listed. The picker has just been shown to use the same
        // order.
        const QString second = row->variables().at(1);
        clickEntry(picker, picker->variablesGroup->child(1)->index());
        EXPECT_EQ(row->valuesPicker(), nullptr) << c.inputsGroup;
        EXPECT_EQ(node.sourceKind(), kVariableValue);
        EXPECT_EQ(node.sourceName(), second);
        EXPECT_EQ(row->choiceText(), second);
        ASSERT_EQ(editor->stack.count(), steps + 1);

        // Only the choice of the variable is undone, so the node is back on its constant and the
        // steps below start from there.
        editor->stack.undo();
        EXPECT_EQ(node.sourceKind(), kConstantValue) << c.inputsGroup;
        EXPECT_EQ(row->currentKind(), kConstantValue);

        // The input, then back to the constant, through the popup.
        openRow(get, row);
        ASSERT_TRUE(row->valuesPicker());
        clickEntry(row->valuesPicker(), row->valuesPicker()->inputsGroup->child(0)->index());
        EXPECT_EQ(node.sourceKind(), kInputValue);
        EXPECT_EQ(node.sourceName(), QStringLiteral("enabled"));
        openRow(get, row);
        ASSERT_TRUE(row->valuesPicker());
        EXPECT_EQ(row->valuesPicker()->currentSource().data().toString(), QStringLiteral("enabled"));
        clickEntry(row->valuesPicker(), row->valuesPicker()->constantItem->index());
        EXPECT_EQ(node.sourceKind(), kConstantValue);
        // Returning to the constant also clears the name, so no "enabled" from the previous choice
        // stays behind in the node.
        EXPECT_TRUE(node.sourceName().isEmpty());
        // The context is a local of this round while the node lives on in the editor, so the node
        // has to let go of it before the round ends.
        node.detachContext();
    }
}

TEST_F(RowPickers, ThePopupOfTheNarrowBoxIsWideEnoughForItsLongestEntry)
{
    TestSceneContext context;
    fillContext(context, true);
    const QString longName = QStringLiteral("the_variable_with_a_name_longer_than_any_node");
    context.addVariable(kBoolean, longName, true);
    const NodeId get = editor->add("GetValue", QPointF(20, 300));
    auto& node = static_cast<GetValueNodeModel&>(editor->node(get));
    node.attachContext(&context);
    openRow(get, node.sourceItem());
    ValuesComboBox* picker = node.sourceItem()->valuesPicker();
    ASSERT_TRUE(picker);
    picker->showPopup();
    QStandardItem* entry = nullptr;
    // Searched for by its text, since the position of the new variable in the group is not taken
    // for granted.
    for (int r = 0; r < picker->variablesGroup->rowCount(); ++r)
        if (picker->variablesGroup->child(r)->text() == longName)
            entry = picker->variablesGroup->child(r);
    ASSERT_TRUE(entry);
    QAbstractItemView* view = picker->view();
    EXPECT_EQ(picker->width(), qRound(node.sourceItem()->boxRect().width())) << "the box keeps the row's width";
    // The popup has to outgrow the box: a list held to the box's width would cut the long name
    // off.
    EXPECT_GT(view->width(), picker->width());
    const QRect shown = view->visualRect(entry->index());
    // The left edge of the entry includes the indentation of the tree. The indentation and the
    // width the entry asks for must fit into the visible area together.
    EXPECT_LE(shown.left() + view->sizeHintForIndex(entry->index()).width(), view->viewport()->width())
        << "the long name is shown whole";
    // The list is closed first because a click outside only closes an open list; the picker itself
    // would stay open.
    picker->hidePopup();
    editor->clickAway();
    node.detachContext();
}

// Covers the row when it is restricted to variables, and the choice of an entry that is already
// current. The latter is easy to lose, as QComboBox sends no change of index when the index stays
// the same.
TEST_F(RowPickers, SetVariablesPickerOffersOnlyVariablesAndPickingTheCurrentOneClosesAndReports)
{
    TestSceneContext context;
    fillContext(context, true);
    const NodeId set = editor->add("SetVariable", QPointF(20, 300));
    auto& node = static_cast<SetVariableNodeModel&>(editor->node(set));
    node.attachContext(&context);
    ValuesListNodeWidgetItem* row = node.nameItem();
    ASSERT_TRUE(row);
    SignalRecorder<GetValueKind, QString> picks(row, &ValuesListNodeWidgetItem::userItemSelected);

    openRow(set, row);
    ValuesComboBox* picker = row->valuesPicker();
    ASSERT_TRUE(picker);
    EXPECT_EQ(topLevelTexts(*picker), QStringList{"Variables"}) << "no constant, no inputs";
    // The entries that are not offered are null pointers and not hidden rows, so code that uses
    // these members has to check them first.
    EXPECT_EQ(picker->constantItem, nullptr);
    EXPECT_EQ(picker->inputsGroup, nullptr);
    const QString first = row->variables().at(0);
    clickEntry(picker, picker->variablesGroup->child(0)->index());
    EXPECT_EQ(node.variableName(), first);
    EXPECT_EQ(editor->stack.count(), 1);
    ASSERT_EQ(picks.count(), 1);

    openRow(set, row);
    // Read again from the row: the first choice closed the picker that this pointer referred to.
    picker = row->valuesPicker();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->currentSource().data().toString(), first);
    clickEntry(picker, picker->variablesGroup->child(0)->index());
    EXPECT_EQ(row->valuesPicker(), nullptr) << "the current entry picked again closes the picker";
    EXPECT_EQ(editor->openEditor(set), nullptr);
    ASSERT_EQ(picks.count(), 2) << "and is still reported";
    // The second report carries the same kind and name as the choice already made, so a listener
    // cannot take a report as proof that something changed.
    EXPECT_EQ(picks.arg<0>(1), kVariableValue);
    EXPECT_EQ(picks.arg<1>(1), first);
    EXPECT_EQ(node.variableName(), first);
    node.detachContext();
}

TEST(InOutLabelRow, AnEmptyLeftTextReservesTheRightTextAndFive)
{
    // With no text on the left, the width is that of the right text plus 5, with nothing added for
    // the empty side.
    InOutLabelNodeWidgetItem row(QString(), QStringLiteral("count"), 22);
    EXPECT_EQ(row.fixedWidth(), bodyitems::textExtent(QStringLiteral("count")) + 5);
}

} // namespace

} // namespace pickerRowsTest

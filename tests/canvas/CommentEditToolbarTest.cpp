/*
 * Drives a comment's formatting bar on a canvas and checks it from both sides: what its controls
 * do to the text and the model, and how they and the bar's position follow the caret, the comment
 * and the view. Tests that need an open editor go through edit(), which sets the caret and syncs
 * the controls by hand, and read the result with formatAt() or from the model and the event log.
 * The colour picker is a static hook, replaced inside a test and cleared after it. Events left in
 * the queue, such as the sync after a key and the bar's deletion, take effect only once a test
 * flushes them.
 */
#include "tests/canvas/CommentFixture.h"

#include "canvas/CommentEditToolbar.h"
#include "canvas/CommentEditorTextItem.h"
#include "canvas/GraphicsView.h"

#include "tests/canvas/support/ViewSetup.h"

#include <QtGui/QTextCursor>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>

namespace commentEditToolbarTest {

using namespace QtNodes;
using commenttest::CommentCanvas;
using commenttest::flushPosted;

namespace {

// For tests where the comment's place does not matter; those about position pass their own
// rectangles.
const QRectF Frame(100, 100, 300, 200);

class CommentToolbar : public CommentCanvas
{
protected:
    // The picker is static and the tests' lambdas capture locals by reference, so one left in
    // place would refer to dead variables in the next test.
    void TearDown() override { CommentEditToolbar::setColorPicker(nullptr); }

    // Opens the body editor on the html with the caret at the position.
    CommentEditToolbar* edit(CommentId id, int caret)
    {
        // The editor has to be open first, since the cursor below is read from it. textCursor()
        // returns a copy, so the moved caret counts only after setTextCursor().
        item(id)->startTextEditing();
        QTextCursor cursor = item(id)->editor()->textCursor();
        cursor.setPosition(caret);
        item(id)->editor()->setTextCursor(cursor);
        // Synced directly, so that a test starts with controls matching the caret without waiting
        // for the event loop.
        item(id)->toolbar()->syncFromFormat();
        return item(id)->toolbar();
    }
    // Uses a cursor of its own, so the editor's caret and selection stay as they are. charFormat()
    // describes the character before the position: 8 in "alpha beta gamma" reads the "t" of
    // "beta".
    QTextCharFormat formatAt(CommentId id, int position)
    {
        QTextCursor cursor(item(id)->editor()->document());
        cursor.setPosition(position);
        return cursor.charFormat();
    }
    // Finds a menu entry by its exact text; preset colours are listed under their "#rrggbb" name.
    // Returns null when no entry matches.
    static QAction* action(QToolButton* button, const QString& text)
    {
        for (QAction* a : button->menu()->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    }
};

// With no focus policy on the bar or its controls, a click on them leaves the keyboard focus in
// the text editor.
TEST_F(CommentToolbar, ControlsNeverTakeTheFocus)
{
    const CommentId id = addComment(Frame, "T", "<p>text</p>");
    CommentEditToolbar* bar = edit(id, 1);
    EXPECT_EQ(bar->objectName(), "commentEditToolbar");
    EXPECT_EQ(bar->parentWidget(), view->viewport());
    EXPECT_EQ(bar->focusPolicy(), Qt::NoFocus);
    // The list's type is spelled out because buttons and the combo box are different pointer
    // types, which braces alone would not reduce to QWidget*.
    for (QWidget* w : std::initializer_list<QWidget*>{bar->boldButton(), bar->italicButton(),
                                                      bar->underlineButton(), bar->fontSizeCombo(),
                                                      bar->textColorButton(), bar->commentColorButton()})
        EXPECT_EQ(w->focusPolicy(), Qt::NoFocus) << w->metaObject()->className();
    EXPECT_EQ(bar->textColorButton()->objectName(), "textColorDropDown");
    EXPECT_EQ(bar->commentColorButton()->objectName(), "blockColorDropDown");
    EXPECT_EQ(bar->fontSizeCombo()->count(), 12);
    EXPECT_EQ(bar->fontSizeCombo()->itemData(5).toInt(), 14);
}

TEST_F(CommentToolbar, FormatButtonsApplyToTheWordUnderTheCaret)
{
    const struct
    {
        const char* name;
        // A pointer to the accessor lets one loop body run for each of the three buttons.
        QToolButton* (CommentEditToolbar::*button)() const;
        std::function<bool(const QTextCharFormat&)> has;
    } cases[] = {
        {"bold", &CommentEditToolbar::boldButton,
         [](const QTextCharFormat& f) { return f.fontWeight() == QFont::Bold; }},
        {"italic", &CommentEditToolbar::italicButton,
         [](const QTextCharFormat& f) { return f.fontItalic(); }},
        {"underline", &CommentEditToolbar::underlineButton,
         [](const QTextCharFormat& f) { return f.fontUnderline(); }},
    };
    for (const auto& c : cases) {
        // A new comment for each case, so formatting from the previous button cannot satisfy or
        // spoil the checks.
        const CommentId id = addComment(Frame, "T", "<p>alpha beta gamma</p>");
        CommentEditToolbar* bar = edit(id, 8); // inside "beta"
        (bar->*c.button)()->click();
        // Applying a format leaves the word selected. The second click below therefore acts on
        // that selection, and takes the format off again.
        EXPECT_EQ(item(id)->editor()->textCursor().selectedText(), "beta") << c.name;
        EXPECT_TRUE(c.has(formatAt(id, 8))) << c.name;
        EXPECT_FALSE(c.has(formatAt(id, 3))) << c.name;  // in "alpha"
        EXPECT_FALSE(c.has(formatAt(id, 13))) << c.name; // in "gamma"
        EXPECT_TRUE((bar->*c.button)()->isChecked()) << c.name;
        (bar->*c.button)()->click();
        EXPECT_FALSE(c.has(formatAt(id, 8))) << c.name;
        item(id)->closeEditor();
        model.deleteComment(id);
    }
}

TEST_F(CommentToolbar, ControlsMirrorTheCaretWithoutApplyingAnything)
{
    const CommentId id = addComment(
        Frame, "T", "<p><b>bold</b> <i>ital</i> <u>under</u> <span style=\"font-size:13pt\">odd</span></p>");
    // Positions in "bold ital under odd": the words start at 0, 5, 10 and 16, so carets 2, 7 and
    // 13 lie inside the first three, and 19 is the end of the text, after "odd".
    const struct
    {
        int caret;
        bool bold;
        bool italic;
        bool underline;
    } cases[] = {{2, true, false, false},
                 {7, false, true, false},
                 {13, false, false, true},
                 {19, false, false, false}};
    CommentEditToolbar* bar = edit(id, 2);
    // Setting a button's checked state during a sync must not count as a click. The unchanged html
    // shows that nothing was formatted, and the missing selection that no word was picked, as a
    // real click would do.
    const QString before = item(id)->editor()->toHtml();
    for (const auto& c : cases) {
        QTextCursor cursor = item(id)->editor()->textCursor();
        cursor.setPosition(c.caret);
        item(id)->editor()->setTextCursor(cursor);
        bar->syncFromFormat();
        EXPECT_EQ(bar->boldButton()->isChecked(), c.bold) << c.caret;
        EXPECT_EQ(bar->italicButton()->isChecked(), c.italic) << c.caret;
        EXPECT_EQ(bar->underlineButton()->isChecked(), c.underline) << c.caret;
    }
    EXPECT_EQ(item(id)->editor()->toHtml(), before);
    EXPECT_FALSE(item(id)->editor()->textCursor().hasSelection());
}

// 13 is not among the offered sizes, so the combo box shows no entry rather than a near one.
TEST_F(CommentToolbar, OddSizeShowsNoSelectionAndChoosingOneApplies)
{
    const CommentId id = addComment(Frame, "T", "<p><span style=\"font-size:13pt\">thirteen</span> rest</p>");
    CommentEditToolbar* bar = edit(id, 3);
    EXPECT_EQ(bar->fontSizeCombo()->currentIndex(), -1);
    const int fourteen = bar->fontSizeCombo()->findText("14");
    bar->fontSizeCombo()->setCurrentIndex(fourteen);
    // Setting the index from code does not emit activated(), which Qt reserves for a user's
    // choice, so the test emits it itself.
    emit bar->fontSizeCombo()->activated(fourteen);
    EXPECT_EQ(formatAt(id, 3).fontPointSize(), 14);
    // Position 12 is in "rest", which starts at 9. fontPointSize() gives 0 when a format sets no
    // size.
    EXPECT_EQ(formatAt(id, 12).fontPointSize(), 0); // "rest" keeps the default size
    bar->syncFromFormat();
    EXPECT_EQ(bar->fontSizeCombo()->currentText(), "14");
}

TEST_F(CommentToolbar, TextColourPresetsAndTheCustomDialog)
{
    const CommentId id = addComment(Frame, "T", "<p>alpha beta</p>");
    CommentEditToolbar* bar = edit(id, 2);
    QAction* preset = action(bar->textColorButton(), "#e66e6e");
    ASSERT_NE(preset, nullptr);
    preset->trigger();
    EXPECT_EQ(formatAt(id, 2).foreground().color(), QColor(230, 110, 110));

    QColor initial;
    // Starts with the alpha flag set, so the check below passes only if the picker was called with
    // options that lack it.
    QColorDialog::ColorDialogOptions options = QColorDialog::ShowAlphaChannel;
    QString title;
    CommentEditToolbar::setColorPicker(
        [&](const QColor& start, QWidget*, const QString& t, QColorDialog::ColorDialogOptions o) {
            initial = start;
            options = o;
            title = t;
            return QColor(1, 2, 3);
        });
    // The caret has not left "alpha", so the dialog should open on the preset just applied, 230,
    // 110, 110.
    action(bar->textColorButton(), "Custom...")->trigger();
    EXPECT_EQ(initial, QColor(230, 110, 110));
    EXPECT_EQ(title, "Text color");
    EXPECT_FALSE(options.testFlag(QColorDialog::ShowAlphaChannel));
    EXPECT_EQ(formatAt(id, 2).foreground().color(), QColor(1, 2, 3));
    EXPECT_TRUE(userLines().isEmpty()); // text formatting is reported at commit
}

// Picking the colour the comment already has reports nothing; another one reaches the model at
// once and logs a single line, old colour first, then new.
TEST_F(CommentToolbar, CommentColourPresetsReportOnlyAChange)
{
    const QList<QColor>& presets = StyleSet::commentStyle().PresetColors;
    // Both of the first two presets are indexed below.
    ASSERT_GE(presets.size(), 2);
    const CommentId id = addComment(Frame, "T", QString(), presets[0]);
    CommentEditToolbar* bar = edit(id, 0);
    action(bar->commentColorButton(), presets[0].name())->trigger();
    EXPECT_TRUE(userLines().isEmpty());
    action(bar->commentColorButton(), presets[1].name())->trigger();
    EXPECT_EQ(model.commentData(id).color, presets[1]);
    EXPECT_EQ(userLines(), QStringList{QStringLiteral("userCommentColorChanged %1 %2 %3")
                                           .arg(id)
                                           .arg(presets[0].name(), presets[1].name())});
    EXPECT_NE(item(id)->editor(), nullptr); // the edit goes on
}

// Unlike text colour, a comment's colour may be translucent: the dialog gets the alpha option, and
// the alpha of 40 goes in and that of 90 comes back intact.
TEST_F(CommentToolbar, CustomCommentColourOffersAlpha)
{
    const QColor start(10, 20, 30, 40);
    const CommentId id = addComment(Frame, "T", QString(), start);
    CommentEditToolbar* bar = edit(id, 0);
    QColor initial;
    QColorDialog::ColorDialogOptions options;
    QColor answer(200, 100, 50, 90);
    CommentEditToolbar::setColorPicker(
        [&](const QColor& s, QWidget*, const QString&, QColorDialog::ColorDialogOptions o) {
            initial = s;
            options = o;
            return answer;
        });
    action(bar->commentColorButton(), "Custom...")->trigger();
    EXPECT_EQ(initial, start);
    EXPECT_TRUE(options.testFlag(QColorDialog::ShowAlphaChannel));
    EXPECT_EQ(model.commentData(id).color, answer);
    EXPECT_EQ(log->named("userCommentColorChanged").size(), 1);

    // The lambda holds answer by reference, so the next pick returns this invalid colour. The
    // model must keep its colour and the log its single entry.
    answer = QColor(); // cancelled dialog
    action(bar->commentColorButton(), "Custom...")->trigger();
    EXPECT_EQ(model.commentData(id).color, QColor(200, 100, 50, 90));
    EXPECT_EQ(log->named("userCommentColorChanged").size(), 1);
}

// The bar's left edge lines up with the comment's and its bottom is 6 pixels above the comment's
// top. Where that would leave the viewport, it is held 2 pixels inside the edge.
TEST_F(CommentToolbar, HangsAboveTheCommentAndStaysInsideTheViewport)
{
    const struct
    {
        QRectF rect;
        bool clampX;
        bool clampY;
    } cases[] = {
        {{300, 300, 300, 200}, false, false},
        {{20, 10, 300, 200}, false, true},    // too near the top
        {{1150, 300, 300, 200}, true, false}, // beyond the right edge
    };
    for (const auto& c : cases) {
        const CommentId id = addComment(c.rect, "T");
        CommentEditToolbar* bar = edit(id, 0);
        const QPoint corner = view->mapFromScene(item(id)->sceneBoundingRect().topLeft());
        const int x = c.clampX ? view->viewport()->width() - bar->width() - 2 : corner.x();
        // A corner at y = 10 would put the bar at 10 - height - 6, above the viewport, so y
        // becomes 2 and the bar overlaps the comment.
        const int y = c.clampY ? 2 : corner.y() - bar->height() - 6;
        EXPECT_EQ(bar->pos(), QPoint(x, y)) << c.rect.x();
        item(id)->closeEditor();
        model.deleteComment(id);
    }
}

// The test never calls reposition(): the bar has to move by itself on a change of the comment's
// rectangle and on a scroll.
TEST_F(CommentToolbar, FollowsTheCommentAndTheScrolling)
{
    const CommentId id = addComment(QRectF(300, 300, 300, 200), "T");
    CommentEditToolbar* bar = edit(id, 0);
    const QPoint start = bar->pos();
    model.setCommentRect(id, QRectF(340, 320, 300, 200));
    EXPECT_EQ(bar->pos(), start + QPoint(40, 20));

    // The scene must be larger than the viewport, or the scroll bar has no range and setValue()
    // below changes nothing.
    view->setSceneRect(0, 0, 3000, 3000);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Repainted whole, the viewport does not shift its child widgets itself.
    view->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    // Read only now, as the new scene rectangle and scroll bar policy may already have shifted the
    // view. Scrolling right by 30 then moves the content, and the bar, 30 to the left.
    const QPoint before = bar->pos();
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->value() + 30);
    EXPECT_EQ(bar->pos(), before - QPoint(30, 0));
}

TEST_F(CommentToolbar, FollowsTheZoomOfACanvasView)
{
    const CommentId id = addComment(QRectF(300, 300, 300, 200), "T");
    edit(id, 0);
    GraphicsView canvasView(scene.get());
    canvastest::showPlainView(canvasView, QSize(1200, 900));
    // A scene rectangle smaller than the viewport at either zoom: no scroll
    // bar moves, so only the zoom signal can move the bar.
    canvasView.setSceneRect(0, 0, 100, 100);
    // A second bar for the same comment, tied to this view. Declared after the view, it is
    // destroyed first, so the view never deletes a child that lives on the stack.
    CommentEditToolbar bar(item(id), &canvasView);
    bar.reposition();
    const QPoint before = bar.pos();
    canvasView.setZoomPercent(150);
    const QPoint corner = canvasView.mapFromScene(item(id)->sceneBoundingRect().topLeft());
    // Makes sure the zoom really moved the comment's corner; otherwise a bar that stayed put could
    // pass the next check.
    ASSERT_NE(corner.x(), before.x());
    EXPECT_EQ(bar.pos(), QPoint(corner.x(), corner.y() - bar.height() - 6));
}

// The sync after a key is posted, not run at once, so the bold button changes only when the queue
// is flushed.
TEST_F(CommentToolbar, KeyReleaseInTheEditorSyncsTheControls)
{
    const CommentId id = addComment(Frame, "T", "<p><b>bold</b> plain</p>");
    CommentEditToolbar* bar = edit(id, 7);
    EXPECT_FALSE(bar->boldButton()->isChecked());
    // Without the focus on the editor the Home key would not move its caret.
    ASSERT_EQ(scene->focusItem(), item(id)->editor());
    key(Qt::Key_Home);                            // to the start of the line, into the bold word
    EXPECT_FALSE(bar->boldButton()->isChecked()); // posted
    flushPosted();
    EXPECT_TRUE(bar->boldButton()->isChecked());
}

} // namespace

namespace {

TEST_F(CommentToolbar, OutlivingTheCommentIsHarmless)
{
    // The bar is deleted later than its comment; scrolling meanwhile must not
    // reach the comment that is gone.
    const CommentId id = addComment(QRectF(300, 300, 300, 200), "T");
    // A QPointer turns null when the bar is destroyed, which lets the test tell "deletion pending"
    // from "deleted".
    QPointer<CommentEditToolbar> bar = edit(id, 0);
    view->setSceneRect(0, 0, 3000, 3000);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    model.deleteComment(id);
    ASSERT_FALSE(bar.isNull());
    const QPoint pos = bar->pos();
    // Both calls run while the comment is gone and the bar still exists; they must do nothing, so
    // the position stays the same.
    bar->reposition();
    bar->syncFromFormat();
    EXPECT_EQ(bar->pos(), pos);
    // Deferred deletions are delivered by asking for that event type explicitly; up to here the
    // bar had to stay alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(bar.isNull());
}

} // namespace

} // namespace commentEditToolbarTest

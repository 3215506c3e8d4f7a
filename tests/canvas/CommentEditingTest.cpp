/*
 * Drives in-place editing of a comment's title and body: opening by double click or direct call,
 * then finishing by commit, cancel, key, focus loss, click elsewhere or deletion. The outcome is
 * read from the comment item (editor, interaction, toolbar), from the model's stored data and from
 * the recorded signals. A finish caused by a key is queued, so those tests call flushPosted()
 * before they look at the result, whereas commitEditing() and cancelInteraction() take effect
 * before they return. The last test opens an editor inside a GraphicsView to check the view's side
 * of it.
 */
#include "tests/canvas/CommentFixture.h"

#include "canvas/CommentEditToolbar.h"
#include "canvas/CommentEditorTextItem.h"
#include "canvas/GraphicsView.h"

#include <QtGui/QAction>
#include <QtGui/QFocusEvent>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

namespace commentEditingTest {

using namespace QtNodes;
using commenttest::CommentCanvas;
using commenttest::flushPosted;

namespace {

using Interaction = CommentGraphicsObject::CommentInteraction;

// The header takes the top 24 units, so a scene point with y = 110 hits the header and one with y
// = 200 hits the body.
const QRectF Frame(100, 100, 300, 200);

// Adds a history of commentEditingChanged to the canvas fixture, so a test can check how often
// editing began and ended and not just the final state.
class CommentEditing : public CommentCanvas
{
protected:
    void SetUp() override
    {
        // Must come first: the base creates the scene that the connection below needs.
        CommentCanvas::SetUp();
        // Sender and receiver live in the same thread, so the lambda runs inside the emit and the
        // list is current without a flush.
        QObject::connect(scene.get(), &BasicGraphicsScene::commentEditingChanged, scene.get(),
                         [this](bool on) { editingChanges.append(on); });
    }
    // Replaces the editor's whole text as a user would by typing.
    void setEditorText(CommentId id, const QString& text)
    {
        // Works on the document directly, so no key handling is involved: a "\n" in the text
        // becomes a new line instead of acting as the Return key. An editor must be open, as its
        // pointer is used unchecked.
        QTextCursor all(item(id)->editor()->document());
        all.select(QTextCursor::Document);
        all.insertText(text);
    }
    void focusOut(CommentId id, Qt::FocusReason reason)
    {
        // The event is built by hand so that a test can choose the reason. It goes straight to the
        // editor; the scene's own focus item is not changed by it.
        QFocusEvent event(QEvent::FocusOut, reason);
        scene->sendEvent(item(id)->editor(), &event);
    }
    // The log lines of user text changes. Tests use their number to prove that a finish reported
    // once, or not at all.
    QStringList textReports() const { return log->named("userCommentTextChanged"); }

    // One entry per signal in order of arrival: true when editing begins, false when it ends.
    QList<bool> editingChanges;
};

TEST_F(CommentEditing, DoubleClickOnTheHeaderEditsTheTitle)
{
    const CommentId id = addComment(Frame, QStringLiteral("Old"));
    driver->doubleClick(QPointF(200, 110));
    CommentEditorTextItem* editor = item(id)->editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(item(id)->interaction(), Interaction::EditingTitle);
    EXPECT_EQ(editor->parentItem(), item(id));
    EXPECT_EQ(editor->toPlainText(), "Old");
    // The old title is fully selected on opening, so the first typed character replaces it. The
    // Return test relies on this when it types "New" over "Old".
    EXPECT_EQ(editor->textCursor().selectedText(), "Old");
    EXPECT_EQ(editor->textInteractionFlags(), Qt::TextEditorInteraction);
    // An open editor lifts its comment to 200, above a revealed comment (150) and an idle one (0).
    EXPECT_EQ(item(id)->zValue(), 200);
    EXPECT_EQ(scene->activeComment(), item(id));
    EXPECT_TRUE(scene->commentEditing());
    EXPECT_EQ(item(id)->toolbar(), nullptr); // the title has no toolbar
    EXPECT_EQ(scene->focusItem(), editor);
}

// The point (200, 200) lies in both comments, and in the body of the smaller one, whose header
// ends at y = 124. The area decides, so the big comment must stay without an editor.
TEST_F(CommentEditing, SceneDoubleClickEditsTheSmallestCommentsBody)
{
    const CommentId big = addComment(QRectF(50, 50, 600, 500));
    const CommentId small = addComment(QRectF(100, 100, 200, 150));
    driver->doubleClick(QPointF(200, 200));
    EXPECT_EQ(item(big)->editor(), nullptr);
    ASSERT_NE(item(small)->editor(), nullptr);
    EXPECT_EQ(item(small)->interaction(), Interaction::EditingText);
    // The editor is inset by 6 units on the left and below the 24 unit header: 24 + 6 = 30.
    EXPECT_EQ(item(small)->editor()->pos(), QPointF(6, 30));
    // Body height less the inset above and below: 150 - 24 - 2 * 6 = 114.
    EXPECT_EQ(item(small)->editor()->boundingRect().height(), 150 - 24 - 12);
    ASSERT_NE(item(small)->toolbar(), nullptr);
    EXPECT_TRUE(item(small)->toolbar()->isVisible());
    // A single entry shows that the double click opened one editor and did not close and reopen it
    // on the way.
    EXPECT_EQ(editingChanges, QList<bool>{true});
}

TEST_F(CommentEditing, SceneDoubleClickOutsideCommentsOpensNothing)
{
    const CommentId id = addComment(Frame);
    driver->doubleClick(QPointF(700, 700));
    EXPECT_EQ(item(id)->editor(), nullptr);
    EXPECT_TRUE(editingChanges.isEmpty());
}

// Line breaks become spaces and outer blanks are cut before the title is compared with the old
// one. "  Old " therefore counts as unchanged and leaves the model untouched.
TEST_F(CommentEditing, TitleIsStoredOnOneTrimmedLine)
{
    const struct
    {
        QString typed;
        QString stored;
        bool reported;
    } cases[] = {
        {"  New title  ", "New title", true},
        {"first\nsecond\nthird", "first second third", true},
        {"Old", "Old", false},
        {"  Old ", "Old", false},
    };
    for (const auto& c : cases) {
        // A fresh comment per case, so that the old title is "Old" whatever the case before it
        // stored.
        const CommentId id = addComment(Frame, QStringLiteral("Old"), QStringLiteral("<p>x</p>"));
        item(id)->startTitleEditing();
        setEditorText(id, c.typed);
        // Drops what creating, opening and typing logged; the comparison below then covers the
        // commit alone.
        log->clear();
        item(id)->commitEditing();
        EXPECT_EQ(item(id)->editor(), nullptr);
        EXPECT_EQ(model.commentData(id).title, c.stored) << c.typed.toStdString();
        // Committing the title must leave the body string exactly as it was.
        EXPECT_EQ(model.commentData(id).html, QStringLiteral("<p>x</p>"));
        if (c.reported) {
            // The order matters: the model is updated first, then the user change is reported with
            // old title, old body, new title and new body.
            EXPECT_EQ(log->lines,
                      (QStringList{QStringLiteral("commentUpdated %1").arg(id),
                                   QStringLiteral("userCommentTextChanged %1 Old <p>x</p> %2 <p>x</p>")
                                       .arg(id)
                                       .arg(c.stored)}));
        } else {
            // The entire log is empty, so an unchanged title causes no model update either, not
            // just no user report.
            EXPECT_TRUE(log->lines.isEmpty()) << c.typed.toStdString();
        }
        // Removes the comment so that the next one does not lie on top of it.
        model.deleteComment(id);
    }
}

// Text made of blanks and line breaks is stored as an empty string. That is a reported change if
// there was a body before ("<p>old</p>"), but not if the body was empty already.
TEST_F(CommentEditing, BodyTextIsStoredAsHtmlAndBlankTextAsEmpty)
{
    const struct
    {
        QString startHtml;
        QString typed;
        bool emptyStored;
        bool reported;
    } cases[] = {
        {QString(), "hello", false, true},
        {QStringLiteral("<p>old</p>"), "   \n  ", true, true},
        {QString(), "  ", true, false},
    };
    for (const auto& c : cases) {
        const CommentId id = addComment(Frame, QStringLiteral("T"), c.startHtml);
        item(id)->startTextEditing();
        setEditorText(id, c.typed);
        log->clear();
        item(id)->commitEditing();
        const QString html = model.commentData(id).html;
        EXPECT_EQ(html.isEmpty(), c.emptyStored) << c.typed.toStdString();
        if (!c.emptyStored) {
            // The stored HTML carries markup added by Qt, so it is read back through a document
            // and compared as plain text.
            QTextDocument stored;
            stored.setHtml(html);
            EXPECT_EQ(stored.toPlainText(), c.typed);
        }
        EXPECT_EQ(textReports().size(), c.reported ? 1 : 0) << c.typed.toStdString();
        EXPECT_EQ(model.commentData(id).title, "T");
        model.deleteComment(id);
    }
}

// Qt writes rich text back in a longer form than it was given, so storing the editor's HTML
// without need would alter the string. Comparing the whole CommentData catches that for the body
// as well as for the title.
TEST_F(CommentEditing, OpeningAndClosingUntouchedChangesNothing)
{
    const CommentId id = addComment(Frame, QStringLiteral("T"), QStringLiteral("<p><b>rich</b> text</p>"));
    const CommentData before = model.commentData(id);
    for (bool title : {true, false}) {
        if (title)
            item(id)->startTitleEditing();
        else
            item(id)->startTextEditing();
        log->clear();
        item(id)->commitEditing();
        EXPECT_TRUE(log->lines.isEmpty()) << title;
        EXPECT_EQ(model.commentData(id), before);
    }
    // One open and one close per round; an untouched edit is still announced to listeners.
    EXPECT_EQ(editingChanges, (QList<bool>{true, false, true, false}));
}

TEST_F(CommentEditing, ReturnCommitsTheTitleButBreaksALineInTheBody)
{
    const CommentId id = addComment(Frame, QStringLiteral("Old"));
    driver->doubleClick(QPointF(200, 110));
    // key() and type() reach whatever item has the scene's focus, so the typing below is
    // meaningless unless the editor has it.
    ASSERT_EQ(scene->focusItem(), item(id)->editor());
    type("New");
    key(Qt::Key_Return);
    ASSERT_NE(item(id)->editor(), nullptr); // the commit is queued
    flushPosted();
    EXPECT_EQ(item(id)->editor(), nullptr);
    EXPECT_EQ(model.commentData(id).title, "New");
    EXPECT_EQ(textReports().size(), 1);

    item(id)->startTextEditing();
    ASSERT_EQ(scene->focusItem(), item(id)->editor());
    type("a");
    key(Qt::Key_Return);
    type("b");
    // Gives a wrongly queued commit the chance to run; the body editor must still be open
    // afterwards.
    flushPosted();
    ASSERT_NE(item(id)->editor(), nullptr);
    EXPECT_EQ(item(id)->editor()->toPlainText(), QStringLiteral("a\nb"));
    item(id)->commitEditing();
    QTextDocument stored;
    stored.setHtml(model.commentData(id).html);
    EXPECT_EQ(stored.toPlainText(), QStringLiteral("a\nb"));
}

// Escape closes through a queued call, so the editor still exists when the second Escape arrives.
// The single false in editingChanges shows that two key presses led to one close.
TEST_F(CommentEditing, DoubleEscapeClosesOnceAndDiscards)
{
    const CommentId id = addComment(Frame, QStringLiteral("Old"));
    item(id)->startTitleEditing();
    setEditorText(id, QStringLiteral("Changed"));
    key(Qt::Key_Escape);
    key(Qt::Key_Escape);
    ASSERT_NE(item(id)->editor(), nullptr);
    flushPosted();
    EXPECT_EQ(item(id)->editor(), nullptr);
    EXPECT_EQ(model.commentData(id).title, "Old");
    EXPECT_TRUE(textReports().isEmpty());
    EXPECT_EQ(editingChanges, (QList<bool>{true, false}));
    // The lift to 200 is undone together with the edit.
    EXPECT_EQ(item(id)->zValue(), 0);
    EXPECT_EQ(scene->activeComment(), nullptr);
}

TEST_F(CommentEditing, SecondEscapePostsNoSecondClose)
{
    // Between the two Escapes a reopening is queued: a second posted close
    // would shut the reopened editor.
    const CommentId id = addComment(Frame, QStringLiteral("Old"));
    item(id)->startTitleEditing();
    key(Qt::Key_Escape);
    CommentGraphicsObject* comment = item(id);
    // Queued behind the first close. On the flush the title editor closes, then the body editor
    // opens; a further close would come third and leave no editor.
    QMetaObject::invokeMethod(
        comment, [comment] { comment->startTextEditing(); }, Qt::QueuedConnection);
    key(Qt::Key_Escape);
    flushPosted();
    ASSERT_NE(item(id)->editor(), nullptr);
    EXPECT_EQ(item(id)->interaction(), Interaction::EditingText);
}

// Three finishes arrive before the queue runs. Escape came first and discards; if Return or the
// focus loss still counted, "Changed" would be stored.
TEST_F(CommentEditing, EscapeThenReturnRunsOnlyTheFirstFinish)
{
    const CommentId id = addComment(Frame, QStringLiteral("Old"));
    item(id)->startTitleEditing();
    setEditorText(id, QStringLiteral("Changed"));
    key(Qt::Key_Escape);
    key(Qt::Key_Return);
    focusOut(id, Qt::MouseFocusReason);
    flushPosted();
    EXPECT_EQ(model.commentData(id).title, "Old");
    EXPECT_TRUE(textReports().isEmpty());
}

// Losing focus to another window or to a popup keeps the edit open and unsaved, so the model still
// holds "Old" and the editor stays.
TEST_F(CommentEditing, FocusLossCommitsUnlessToAnotherWindowOrAPopup)
{
    const struct
    {
        Qt::FocusReason reason;
        bool commits;
    } cases[] = {
        {Qt::MouseFocusReason, true},         {Qt::TabFocusReason, true},    {Qt::OtherFocusReason, true},
        {Qt::ActiveWindowFocusReason, false}, {Qt::PopupFocusReason, false},
    };
    for (const auto& c : cases) {
        const CommentId id = addComment(Frame, QStringLiteral("Old"));
        item(id)->startTitleEditing();
        setEditorText(id, QStringLiteral("New"));
        focusOut(id, c.reason);
        flushPosted();
        EXPECT_EQ(item(id)->editor() == nullptr, c.commits) << c.reason;
        EXPECT_EQ(model.commentData(id).title, c.commits ? "New" : "Old") << c.reason;
        // Needed for the two cases that leave the editor open; for the others the editor is
        // already gone and the call has nothing to close.
        item(id)->closeEditor();
        model.deleteComment(id);
    }
}

TEST_F(CommentEditing, ClickingElsewhereInTheSceneCommits)
{
    const CommentId id = addComment(Frame, QStringLiteral("Old"));
    driver->doubleClick(QPointF(200, 110));
    ASSERT_EQ(scene->focusItem(), item(id)->editor());
    type("New");
    // A real press on empty scene makes the scene take the focus from the editor, which leads to
    // the commit.
    driver->click(QPointF(800, 700)); // empty scene
    flushPosted();
    EXPECT_EQ(item(id)->editor(), nullptr);
    EXPECT_EQ(model.commentData(id).title, "New");
    EXPECT_EQ(textReports().size(), 1);
}

// One comment holds one editor at a time. Starting the other edit commits the open text before the
// new editor appears, without any flush, so neither "Title" nor "Body" is lost.
TEST_F(CommentEditing, SwitchingEditorsCommitsTheOpenOneFirst)
{
    const CommentId id = addComment(Frame, QStringLiteral("Old"));
    item(id)->startTitleEditing();
    setEditorText(id, QStringLiteral("Title"));
    item(id)->startTextEditing();
    EXPECT_EQ(model.commentData(id).title, "Title");
    EXPECT_EQ(item(id)->interaction(), Interaction::EditingText);
    setEditorText(id, QStringLiteral("Body"));
    item(id)->startTitleEditing();
    EXPECT_EQ(item(id)->interaction(), Interaction::EditingTitle);
    QTextDocument stored;
    stored.setHtml(model.commentData(id).html);
    EXPECT_EQ(stored.toPlainText(), "Body");
    EXPECT_EQ(textReports().size(), 2);
    // Each switch releases the scene's active comment and takes it again.
    EXPECT_EQ(editingChanges, (QList<bool>{true, false, true, false, true}));
}

// A header press during a body edit does two things in order: it commits the text, then begins the
// move. Both are visible before the event queue runs.
TEST_F(CommentEditing, PressOnTheHeaderCommitsAndStartsAMove)
{
    const CommentId id = addComment(Frame, QStringLiteral("Old"));
    item(id)->startTextEditing();
    setEditorText(id, QStringLiteral("Body"));
    driver->press(QPointF(150, 110));
    EXPECT_EQ(item(id)->editor(), nullptr);
    EXPECT_EQ(textReports().size(), 1);
    EXPECT_EQ(item(id)->interaction(), Interaction::Moving);
    driver->move(QPointF(190, 110));
    driver->release(QPointF(190, 110));
    EXPECT_EQ(rectOf(id), Frame.translated(40, 0));
    // The focus loss of the deleted editor posted nothing that runs twice.
    flushPosted();
    EXPECT_EQ(textReports().size(), 1);
}

TEST_F(CommentEditing, ClearSelectionShortcutDiscardsTheEdit)
{
    const CommentId id = addComment(Frame, QStringLiteral("Old"));
    item(id)->startTextEditing();
    setEditorText(id, QStringLiteral("Body"));
    // A guarded pointer, because the toolbar outlives the cancel for a while and its end has to be
    // observed.
    QPointer<CommentEditToolbar> toolbar = item(id)->toolbar();
    ASSERT_FALSE(toolbar.isNull());
    item(id)->cancelInteraction();
    EXPECT_EQ(item(id)->editor(), nullptr);
    EXPECT_TRUE(model.commentData(id).html.isEmpty());
    EXPECT_TRUE(textReports().isEmpty());
    EXPECT_EQ(item(id)->toolbar(), nullptr);
    flushPosted();
    // Qt holds back deferred deletions when posted events are sent outside an event loop, unless
    // they are requested by type as here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(toolbar.isNull()); // deleted later
}

// Both ways to commit must tolerate a comment with no editor, the queued one also when it finally
// runs.
TEST_F(CommentEditing, CommitWithoutEditorDoesNothing)
{
    const CommentId id = addComment(Frame, QStringLiteral("Old"));
    log->clear();
    item(id)->commitEditing();
    item(id)->scheduleCommit();
    flushPosted();
    EXPECT_TRUE(log->lines.isEmpty());
    EXPECT_EQ(item(id)->interaction(), Interaction::Idle);
}

TEST_F(CommentEditing, CommentDeletedWhileEditingLeavesNoActiveComment)
{
    const CommentId id = addComment(Frame, QStringLiteral("Old"));
    item(id)->startTextEditing();
    // Leaves a commit waiting in the queue when its comment is deleted. Qt drops the posted events
    // of a destroyed object, so the flush below has no dead receiver.
    item(id)->scheduleCommit();
    model.deleteComment(id);
    EXPECT_EQ(scene->activeComment(), nullptr);
    EXPECT_FALSE(scene->commentEditing());
    flushPosted(); // the queued commit went with the item
    EXPECT_TRUE(textReports().isEmpty());
}

} // namespace

namespace {

// Editing inside the canvas view: the body opens on a double click, the
// toolbar hangs in the view's viewport and deleting is off while editing.
TEST(CommentEditingInCanvasView, BodyDoubleClickOpensEditorAndToolbar)
{
    // A plain test instead of the fixture, whose view is a bare QGraphicsView without a delete
    // action. Model, scene and view are declared in this order so that they are destroyed in
    // reverse.
    canvastest::TestGraphModel model;
    BasicGraphicsScene scene(model);
    GraphicsView view(&scene);
    canvastest::showPlainView(view, QSize(1000, 800));
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&scene, &activate);
    const CommentId id = model.addComment(CommentData{QRectF(100, 100, 300, 200), QColor(), "T", QString()});
    CommentGraphicsObject* comment = scene.commentGraphicsObject(id);
    canvastest::ViewDriver driver(view);
    driver.doubleClick(QPointF(250, 200));
    ASSERT_NE(comment->editor(), nullptr);
    EXPECT_EQ(comment->interaction(), CommentGraphicsObject::CommentInteraction::EditingText);
    ASSERT_NE(comment->toolbar(), nullptr);
    EXPECT_EQ(comment->toolbar()->parentWidget(), view.viewport());
    EXPECT_FALSE(view.deleteSelectionAction()->isEnabled());
    comment->commitEditing();
    // The action comes back as soon as the commit returns; no flush is needed in between. The
    // comment is not deleted and the view keeps its selection action usable.
    EXPECT_TRUE(view.deleteSelectionAction()->isEnabled());
}

} // namespace

} // namespace commentEditingTest

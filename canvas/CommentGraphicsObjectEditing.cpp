// In-place editing of a comment's title and body: the editor item, the filter
// of its keys and focus, and the commit to the model.

#include "canvas/AbstractGraphModel.h"
#include "canvas/BasicGraphicsScene.h"
#include "canvas/CommentEditToolbar.h"
#include "canvas/CommentEditorTextItem.h"
#include "canvas/CommentGraphicsObject.h"
#include "canvas/CommentPreviewItem.h"
#include "canvas/StyleSet.h"

#include <QtGui/QFocusEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QTextCursor>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsView>

#include <algorithm>

namespace QtNodes {

void CommentGraphicsObject::startTitleEditing()
{
    startEditing(true);
}

void CommentGraphicsObject::startTextEditing()
{
    startEditing(false);
}

// Switching from one field to the other commits the first edit before anything here is set up, and
// a repeated call for the field already being edited changes nothing, so the typed text and cursor
// survive it.
void CommentGraphicsObject::startEditing(bool title)
{
    const CommentInteraction wanted =
        title ? CommentInteraction::EditingTitle : CommentInteraction::EditingText;
    const CommentInteraction other =
        title ? CommentInteraction::EditingText : CommentInteraction::EditingTitle;
    if (m_interaction == wanted)
        return;
    if (m_interaction == other)
        commitEditing();

    m_previewTimer.stop();
    deletePreview();
    m_revealed = false;

    const CommentStyle& style = StyleSet::commentStyle();
    m_editor = new CommentEditorTextItem(this);
    m_editor->setCursor(Qt::IBeamCursor);
    m_editor->document()->setDocumentMargin(2);
    if (title) {
        QFont font = QApplication::font();
        font.setWeight(QFont::Bold);
        m_editor->setFont(font);
        m_editor->setDefaultTextColor(style.TitleColor);
        m_editor->setPlainText(m_title);
        // Leaves 16 units of room beside the text but never goes below 20: a header 120 wide gives
        // 104, one 30 wide gives 20 instead of 14.
        m_editor->setTextWidth(std::max(headerRect().width() - 16, 20.0));
        // Both start values are kept although one field is edited, since the commit compares and
        // reports title and body together.
        m_editStartTitle = m_title;
        m_editStartHtml = m_html;
        // Centres the editor in the header: a header of 24 and an editor of 20 give y = 2. An
        // editor taller than the header starts at 0 rather than above it.
        const double y = std::max((headerRect().height() - m_editor->boundingRect().height()) / 2, 0.0);
        m_editor->setPos(6, y);
        // The whole title starts out selected, so typing replaces it.
        QTextCursor all(m_editor->document());
        all.select(QTextCursor::Document);
        m_editor->setTextCursor(all);
    } else {
        // The fonts come before the HTML is loaded and exported. Qt writes the document's default
        // font into toHtml(), so changing it after the export below would make an untouched body
        // look edited.
        m_editor->document()->setDefaultFont(QApplication::font());
        m_editor->setFont(QApplication::font());
        m_editor->setDefaultTextColor(style.TextColor);
        if (m_html.isEmpty())
            m_editor->setPlainText(QString());
        else
            m_editor->setHtml(m_html);
        m_editor->setTextWidth(std::max(bodyRect().width() - 16, 20.0));
        m_editStartTitle = m_title;
        // The editor's own export, so that an untouched text compares equal
        // at commit time.
        m_editStartHtml = m_html.isEmpty() ? QString() : m_editor->toHtml();
        m_editor->setPos(bodyRect().topLeft() + QPointF(6, 6));
        m_editor->setMinimumHeight(bodyRect().height() - 12);
    }
    // A text item takes keyboard focus only once it is editable, so this has to come before
    // setFocus(). The event filter needs the editor and this comment in the same scene, which the
    // parent link ensures once the comment itself is in one.
    m_editor->setTextInteractionFlags(Qt::TextEditorInteraction);
    m_editor->installSceneEventFilter(this);
    m_finishQueued = false;
    setZValue(EditedCommentZ);

    if (m_interaction != wanted) {
        m_interaction = wanted;
        m_scene.setActiveComment(this, true);
    }
    if (!title)
        showEditToolbar();
    m_editor->setFocus(Qt::OtherFocusReason);
    update();
}

// Without a view there is nothing to hold the toolbar, and the body is then edited without one;
// code that uses m_toolbar therefore checks it first. Format and position are brought up to date
// before show(), so that an old state does not flash up.
void CommentGraphicsObject::showEditToolbar()
{
    if (!scene() || scene()->views().isEmpty())
        return;
    QGraphicsView* view = scene()->views().first();
    if (!m_toolbar)
        m_toolbar = new CommentEditToolbar(this, view);
    m_toolbar->syncFromFormat();
    m_toolbar->reposition();
    m_toolbar->show();
    m_toolbar->raise();
}

// Null while a title is edited, when the scene has no view, and after the editor has closed.
CommentEditToolbar* CommentGraphicsObject::toolbar() const
{
    return m_toolbar.data();
}

// With a selection this is the format at the cursor's moving end, not a blend over the selected
// text. With no editor open it is an empty format.
QTextCharFormat CommentGraphicsObject::currentCharFormat() const
{
    if (!m_editor)
        return QTextCharFormat();
    return m_editor->textCursor().charFormat();
}

// Sees the editor's events before the editor does; returning true keeps an event from it. Nothing
// here closes the editor directly, because closing deletes the item whose event is still being
// delivered, so each close is queued to the event loop.
bool CommentGraphicsObject::sceneEventFilter(QGraphicsItem* watched, QEvent* event)
{
    if (!m_editor || watched != m_editor)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            // A second Escape before the first has run must not close twice.
            if (m_finishQueued)
                return true;
            m_finishQueued = true;
            // Escape goes to closeEditor() and not commitEditing(), so the typed text is dropped.
            // While this call waits, m_finishQueued also stops a focus loss from queueing a commit
            // of that text.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_finishQueued = false;
                    closeEditor();
                },
                Qt::QueuedConnection);
            return true;
        }
        // Return ends a title edit, as a title is one line. In a body it falls through to the
        // editor and starts a new line.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
            m_interaction == CommentInteraction::EditingTitle) {
            scheduleCommit();
            return true;
        }
        return false;
    }
    // Queued so that the toolbar reads the cursor after the editor has handled the release, not
    // before.
    case QEvent::KeyRelease:
    case QEvent::GraphicsSceneMouseRelease:
        if (m_interaction == CommentInteraction::EditingText && m_toolbar) {
            QPointer<CommentEditToolbar> toolbar = m_toolbar;
            QMetaObject::invokeMethod(
                toolbar.data(),
                [toolbar] {
                    if (toolbar)
                        toolbar->syncFromFormat();
                },
                Qt::QueuedConnection);
        }
        return false;
    case QEvent::FocusOut: {
        // Focus lost to another window, a menu or a modal colour dialog keeps
        // the editor open.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            scheduleCommit();
        return false;
    }
    default:
        return false;
    }
}

// Several events can ask for the same commit, such as Return followed by the loss of focus; the
// flag lets the first through and drops the others until it has run.
void CommentGraphicsObject::scheduleCommit()
{
    if (m_finishQueued)
        return;
    m_finishQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_finishQueued = false;
            commitEditing();
        },
        Qt::QueuedConnection);
}

// Stores the edit and closes the editor. The field that was not edited keeps its start value, so
// it never counts as changed.
void CommentGraphicsObject::commitEditing()
{
    if (!m_editor)
        return;
    QString newTitle = m_editStartTitle;
    QString newHtml = m_editStartHtml;
    if (m_interaction == CommentInteraction::EditingTitle) {
        // Pasted line breaks become spaces to keep the title on one line: " Load\nstep " is stored
        // as "Load step".
        newTitle = m_editor->toPlainText().replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed();
    } else if (m_interaction == CommentInteraction::EditingText) {
        // A body of nothing but white space is stored as an empty string, not as an HTML shell, so
        // isEmpty() stays a valid test for a comment without text.
        newHtml = m_editor->toPlainText().trimmed().isEmpty() ? QString() : m_editor->toHtml();
    }
    const QString oldTitle = m_editStartTitle;
    const QString oldHtml = m_editStartHtml;
    // The text must have been read by now, as this deletes the editor. Closing first also means
    // that the model calls below run with the comment already idle.
    closeEditor();
    if (newTitle == oldTitle && newHtml == oldHtml)
        return;
    model().setCommentText(m_commentId, newTitle, newHtml);
    model().notifyUserCommentTextChanged(m_commentId, oldTitle, oldHtml, newTitle, newHtml);
}

// Ends the edit without storing anything; commitEditing() calls it after taking the text. It copes
// with a missing editor or toolbar.
void CommentGraphicsObject::closeEditor()
{
    if (m_editor) {
        m_editor->removeSceneEventFilter(this);
        // The editor is a child item: deleting it also takes it off the scene.
        CommentEditorTextItem* editor = m_editor;
        // Cleared before the delete, so that any event the deletion sets off finds no editor in
        // sceneEventFilter() or commitEditing().
        m_editor = nullptr;
        delete editor;
    }
    if (m_toolbar) {
        m_toolbar->hide();
        // Deleted later, so a close that starts in one of the toolbar's own handlers does not
        // destroy it in mid-call.
        m_toolbar->deleteLater();
        m_toolbar = nullptr;
    }
    m_finishQueued = false;
    if (m_interaction == CommentInteraction::EditingTitle ||
        m_interaction == CommentInteraction::EditingText) {
        setZValue(CommentZ);
        // Set before the scene is told, so that a call back into closeEditor() from there skips
        // this block.
        m_interaction = CommentInteraction::Idle;
        m_scene.releaseActiveComment(this);
    }
    update();
}

} // namespace QtNodes

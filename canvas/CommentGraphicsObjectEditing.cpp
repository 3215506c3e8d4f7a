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

void CommentGraphicsObject::startEditing(bool title)
{
    const CommentInteraction wanted =
        title ? CommentInteraction::EditingTitle : CommentInteraction::EditingText;
    const CommentInteraction other =
        title ? CommentInteraction::EditingText : CommentInteraction::EditingTitle;
    if (_interaction == wanted)
        return;
    if (_interaction == other)
        commitEditing();

    _previewTimer.stop();
    deletePreview();
    _revealed = false;

    const CommentStyle& style = StyleSet::commentStyle();
    _editor = new CommentEditorTextItem(this);
    _editor->setCursor(Qt::IBeamCursor);
    _editor->document()->setDocumentMargin(2);
    if (title) {
        QFont font = QApplication::font();
        font.setWeight(QFont::Bold);
        _editor->setFont(font);
        _editor->setDefaultTextColor(style.TitleColor);
        _editor->setPlainText(_title);
        _editor->setTextWidth(std::max(headerRect().width() - 16, 20.0));
        _editStartTitle = _title;
        _editStartHtml = _html;
        const double y = std::max((headerRect().height() - _editor->boundingRect().height()) / 2, 0.0);
        _editor->setPos(6, y);
        QTextCursor all(_editor->document());
        all.select(QTextCursor::Document);
        _editor->setTextCursor(all);
    } else {
        _editor->document()->setDefaultFont(QApplication::font());
        _editor->setFont(QApplication::font());
        _editor->setDefaultTextColor(style.TextColor);
        if (_html.isEmpty())
            _editor->setPlainText(QString());
        else
            _editor->setHtml(_html);
        _editor->setTextWidth(std::max(bodyRect().width() - 16, 20.0));
        _editStartTitle = _title;
        // The editor's own export, so that an untouched text compares equal
        // at commit time.
        _editStartHtml = _html.isEmpty() ? QString() : _editor->toHtml();
        _editor->setPos(bodyRect().topLeft() + QPointF(6, 6));
        _editor->setMinimumHeight(bodyRect().height() - 12);
    }
    _editor->setTextInteractionFlags(Qt::TextEditorInteraction);
    _editor->installSceneEventFilter(this);
    _finishQueued = false;
    setZValue(EditedCommentZ);

    if (_interaction != wanted) {
        _interaction = wanted;
        _scene.setActiveComment(this, true);
    }
    if (!title)
        showEditToolbar();
    _editor->setFocus(Qt::OtherFocusReason);
    update();
}

void CommentGraphicsObject::showEditToolbar()
{
    if (!scene() || scene()->views().isEmpty())
        return;
    QGraphicsView* view = scene()->views().first();
    if (!_toolbar)
        _toolbar = new CommentEditToolbar(this, view);
    _toolbar->syncFromFormat();
    _toolbar->reposition();
    _toolbar->show();
    _toolbar->raise();
}

CommentEditToolbar* CommentGraphicsObject::toolbar() const
{
    return _toolbar.data();
}

QTextCharFormat CommentGraphicsObject::currentCharFormat() const
{
    if (!_editor)
        return QTextCharFormat();
    return _editor->textCursor().charFormat();
}

bool CommentGraphicsObject::sceneEventFilter(QGraphicsItem* watched, QEvent* event)
{
    if (!_editor || watched != _editor)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            // A second Escape before the first has run must not close twice.
            if (_finishQueued)
                return true;
            _finishQueued = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    _finishQueued = false;
                    closeEditor();
                },
                Qt::QueuedConnection);
            return true;
        }
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
            _interaction == CommentInteraction::EditingTitle) {
            scheduleCommit();
            return true;
        }
        return false;
    }
    case QEvent::KeyRelease:
    case QEvent::GraphicsSceneMouseRelease:
        if (_interaction == CommentInteraction::EditingText && _toolbar) {
            QPointer<CommentEditToolbar> toolbar = _toolbar;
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

void CommentGraphicsObject::scheduleCommit()
{
    if (_finishQueued)
        return;
    _finishQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            _finishQueued = false;
            commitEditing();
        },
        Qt::QueuedConnection);
}

void CommentGraphicsObject::commitEditing()
{
    if (!_editor)
        return;
    QString newTitle = _editStartTitle;
    QString newHtml = _editStartHtml;
    if (_interaction == CommentInteraction::EditingTitle) {
        newTitle = _editor->toPlainText().replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed();
    } else if (_interaction == CommentInteraction::EditingText) {
        newHtml = _editor->toPlainText().trimmed().isEmpty() ? QString() : _editor->toHtml();
    }
    const QString oldTitle = _editStartTitle;
    const QString oldHtml = _editStartHtml;
    closeEditor();
    if (newTitle == oldTitle && newHtml == oldHtml)
        return;
    model().setCommentText(_commentId, newTitle, newHtml);
    model().notifyUserCommentTextChanged(_commentId, oldTitle, oldHtml, newTitle, newHtml);
}

void CommentGraphicsObject::closeEditor()
{
    if (_editor) {
        _editor->removeSceneEventFilter(this);
        // The editor is a child item: deleting it also takes it off the scene.
        CommentEditorTextItem* editor = _editor;
        _editor = nullptr;
        delete editor;
    }
    if (_toolbar) {
        _toolbar->hide();
        _toolbar->deleteLater();
        _toolbar = nullptr;
    }
    _finishQueued = false;
    if (_interaction == CommentInteraction::EditingTitle || _interaction == CommentInteraction::EditingText) {
        setZValue(CommentZ);
        _interaction = CommentInteraction::Idle;
        _scene.releaseActiveComment(this);
    }
    update();
}

} // namespace QtNodes

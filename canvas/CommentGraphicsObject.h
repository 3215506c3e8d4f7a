#pragma once

#include "canvas/Definitions.h"
#include "canvas/GraphicsItemTypes.h"

#include <QtCore/QPointer>
#include <QtCore/QRectF>
#include <QtCore/QTimer>
#include <QtGui/QColor>
#include <QtGui/QTextCharFormat>
#include <QtGui/QTextDocument>
#include <QtWidgets/QGraphicsObject>

#include <memory>

namespace QtNodes {

class AbstractGraphModel;
class BasicGraphicsScene;
class CommentEditToolbar;
class CommentEditorTextItem;
class CommentPreviewItem;

// Stacking of a comment: above nothing normally, above the nodes while revealed
// by the view, above everything while edited; its hover preview above that.
constexpr qreal RevealedCommentZ = 150;
constexpr qreal EditedCommentZ = 200;
constexpr qreal CommentPreviewZ = 250;

// The item of one comment: a coloured, titled frame with a rich-text body laid
// over the graph at the rectangle the model stores. It moves by its header,
// resizes by eight grips, offers a delete and a menu button in its header,
// previews clipped content on hover and edits its title and body in place.
// Every change goes to the model at once; the end of a gesture is reported
// through the model's user-change hooks.
class CommentGraphicsObject : public QGraphicsObject
{
    Q_OBJECT

public:
    enum class CommentInteraction
    {
        Idle = 0,
        Moving = 1,
        Resizing = 2,
        EditingTitle = 3,
        EditingText = 4,
    };

    CommentGraphicsObject(BasicGraphicsScene& scene, CommentId commentId);
    ~CommentGraphicsObject() override;

    int type() const override { return CommentItemType; }
    CommentId commentId() const { return _commentId; }
    BasicGraphicsScene* graphicsScene() const { return &_scene; }

    // Copies the model's data of the comment and follows its rectangle.
    void updateFromModel();

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // --- geometry (item coordinates) -------------------------------------------
    QRectF headerRect() const;
    QRectF bodyRect() const;
    QRectF gripRect(int grip) const;
    int gripAt(QPointF point) const;
    QRectF headerButtonRect(int button) const;
    int headerButtonAt(QPointF point) const;
    static Qt::CursorShape gripCursor(int grip);

    // --- state ------------------------------------------------------------------
    CommentInteraction interaction() const { return _interaction; }
    int activeGrip() const { return _activeGrip; }
    bool isRevealed() const { return _revealed; }
    bool headerHovered() const { return _headerHovered; }
    int hoveredButton() const { return _hoveredButton; }
    const QTimer& previewTimer() const { return _previewTimer; }
    CommentPreviewItem* preview() const { return _preview.get(); }
    CommentEditToolbar* toolbar() const;
    QRectF cachedRect() const { return _rect; }
    QColor cachedColor() const { return _color; }

    // --- in-place editing ---------------------------------------------------------
    void startTitleEditing();
    void startTextEditing();
    // Reads the editor, closes it and stores a changed title or body.
    void commitEditing();
    // Closes the editor without storing anything.
    void closeEditor();
    // Posts one commitEditing to the event queue.
    void scheduleCommit();
    CommentEditorTextItem* editor() const { return _editor; }
    // The character format at the editor's cursor; empty without an editor.
    QTextCharFormat currentCharFormat() const;

    // Ends a move or resize with the rectangle restored, or discards an edit.
    void cancelInteraction();
    void setRevealed(bool revealed);
    // Stores a new colour and reports it when it differs from the current one.
    void applyColor(const QColor& color);

public Q_SLOTS:
    // The preview timer's slot: shows the preview when title or body is clipped.
    void showPreview();

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    bool sceneEventFilter(QGraphicsItem* watched, QEvent* event) override;

private:
    AbstractGraphModel& model() const;
    void setPreviewArmed(bool armed);
    void deletePreview();
    void restoreDrag();
    void postDeletion();
    void postContextMenu(QPoint screenPos);
    void startEditing(bool title);
    void showEditToolbar();
    bool hasBodyText() const;
    void paintButtons(QPainter* painter) const;
    void paintBody(QPainter* painter, double lod) const;

    BasicGraphicsScene& _scene;
    CommentId _commentId;
    QRectF _rect;
    QColor _color;
    QString _title;
    QString _html;
    QTextDocument _document;
    QString _documentHtml;
    CommentInteraction _interaction = CommentInteraction::Idle;
    int _activeGrip = -1;
    QRectF _startRect;
    QPointF _pressScenePos;
    bool _dragCancelled = false;
    bool _syncing = false;
    bool _previewArmed = false;
    bool _revealed = false;
    bool _headerHovered = false;
    int _hoveredButton = -1;
    int _pressedButton = -1;
    QTimer _previewTimer;
    std::unique_ptr<CommentPreviewItem> _preview;
    CommentEditorTextItem* _editor = nullptr;
    QString _editStartTitle;
    QString _editStartHtml;
    bool _finishQueued = false;
    QPointer<CommentEditToolbar> _toolbar;
};

} // namespace QtNodes

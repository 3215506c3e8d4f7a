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

    // The eight resize grips, clockwise from the top-left corner; corners have
    // even numbers. Grip arguments and activeGrip() use these values.
    enum Grip
    {
        NoGrip = -1,
        TopLeftGrip = 0,
        TopGrip = 1,
        TopRightGrip = 2,
        RightGrip = 3,
        BottomRightGrip = 4,
        BottomGrip = 5,
        BottomLeftGrip = 6,
        LeftGrip = 7,
    };

    CommentGraphicsObject(BasicGraphicsScene& scene, CommentId commentId);
    ~CommentGraphicsObject() override;

    int type() const override { return CommentItemType; }
    CommentId commentId() const { return m_commentId; }
    BasicGraphicsScene* graphicsScene() const { return &m_scene; }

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
    CommentInteraction interaction() const { return m_interaction; }
    int activeGrip() const { return m_activeGrip; }
    bool isRevealed() const { return m_revealed; }
    bool headerHovered() const { return m_headerHovered; }
    int hoveredButton() const { return m_hoveredButton; }
    const QTimer& previewTimer() const { return m_previewTimer; }
    CommentPreviewItem* preview() const { return m_preview.get(); }
    CommentEditToolbar* toolbar() const;
    QRectF cachedRect() const { return m_rect; }
    QColor cachedColor() const { return m_color; }

    // --- in-place editing ---------------------------------------------------------
    void startTitleEditing();
    void startTextEditing();
    // Reads the editor, closes it and stores a changed title or body.
    void commitEditing();
    // Closes the editor without storing anything.
    void closeEditor();
    // Posts one commitEditing to the event queue.
    void scheduleCommit();
    CommentEditorTextItem* editor() const { return m_editor; }
    // The character format at the editor's cursor; empty without an editor.
    QTextCharFormat currentCharFormat() const;

    // Ends a move or resize with the rectangle restored, or discards an edit.
    void cancelInteraction();
    void setRevealed(bool revealed);
    // Stores a new colour and reports it when it differs from the current one.
    void applyColor(const QColor& color);

public slots:
    // The preview timer's slot: shows the preview when title or body is clipped.
    void showPreview();

protected:
    // Qt's announcement of a change of bounds, passed on to the scene's grid
    // of items as well.
    void prepareGeometryChange();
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

    BasicGraphicsScene& m_scene;
    CommentId m_commentId;
    QRectF m_rect;
    QColor m_color;
    QString m_title;
    QString m_html;
    QTextDocument m_document;
    QString m_documentHtml;
    CommentInteraction m_interaction = CommentInteraction::Idle;
    int m_activeGrip = NoGrip;
    QRectF m_startRect;
    QPointF m_pressScenePos;
    bool m_dragCancelled = false;
    bool m_syncing = false;
    bool m_previewArmed = false;
    bool m_revealed = false;
    bool m_headerHovered = false;
    int m_hoveredButton = -1;
    int m_pressedButton = -1;
    QTimer m_previewTimer;
    std::unique_ptr<CommentPreviewItem> m_preview;
    CommentEditorTextItem* m_editor = nullptr;
    QString m_editStartTitle;
    QString m_editStartHtml;
    bool m_finishQueued = false;
    QPointer<CommentEditToolbar> m_toolbar;
};

} // namespace QtNodes

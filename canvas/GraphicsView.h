#pragma once

#include "canvas/Definitions.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QColor>
#include <QtGui/QCursor>
#include <QtWidgets/QGraphicsView>

class QAction;

namespace QtNodes {

class BasicGraphicsScene;
class CommentGraphicsObject;
class NavigationMinimap;
class NodeGraphicsObject;

// The widget that shows a scene: background grid, zoom in fixed steps, panning
// with the right button, rubber-band selection, presses on node captions and
// body items handed to the node item first, long connections finished and
// cancelled, comments revealed after the pointer rests over them, the
// navigation minimap in its corner, and the Clear Selection (Escape) and
// Delete Selection (Delete) actions.
class GraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    GraphicsView(BasicGraphicsScene* scene, QWidget* parent = nullptr);
    ~GraphicsView() override;

    void setScene(BasicGraphicsScene* scene);
    BasicGraphicsScene* graphicsScene() const { return _scene; }

    // The zoom table in percent, ascending.
    static const QList<double>& zoomSteps();
    // Horizontal and vertical scale := percent / 100, the rest of the
    // transform kept; emits scaled (percent).
    void setZoomPercent(double percent);
    double zoomPercent() const { return transform().m11() * 100.0; }

    void setFitSceneOnShow(bool on) { _fitSceneOnShow = on; }
    void applyStyle();

    bool longConnectionActive() const { return _longConnectionActive; }
    NavigationMinimap* minimap() const { return _minimap; }
    QAction* clearSelectionAction() const { return _clearSelectionAction; }
    QAction* deleteSelectionAction() const { return _deleteSelectionAction; }
    const QTimer& commentRevealTimer() const { return _revealTimer; }
    CommentGraphicsObject* revealedComment() const;

    void hideRevealedComment();
    void placeMinimap();
    // Grid lines every step scene units over the visible part of the scene.
    void drawGrid(QPainter* painter, double step);

Q_SIGNALS:
    // The new zoom in percent (125 for 125 %).
    void scaled(double scale);

public Q_SLOTS:
    void scaleUp();
    void scaleDown();
    void deleteSelectedObjects();
    void onClearSelectionShortcut();
    void onCommentRevealTimeout();
    void onModelFullReset();
    void onStartedLongConnection(QtNodes::NodeId fromNodeId, QtNodes::PortType fromPortType,
                                 QtNodes::PortIndex fromPortIndex);

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void repaintMinimap();
    NodeGraphicsObject* nodeItemAt(QPointF scenePos) const;

    BasicGraphicsScene* _scene = nullptr;
    bool _longConnectionActive = false;
    NavigationMinimap* _minimap = nullptr;
    QColor _fineGridColor;
    QColor _coarseGridColor;
    bool _captionPress = false;
    bool _bodyItemPress = false;
    NodeGraphicsObject* _pressedNode = nullptr;
    int _rightMoveCount = 0;
    bool _contextMenuAllowed = true;
    bool _cursorChanged = false;
    QCursor _savedCursor;
    QAction* _clearSelectionAction = nullptr;
    QAction* _deleteSelectionAction = nullptr;
    QPointF _panStart;
    bool _fitSceneOnShow = true;
    QTimer _revealTimer;
    QPointer<CommentGraphicsObject> _revealedComment;
};

} // namespace QtNodes

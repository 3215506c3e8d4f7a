/*
 * Puts a model, a scene, a view, a mouse driver and a signal log together for tests that act on a
 * visible canvas. A test fills the model, calls show(), and from then on uses the driver, the
 * event helpers and the lookups, which need the scene that show() makes. The log is made last in
 * show(), so earlier model changes are not in it.
 */
#pragma once

#include "canvas/BasicGraphicsScene.h"
#include "canvas/ConnectionGraphicsObject.h"
#include "canvas/GraphicsView.h"
#include "canvas/NodeGraphicsObject.h"

#include "tests/canvas/support/SignalLog.h"
#include "tests/canvas/support/TestGraphModel.h"
#include "tests/canvas/support/ViewDriver.h"
#include "tests/support/TestApplication.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsSceneMouseEvent>

#include <gtest/gtest.h>

#include <memory>

namespace canvastest {

// A scene shown in the canvas view, whose viewport coordinates equal scene
// coordinates (no frame, top-left alignment, fixed scene rectangle), with the
// model's signals recorded.
class CanvasViewFixture : public ::testing::Test
{
protected:
    void SetUp() override { testApplication(); }

    // Called from show(); a derived fixture can return its own kind of scene over the same model.
    virtual std::unique_ptr<QtNodes::BasicGraphicsScene> makeScene()
    {
        return std::make_unique<QtNodes::BasicGraphicsScene>(model);
    }

    void show()
    {
        scene = makeScene();
        view = std::make_unique<QtNodes::GraphicsView>(scene.get());
        // Has to come before view->show(): fitting would scale the view, and viewport and scene
        // coordinates would no longer match.
        view->setFitSceneOnShow(false);
        view->setFrameShape(QFrame::NoFrame);
        view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view->resize(1200, 900);
        view->show();
        // As large as the view itself, so there is nothing to scroll.
        view->setSceneRect(0, 0, 1200, 900);
        driver = std::make_unique<ViewDriver>(*view);
        log = std::make_unique<SignalLog>(model);
    }

    QtNodes::NodeGraphicsObject* node(QtNodes::NodeId id) const { return scene->nodeGraphicsObject(id); }
    QtNodes::ConnectionGraphicsObject* item(QtNodes::ConnectionId id) const
    {
        return scene->connectionGraphicsObject(id);
    }
    // Needs a node that has an item in the scene. The result is a snapshot and has to be read
    // again after the node moves.
    QPointF port(QtNodes::NodeId id, QtNodes::PortType side, QtNodes::PortIndex k) const
    {
        return node(id)->mapToScene(node(id)->portPosition(side, k));
    }
    // Half-way across and 3 above the lower edge: the item point (50, 57) for a node of 100 by 60.
    QPointF body(QtNodes::NodeId id) const
    {
        const QSize s = node(id)->nodeSize();
        return node(id)->mapToScene(QPointF(s.width() / 2.0, s.height() - 3));
    }
    QStringList userLines() const
    {
        QStringList out;
        for (const QString& line : log->lines)
            if (line.startsWith("user"))
                out.append(line);
        return out;
    }
    // A double click as the platform delivers it: press, release, double
    // click, release.
    void doubleClick(QPointF scenePos)
    {
        driver->click(scenePos);
        QWidget* viewport = view->viewport();
        // mapFromScene returns whole pixels, so a fractional scenePos is rounded here.
        const QPointF local = view->mapFromScene(scenePos);
        QMouseEvent event(QEvent::MouseButtonDblClick, local, local, viewport->mapToGlobal(local),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
        driver->release(scenePos);
    }
    // A scene mouse event with exact (fractional) positions, delivered by the
    // scene as for a view without transform.
    void sendSceneMouse(QEvent::Type type, QPointF scenePos, Qt::MouseButton button, Qt::MouseButtons buttons,
                        QPointF downPos, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The last and the screen position stay at (0, 0), so item code that reads them cannot be
        // tested this way.
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(scenePos);
        event.setPos(scenePos);
        event.setButton(button);
        event.setButtons(buttons);
        event.setButtonDownScenePos(Qt::LeftButton, downPos);
        event.setButtonDownPos(Qt::LeftButton, downPos);
        event.setModifiers(modifiers);
        // sendEvent delivers at once, so the outcome can be checked on return.
        QApplication::sendEvent(scene.get(), &event);
    }

    // Members are destroyed from the last to the first, so the view goes before its scene and the
    // model outlives both.
    TestGraphModel model;
    std::unique_ptr<QtNodes::BasicGraphicsScene> scene;
    std::unique_ptr<QtNodes::GraphicsView> view;
    std::unique_ptr<ViewDriver> driver;
    std::unique_ptr<SignalLog> log;
};

} // namespace canvastest

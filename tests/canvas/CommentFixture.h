/*
 * Builds the common ground of the comment tests: a model, a scene over it, a view on the scene, a
 * mouse driver and a log of the model's signals. Tests create comments in the model and use the
 * returned id to reach the graphics object that the scene made for them. Mouse input passes
 * through the view, key events go directly to the scene, and finished user moves and resizes are
 * collected in reports.
 */
#pragma once

// A scene with comments shown in a plain view whose viewport coordinates equal
// scene coordinates, driven with real mouse and key events.

#include "canvas/BasicGraphicsScene.h"
#include "canvas/CommentGraphicsObject.h"
#include "canvas/StyleSet.h"

#include "tests/canvas/support/SignalLog.h"
#include "tests/canvas/support/TestGraphModel.h"
#include "tests/canvas/support/ViewDriver.h"
#include "tests/canvas/support/ViewSetup.h"

#include <QtCore/QList>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsView>

#include <gtest/gtest.h>

#include <memory>

namespace commenttest {

using canvastest::flushPosted;
using canvastest::waitUntil;

// A scene that records the comment menus it is asked to show.
class MenuScene : public QtNodes::BasicGraphicsScene
{
public:
    using BasicGraphicsScene::BasicGraphicsScene;
    // Stores the request and does not call the base, so a test can check the id and the screen
    // position without a menu on display.
    void showCommentContextMenu(QtNodes::CommentId commentId, QPoint screenPos) override
    {
        menus.append({commentId, screenPos});
    }
    QList<std::pair<QtNodes::CommentId, QPoint>> menus;
};

// One move or resize reported by the model; kind is "moved" or "resized", and the rectangles are
// in scene coordinates.
struct RectReport
{
    QString kind;
    QRectF oldRect;
    QRectF newRect;
};

class CommentCanvas : public ::testing::Test
{
protected:
    void SetUp() override
    {
        scene = std::make_unique<MenuScene>(model);
        view = std::make_unique<QGraphicsView>(scene.get());
        canvastest::showPlainView(*view, QSize(1200, 900));
        // The scene hands keyboard focus to its items only while active.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(scene.get(), &activate);
        driver = std::make_unique<canvastest::ViewDriver>(*view);
        log = std::make_unique<canvastest::SignalLog>(model);
        // The model emits these signals once a drag has ended with a large enough change, so an
        // empty list means that nothing was reported, not that nothing moved.
        QObject::connect(&model, &QtNodes::DataFlowGraphModel::userCommentMoved, &model,
                         [this](QtNodes::CommentId, QRectF a, QRectF b) {
                             reports.append({"moved", a, b});
                         });
        QObject::connect(&model, &QtNodes::DataFlowGraphModel::userCommentResized, &model,
                         [this](QtNodes::CommentId, QRectF a, QRectF b) {
                             reports.append({"resized", a, b});
                         });
    }

    // By default the body is empty and the colour invalid, which makes the item paint with the
    // style's default colour.
    QtNodes::CommentId addComment(const QRectF& rect, const QString& title = QStringLiteral("Notes"),
                                  const QString& html = QString(), const QColor& color = QColor())
    {
        return model.addComment(QtNodes::CommentData{rect, color, title, html});
    }
    // Ask again after a model reset: the scene then makes a new object for the same id and the old
    // pointer dangles.
    QtNodes::CommentGraphicsObject* item(QtNodes::CommentId id) const
    {
        return scene->commentGraphicsObject(id);
    }
    // Reads the model and not the item, so it shows what was really stored.
    QRectF rectOf(QtNodes::CommentId id) const { return model.commentData(id).rect; }
    // Keeps the signals of user actions and leaves out plain model updates such as commentUpdated.
    QStringList userLines() const
    {
        QStringList out;
        for (const QString& line : log->lines)
            if (line.startsWith("user"))
                out.append(line);
        return out;
    }
    // Sends a key to the scene's focus item, as the view would.
    void key(int keyCode, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = QString())
    {
        QKeyEvent press(QEvent::KeyPress, keyCode, modifiers, text);
        QApplication::sendEvent(scene.get(), &press);
        QKeyEvent release(QEvent::KeyRelease, keyCode, modifiers, text);
        QApplication::sendEvent(scene.get(), &release);
    }
    void type(const QString& text)
    {
        // Key code 0 carries no meaning of its own; the text in the event is what the editor
        // inserts.
        for (QChar c : text)
            key(0, Qt::NoModifier, QString(c));
    }

    // Declared before the scene so that it is destroyed after it; likewise the scene outlives the
    // view.
    canvastest::TestGraphModel model;
    std::unique_ptr<MenuScene> scene;
    std::unique_ptr<QGraphicsView> view;
    std::unique_ptr<canvastest::ViewDriver> driver;
    std::unique_ptr<canvastest::SignalLog> log;
    QList<RectReport> reports;
};

} // namespace commenttest

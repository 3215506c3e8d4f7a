#pragma once

#include <QPoint>

#include <functional>

class QAction;
class QMenu;

// The one place where the graph scene runs a popup menu. By default it calls
// QMenu::exec at the position; tests install a runner that looks at the
// menu and answers the action a user would pick, which is then triggered as
// a click would; no event loop blocks.
class SceneMenuRunner
{
public:
    using Runner = std::function<QAction*(QMenu&, QPoint)>;

    static QAction* exec(QMenu& menu, QPoint screenPos);
    // An empty function restores QMenu::exec.
    static void setRunner(Runner runner);

private:
    static Runner& runner();
};

// Installs a runner for the lifetime of the object (tests).
class ScopedSceneMenuRunner
{
public:
    explicit ScopedSceneMenuRunner(SceneMenuRunner::Runner runner)
    {
        SceneMenuRunner::setRunner(std::move(runner));
    }
    ~ScopedSceneMenuRunner() { SceneMenuRunner::setRunner({}); }
    ScopedSceneMenuRunner(const ScopedSceneMenuRunner&) = delete;
    ScopedSceneMenuRunner& operator=(const ScopedSceneMenuRunner&) = delete;
};

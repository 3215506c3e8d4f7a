#include "editor/scene/SceneMenuRunner.h"

#include <QMenu>

QAction* SceneMenuRunner::exec(QMenu& menu, QPoint screenPos)
{
    if (!runner())
        return menu.exec(screenPos);
    // A pick of the runner is triggered as a user's click would trigger it.
    QAction* chosen = runner()(menu, screenPos);
    if (chosen)
        chosen->trigger();
    return chosen;
}

void SceneMenuRunner::setRunner(Runner runner)
{
    SceneMenuRunner::runner() = std::move(runner);
}

SceneMenuRunner::Runner& SceneMenuRunner::runner()
{
    static Runner current;
    return current;
}

// Painting the navigation minimap over a graph of 2,000 placeholder nodes and
// 100 comments: a repaint over the cached picture (selection, scrolling)
// against a repaint after a structural change, which rebuilds the picture.
#include "canvas/BasicGraphicsScene.h"
#include "canvas/NavigationMinimap.h"

#include "tests/support/TestApplication.h"
#include "tests/canvas/support/TestGraphModel.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QGraphicsView>

#include <benchmark/benchmark.h>

#include <memory>

using namespace QtNodes;

namespace {

// Both benchmarks share one instance, so the graph is built once and its cost stays outside the
// timing loops.
struct MinimapGraph
{
    MinimapGraph()
    {
        testApplication();
        QList<NodeId> sources, sinks;
        for (int i = 0; i < 2000; ++i) {
            // Forty columns and fifty rows: node 41 lands in column 1, row 1, at (260, 140).
            const QPointF at((i % 40) * 260.0, (i / 40) * 140.0);
            (i % 2 == 0 ? sources : sinks).append(model.addNodeAt(i % 2 == 0 ? "Source" : "Sink", at));
        }
        for (int i = 0; i < 2500; ++i)
            model.addConnection(
                {sources[i % 1000], PortIndex(i % 2), sinks[(i * 7) % 1000], PortIndex(i % 2)});
        for (int i = 0; i < 100; ++i)
            model.addComment(
                CommentData{QRectF((i % 10) * 1000.0, (i / 10) * 700.0, 800, 500), QColor(), "c", ""});
        scene = std::make_unique<BasicGraphicsScene>(model);
        view = std::make_unique<QGraphicsView>(scene.get());
        view->resize(1200, 900);
        // The view is the parent and deletes the panel, so a plain pointer is enough.
        minimap = new NavigationMinimap(view.get(), view.get());
        minimap->setScene(scene.get());
        minimap->resize(400, 300);
        view->show();
    }

    // Destruction runs in reverse: the view with its panel first, then the scene, then the model
    // they read.
    canvastest::TestGraphModel model;
    std::unique_ptr<BasicGraphicsScene> scene;
    std::unique_ptr<QGraphicsView> view;
    NavigationMinimap* minimap = nullptr;
};

MinimapGraph& graph()
{
    static MinimapGraph g;
    return g;
}

void BM_MinimapRepaintOverCachedPicture(benchmark::State& state)
{
    NavigationMinimap* minimap = graph().minimap;
    // Builds the picture if it is not there yet; otherwise the first timed iteration could include
    // the rebuild.
    minimap->grab();
    for (auto _ : state)
        benchmark::DoNotOptimize(minimap->grab());
}
BENCHMARK(BM_MinimapRepaintOverCachedPicture)->Unit(benchmark::kMillisecond);

void BM_MinimapRepaintAfterStructuralChange(benchmark::State& state)
{
    NavigationMinimap* minimap = graph().minimap;
    for (auto _ : state) {
        // Needed in each iteration, because every grab leaves a valid picture behind. grab()
        // paints at once, without waiting for the timer.
        minimap->scheduleStructuralUpdate();
        benchmark::DoNotOptimize(minimap->grab());
    }
}
BENCHMARK(BM_MinimapRepaintAfterStructuralChange)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

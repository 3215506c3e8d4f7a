// Populating a scene from a model, and repainting the visible area of a view,
// for graphs of 200 and 2,000 placeholder nodes (with 1.25 connections a node).
#include "canvas/BasicGraphicsScene.h"

#include "tests/canvas/support/Application.h"
#include "tests/canvas/support/TestGraphModel.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QGraphicsItem>
#include <QtWidgets/QGraphicsView>

#include <benchmark/benchmark.h>

#include <memory>

using namespace QtNodes;

namespace {

// Sources and sinks on a grid, 5 connections for every 4 nodes.
std::unique_ptr<canvastest::TestGraphModel> makeGraph(int nodes)
{
    auto model = std::make_unique<canvastest::TestGraphModel>();
    QList<NodeId> sources, sinks;
    for (int i = 0; i < nodes; ++i) {
        const QPointF at((i % 40) * 260.0, (i / 40) * 140.0);
        if (i % 2 == 0)
            sources.append(model->addNodeAt("Source", at));
        else
            sinks.append(model->addNodeAt("Sink", at));
    }
    const int connections = nodes * 5 / 4;
    const int half = static_cast<int>(sources.size());
    for (int i = 0; i < connections; ++i) {
        const PortIndex port = static_cast<PortIndex>(i % 2);
        model->addConnection({sources[i % half], port, sinks[(i * 7 + i / half) % half], port});
    }
    return model;
}

void BM_PopulateScene(benchmark::State& state)
{
    canvastest::application();
    auto model = makeGraph(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        BasicGraphicsScene scene(*model);
        benchmark::DoNotOptimize(scene.items().size());
    }
}
BENCHMARK(BM_PopulateScene)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_RepaintVisibleArea(benchmark::State& state)
{
    canvastest::application();
    auto model = makeGraph(static_cast<int>(state.range(0)));
    BasicGraphicsScene scene(*model);
    QGraphicsView view(&scene);
    view.resize(1920, 1080);
    view.setSceneRect(scene.itemsBoundingRect());
    view.centerOn(scene.itemsBoundingRect().center());
    view.show();
    QImage image(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // Every node repaints, as after a style change.
        for (QGraphicsItem* item : scene.items())
            item->update();
        QPainter painter(&image);
        view.render(&painter);
    }
}
BENCHMARK(BM_RepaintVisibleArea)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

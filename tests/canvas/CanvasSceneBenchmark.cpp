// Populating a scene from a model, and repainting the visible area of a view,
// for graphs of 200 and 2,000 placeholder nodes (with 1.25 connections a node),
// bare and with four parameter rows in every node body.
#include "canvas/BasicGraphicsScene.h"
#include "canvas/NodeDelegateModel.h"
#include "canvas/NodeWidgetsList.h"
#include "model/parameters/BooleanNodeParameterSettings.h"
#include "model/parameters/DecimalNodeParameterSettings.h"
#include "model/parameters/IntegerNodeParameterSettings.h"
#include "model/parameters/StringNodeParameterSettings.h"
#include "model/parameters/items/BooleanNodeWidgetItem.h"
#include "model/parameters/items/DecimalNodeWidgetItem.h"
#include "model/parameters/items/IntegerNodeWidgetItem.h"
#include "model/parameters/items/StringNodeWidgetItem.h"

#include "tests/support/TestApplication.h"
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

// Gives every node an Integer, a Decimal, a String and a Boolean row, one of
// them checkable, as a catalogue node's body has them.
void addBodyRows(canvastest::TestGraphModel& model)
{
    QSharedPointer<BaseNodeParameterSettings> integer(new IntegerNodeParameterSettings(
        0, "Count:", "count", 12, "", 0, 1000, 1, " px", "Auto", true, true));
    QSharedPointer<BaseNodeParameterSettings> decimal(
        new DecimalNodeParameterSettings(1, "Scale:", "scale", 0.75, "", 0, 10, 0.05, "", "", false, false));
    auto* textSettings = new StringNodeParameterSettings();
    textSettings->caption = QStringLiteral("Name:");
    textSettings->defaultText = QStringLiteral("Background copy");
    QSharedPointer<BaseNodeParameterSettings> text(textSettings);
    QSharedPointer<BaseNodeParameterSettings> flag(
        new BooleanNodeParameterSettings(3, "Visible:", "visible", true, "", false, false));
    for (NodeId id : model.allNodeIds()) {
        const auto list = model.delegateModel(id)->widgetsList();
        list->appendItem(QSharedPointer<IntegerNodeWidgetItem>::create(22, integer));
        list->appendItem(QSharedPointer<DecimalNodeWidgetItem>::create(22, decimal));
        list->appendItem(QSharedPointer<StringNodeWidgetItem>::create(22, text));
        list->appendItem(QSharedPointer<BooleanNodeWidgetItem>::create(22, flag));
    }
}

void BM_PopulateScene(benchmark::State& state)
{
    testApplication();
    auto model = makeGraph(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        BasicGraphicsScene scene(*model);
        benchmark::DoNotOptimize(scene.items().size());
    }
}
BENCHMARK(BM_PopulateScene)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

// Repaints the visible area of a 1920 x 1080 view over the graph's scene,
// every node marked for repainting as after a style change.
void repaintVisibleArea(benchmark::State& state, canvastest::TestGraphModel& model)
{
    BasicGraphicsScene scene(model);
    QGraphicsView view(&scene);
    view.resize(1920, 1080);
    view.setSceneRect(scene.itemsBoundingRect());
    view.centerOn(scene.itemsBoundingRect().center());
    view.show();
    QImage image(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        for (QGraphicsItem* item : scene.items())
            item->update();
        QPainter painter(&image);
        view.render(&painter);
    }
}

void BM_RepaintVisibleArea(benchmark::State& state)
{
    testApplication();
    auto model = makeGraph(static_cast<int>(state.range(0)));
    repaintVisibleArea(state, *model);
}
BENCHMARK(BM_RepaintVisibleArea)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

// The same with four body rows in every node (goal: under 16 ms at 2,000).
void BM_RepaintVisibleAreaWithBodyRows(benchmark::State& state)
{
    testApplication();
    auto model = makeGraph(static_cast<int>(state.range(0)));
    addBodyRows(*model);
    repaintVisibleArea(state, *model);
}
BENCHMARK(BM_RepaintVisibleAreaWithBodyRows)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

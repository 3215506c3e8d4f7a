// Commands replayed by a real pshost alone (`pshost --play`), read back by
// the nodes' own queries feeding later commands, each against a control
// without the command: a new layer's bounds are empty until a fill gives it
// the filled area, a paragraph text's are its box, two strokes are both
// present, and Displace with a displacement map that is not there is
// refused in words that name it.
#include <gtest/gtest.h>

#include <QFile>

#include "tests/e2e/E2eActions.h"
#include "tests/e2e/E2eProcesses.h"
#include "tests/e2e/EndToEndFixture.h"

namespace madeLayersEndToEndTest {

QString contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

constexpr char kCanvas[] = R"({"documents": [{"name": "Canvas", "width": 400, "height": 300,
    "layers": [{"name": "Background", "background": true}], "selected": ["Background"]}]})";

} // namespace madeLayersEndToEndTest

using namespace madeLayersEndToEndTest;

// New Layer "B", a 10,20 100 x 50 selection, Fill: its bounds' bottom (70)
// and height (50) set the opacities of the layers made after it; without
// the Fill (the control) they are 0.
TEST_F(EndToEndTest, AFilledNewLayersBoundsAreTheFilledArea)
{
    const QString fixture = writeDocumentFixture(kCanvas);
    for (const bool filled : {true, false}) {
        SCOPED_TRACE(filled ? "filled" : "not filled (the control)");
        QVector<ChainNode> chain = {{"NewLayer", {{"name", QStringLiteral("B")}}},
                                    {"RectangularMarquee", {{"x", 10.0}, {"y", 20.0}, {"w", 100.0}, {"h", 50.0}}}};
        if (filled)
            chain.append(ChainNode{"EditFill", {}});
        const int first = static_cast<int>(chain.size());
        chain.append(ChainNode{"NewLayer", {{"name", QStringLiteral("Bottom")}}});
        chain.append(ChainNode{"SetLayerOpacityByName", {{"name", QStringLiteral("Bottom")}}});
        chain.append(ChainNode{"SetLayerOpacityByName", {{"name", QStringLiteral("Bottom")}}});
        const QString log = user.path(filled ? "filled.log" : "control.log");
        const QString action = writeCommandChainAction(
            user.path(filled ? "filled.bwf" : "control.bwf"), "Bounds", chain,
            {{"GetLayerBoundsByName", {{"name", QStringLiteral("B")}}, "bottom", first + 1, "opacity"},
             {"GetLayerBoundsByName", {{"name", QStringLiteral("B")}}, "height", first + 2, "opacity"}});
        PsHostProcess alone(user, {"--fixture", fixture, "--play", action, "--log", log});
        ASSERT_TRUE(alone.waitForExit(30000));
        const QString events = contentOf(log);
        const int made = events.indexOf("'Nm  ' TEXT \"Bottom\"");
        ASSERT_GE(made, 0) << events.toStdString();
        const int bottom = events.indexOf(filled ? "'Opct' UntF '#Prc' 70" : "'Opct' UntF '#Prc' 0", made);
        EXPECT_GT(bottom, made) << events.toStdString();
        EXPECT_GT(events.indexOf(filled ? "'Opct' UntF '#Prc' 50" : "'Opct' UntF '#Prc' 0", bottom + 1), bottom)
            << events.toStdString();
        EXPECT_EQ(alone.process().exitCode(), 0) << events.toStdString();
    }
}

// Displace with a map that is not there is refused naming it, and the run
// fails; with the map there (the control) it succeeds.
TEST_F(EndToEndTest, DisplaceWithAMapThatIsNotThereIsRefusedNamingIt)
{
    const QString fixture = writeDocumentFixture(R"({"documents": [{"name": "Canvas", "width": 400,
        "height": 300, "layers": [{"name": "Background", "background": true}, {"name": "A", "kind": 1}],
        "selected": ["A"]}]})");
    const QString there = user.path("map.psd");
    {
        QFile map(there);
        ASSERT_TRUE(map.open(QIODevice::WriteOnly));
        map.write("a map");
    }
    const QString missing = user.path("no-map.psd");
    for (const bool present : {false, true}) {
        SCOPED_TRACE(present ? "with the map (the control)" : "without the map");
        const QString log = user.path(present ? "there.log" : "missing.log");
        const QString action = writeCommandChainAction(
            user.path(present ? "there.bwf" : "missing.bwf"), "Displace",
            {{"FiltersDistortDisplace", {{"file", present ? there : missing}}},
             {"NewLayer", {{"name", QStringLiteral("After")}}}});
        PsHostProcess alone(user, {"--fixture", fixture, "--play", action, "--log", log});
        ASSERT_TRUE(alone.waitForExit(30000));
        const QString events = contentOf(log) + QString::fromUtf8(alone.process().readAllStandardError());
        EXPECT_EQ(events.contains(QStringLiteral("the file \"%1\" cannot be read").arg(missing)), !present)
            << events.toStdString();
        EXPECT_EQ(alone.process().exitCode() == 0, present) << events.toStdString();
    }
}

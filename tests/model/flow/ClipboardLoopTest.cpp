/*
 * Runs the clipboard loop node inside a test run context and checks which files its body sees, in
 * what order, and what its outputs hold afterwards. The fixture puts three file URLs on the
 * clipboard before each test, and a helper links the loop to a recording body and a recording last
 * step. Both steps append snapshots of the loop's outputs to vectors of the fixture, which the
 * tests compare once the run has ended. Masks, Break, nesting and a clipboard that changes mid-run
 * are covered this way.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "model/flow/ForLoopNodeModel.h"
#include "model/flow/LoopClipboardFilesNodeModel.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/types/NodeDataClasses.h"
#include "tests/model/flow/FlowTestNodes.h"
#include "tests/model/nodes/support/NodeTestSupport.h"

namespace clipboardLoopTest {

namespace {

using Connect = RunContextDouble;

// If the folder took part in the match, "*.png*" would accept all three files, because each path
// contains ".png"; the expected result is b.png alone.
const QString kFolder = QStringLiteral("/clip/pictures.png");

QUrl fileUrl(const char* name)
{
    return QUrl::fromLocalFile(kFolder + QLatin1Char('/') + QString::fromUtf8(name));
}

void putFilesOnClipboard(const QList<QUrl>& urls)
{
    // No delete follows because the clipboard takes ownership of the mime data in setMimeData.
    auto* data = new QMimeData();
    data->setUrls(urls);
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

// What a body node read from the loop's outputs in one pass.
struct Seen
{
    QString fileName;
    int index;
    int count;
    bool operator==(const Seen& o) const
    {
        return fileName == o.fileName && index == o.index && count == o.count;
    }
};

// GoogleTest finds this overload through the namespace of Seen, so it must stay beside the struct
// for failures to print readable values.
void PrintTo(const Seen& s, std::ostream* os)
{
    *os << "{" << s.fileName.toStdString() << ", index " << s.index << ", count " << s.count << "}";
}

// Ports 1 to 3 are read as file name, index and count. The casts are unchecked, so only a
// clipboard loop with this port order may be passed in.
Seen readOutputs(BaseNodeDataModel& loop)
{
    auto text = std::static_pointer_cast<StringNodeData>(loop.outData(1));
    auto index = std::static_pointer_cast<IntegerNodeData>(loop.outData(2));
    auto count = std::static_pointer_cast<IntegerNodeData>(loop.outData(3));
    return Seen{text->value(), index->value(), count->value()};
}

class ClipboardLoopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The clipboard needs an existing QGuiApplication, so this setup call has to stay ahead of
        // the first clipboard access.
        ensureFlowParameterTypes();
        putFilesOnClipboard({fileUrl("a.jpg"), fileUrl("b.png"), fileUrl("c.txt")});
    }

    // Loop -> Body (records the outputs, runs onPass) ; Completed -> Done.
    std::shared_ptr<LoopClipboardFilesNodeModel> loopWithBody(const QString& mask,
                                                              std::function<void()> onPass = {})
    {
        auto loop = cloneOf(&Instantiate_LoopClipboardFilesNode);
        loop->parameter(0)->setValue(mask);
        // The steps capture a plain pointer and so do not own the loop; it must stay alive for as
        // long as they can run.
        auto* raw = loop.get();
        auto body = makeStep(QStringLiteral("Body"), [this, raw, onPass](BaseNodeDataModel&) {
            // The snapshot is stored before onPass runs, so passes.size() inside the callback
            // already counts the current pass.
            passes.push_back(readOutputs(*raw));
            if (onPass)
                onPass();
        });
        auto done = makeStep(QStringLiteral("Done"),
                             [this, raw](BaseNodeDataModel&) { afterLoop.push_back(readOutputs(*raw)); });
        for (const std::shared_ptr<BaseNodeDataModel>& node :
             {std::shared_ptr<BaseNodeDataModel>(loop), body, done})
            context.addNode(node);
        // Body has no link back to the loop. The run re-enters the loop by itself when the body's
        // chain ends.
        Connect::connectNodes(loop, 0, body, 0);
        Connect::connectNodes(loop, 4, done, 0);
        return loop;
    }

    void runFrom(const std::shared_ptr<BaseNodeDataModel>& first)
    {
        context.start(first);
        // A failed ASSERT returns from this helper only; the calling test still goes on to its own
        // checks.
        ASSERT_TRUE(context.runToEnd());
        ASSERT_TRUE(context.isFinished());
    }

    std::vector<Seen> seenFiles(const std::vector<const char*>& names)
    {
        std::vector<Seen> seen;
        // The size before the push serves as the index, so two names give indexes 0 and 1, both
        // with count 2.
        for (const char* name : names)
            seen.push_back({fileUrl(name).toLocalFile(), int(seen.size()), int(names.size())});
        return seen;
    }

    RunContextDouble context;
    std::vector<Seen> passes;
    std::vector<Seen> afterLoop;
};

struct MaskCase
{
    const char* mask;
    std::vector<const char*> files;
};

void PrintTo(const MaskCase& c, std::ostream* os)
{
    *os << '"' << c.mask << '"';
}

class ClipboardMasks : public ClipboardLoopTest, public ::testing::WithParamInterface<MaskCase>
{
};

} // namespace

// The folder of every file is named "pictures.png": only file names count.
TEST_P(ClipboardMasks, PassesTheFilesWhoseNamePassesTheMask)
{
    const MaskCase& c = GetParam();
    auto loop = loopWithBody(QString::fromUtf8(c.mask));
    runFrom(loop);
    EXPECT_EQ(passes, seenFiles(c.files));
    // Exactly one snapshot means Completed was followed once, also for masks that let no file
    // through.
    ASSERT_EQ(afterLoop.size(), 1u);
    for (const RunContextDouble::Step& step : context.steps())
        EXPECT_EQ(step.result, noErr);
}

// The count is that of the filtered list: "*.jpg|*.png" expects a count of 2, not 3. "*.PNG" finds
// nothing because case matters, and "*.jp" finds nothing because a mask must cover the whole name.
INSTANTIATE_TEST_SUITE_P(Masks, ClipboardMasks,
                         ::testing::Values(MaskCase{"*.jpg|*.png", {"a.jpg", "b.png"}},
                                           MaskCase{"", {"a.jpg", "b.png", "c.txt"}},
                                           MaskCase{"|", {"a.jpg", "b.png", "c.txt"}}, MaskCase{"*.PNG", {}},
                                           MaskCase{"?.txt", {"c.txt"}}, MaskCase{"*.png*", {"b.png"}},
                                           MaskCase{"pictures*", {}}, MaskCase{"*.jp", {}}));

TEST_F(ClipboardLoopTest, AfterTheLoopIndexIsZeroAndCountTheLastListSize)
{
    auto loop = cloneOf(&Instantiate_LoopClipboardFilesNode);
    // A loop that has not run gives an empty name and zeros, not null data.
    EXPECT_EQ(readOutputs(*loop), (Seen{QString(), 0, 0}));
    auto withBody = loopWithBody(QStringLiteral("*.jpg|*.png"));
    runFrom(withBody);
    // With the index back at 0 and the list kept, File Name reads the first passing file, a.jpg,
    // and not b.png from the last pass.
    EXPECT_EQ(afterLoop, (std::vector<Seen>{{fileUrl("a.jpg").toLocalFile(), 0, 2}}));
}

TEST_F(ClipboardLoopTest, ClipboardWithoutFilesCompletesAtOnce)
{
    // Setting text replaces the URLs from SetUp. Text that looks like a path does not count as a
    // file.
    QGuiApplication::clipboard()->setText(QStringLiteral("/clip/a.jpg"));
    auto loop = loopWithBody(QString());
    runFrom(loop);
    EXPECT_TRUE(passes.empty());
    EXPECT_EQ(context.executedCaptions(), (QStringList{"Loop Clipboard File List", "Done"}));
}

TEST_F(ClipboardLoopTest, BreakAtTheFirstEntryDoesNotReadTheClipboard)
{
    auto loop = loopWithBody(QString());
    loop->parameter(1)->setValue(true);
    runFrom(loop);
    EXPECT_TRUE(passes.empty());
    // SetUp left three files on the clipboard, so an empty list shows that Break was tested before
    // the clipboard was read.
    EXPECT_TRUE(loop->clipboardFiles().isEmpty());
}

TEST_F(ClipboardLoopTest, BreakDuringThePassesEndsAtTheNextReentry)
{
    // Declared before it is assigned because the callback captures it by reference and uses it
    // only once the run is under way.
    std::shared_ptr<LoopClipboardFilesNodeModel> loop;
    loop = loopWithBody(QString(), [&] {
        if (passes.size() == 2)
            loop->parameter(1)->setValue(true);
    });
    runFrom(loop);
    EXPECT_EQ(passes.size(), 2u);
    EXPECT_EQ(context.executedCaptions().last(), QStringLiteral("Done"));
}

TEST_F(ClipboardLoopTest, ListIsFixedWhileTheBodyChangesTheClipboard)
{
    // The first pass already replaces the clipboard with x.gif, yet the list taken at entry still
    // supplies b.png and c.txt.
    auto loop = loopWithBody(QString(), [] { putFilesOnClipboard({fileUrl("x.gif")}); });
    runFrom(loop);
    EXPECT_EQ(passes, seenFiles({"a.jpg", "b.png", "c.txt"}));
}

TEST_F(ClipboardLoopTest, NestedInAForLoopReadsTheClipboardOnEveryEntry)
{
    auto outer = cloneOf(&Instantiate_ForLoopNode);
    outer->parameter(0)->setValue(std::int32_t(1));
    outer->parameter(1)->setValue(std::int32_t(3));
    context.addNode(outer);
    auto loop = loopWithBody(QString());
    // Before each entry of the inner loop the outer pass puts as many files
    // on the clipboard as its index.
    auto* rawOuter = outer.get();
    auto fill = makeStep(QStringLiteral("Fill"), [rawOuter](BaseNodeDataModel&) {
        const int n = rawOuter->currentIndex();
        QList<QUrl> urls;
        // An index of 2 gives 0.jpg and 1.jpg.
        for (int i = 0; i < n; ++i)
            urls.append(fileUrl(QByteArray::number(i).append(".jpg").constData()));
        putFilesOnClipboard(urls);
    });
    context.addNode(fill);
    Connect::connectNodes(outer, 0, fill, 0);
    Connect::connectNodes(fill, 0, loop, 0);
    runFrom(outer);
    std::vector<int> counts;
    for (const Seen& seen : passes)
        counts.push_back(seen.count);
    // Outer pass n yields n inner passes that each report count n, hence one 1, two 2s and three
    // 3s.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 2, 3, 3, 3}));
    EXPECT_EQ(afterLoop.size(), 3u);
}

TEST_F(ClipboardLoopTest, UrlThatIsNoLocalFileHasAnEmptyFileName)
{
    // The web address has no local path, so its name is empty: "*.jpg" rejects it although the
    // address ends in .jpg, while "*" accepts the empty name.
    putFilesOnClipboard({QUrl(QStringLiteral("https://example.com/d.jpg")), fileUrl("a.jpg")});
    struct Case
    {
        const char* mask;
        std::vector<QString> names;
    };
    const Case cases[] = {
        {"", {QString(), fileUrl("a.jpg").toLocalFile()}},
        {"*.jpg", {fileUrl("a.jpg").toLocalFile()}},
        {"*", {QString(), fileUrl("a.jpg").toLocalFile()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        passes.clear();
        // Each mask gets its own context and loop, so no case starts with nodes or loop state from
        // the one before. Only passes is shared, which is why it is cleared.
        RunContextDouble fresh;
        auto loop = cloneOf(&Instantiate_LoopClipboardFilesNode);
        loop->parameter(0)->setValue(QString::fromUtf8(c.mask));
        auto* raw = loop.get();
        auto body = makeStep(QStringLiteral("Body"),
                             [this, raw](BaseNodeDataModel&) { passes.push_back(readOutputs(*raw)); });
        fresh.addNode(loop);
        fresh.addNode(body);
        Connect::connectNodes(loop, 0, body, 0);
        fresh.start(loop);
        ASSERT_TRUE(fresh.runToEnd());
        std::vector<QString> names;
        for (const Seen& seen : passes)
            names.push_back(seen.fileName);
        EXPECT_EQ(names, c.names);
    }
}

} // namespace clipboardLoopTest

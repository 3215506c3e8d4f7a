// The output window: output lines shown as text (markup included), optional
// time stamps, teal bold notices, outdated lines greyed, clearing, and the
// default and stored geometry.
#include "editor/log/BrindlewickLogger.h"
#include "editor/log/OutputWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>

#include <QAction>
#include <QRegularExpression>
#include <QSettings>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace {

QTextCharFormat formatAt(const QTextEdit* edit, int block, int offset = 0)
{
    QTextCursor cursor(edit->document()->findBlockByNumber(block));
    cursor.setPosition(cursor.block().position() + offset + 1);
    return cursor.charFormat();
}

// The two blanks after the colon are one in rendered HTML.
const QRegularExpression kStamp(QStringLiteral(R"(^\d\d:\d\d:\d\d\.\d{3}: +first)"));

class OutputWindowTest : public testing::Test
{
protected:
    void SetUp() override { QSettings().remove(QStringLiteral("outputWindow")); }
};

TEST_F(OutputWindowTest, OutputLinesShowMarkupAsText)
{
    OutputWindow window;
    emit BrindlewickLogger::instance()->newLogMessage(QStringLiteral("<b>bold?</b><br>layer <img src=x>"), false);
    // The log's lines are shown in the window's next turn.
    QCoreApplication::processEvents();
    const QString text = window.textEdit()->toPlainText();
    EXPECT_EQ(text, QStringLiteral("<b>bold?</b><br>layer <img src=x>"));
    EXPECT_EQ(formatAt(window.textEdit(), 0).foreground().color(), QColor(255, 255, 255));
    EXPECT_NE(formatAt(window.textEdit(), 0).fontWeight(), QFont::Bold);
}

TEST_F(OutputWindowTest, TimeStampOnRequestAndLineBreaksKept)
{
    OutputWindow window;
    window.onNewMessage(QStringLiteral("first\nsecond"), true);
    const QString text = window.textEdit()->toPlainText();
    EXPECT_TRUE(kStamp.match(text).hasMatch()) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("first\nsecond")))
        << text.toStdString();
}

TEST_F(OutputWindowTest, NoticesAreTealAndBoldUntilMarkedOutdated)
{
    OutputWindow window;
    window.onNewSystemMessage(QStringLiteral("Action execution finished!<br>"));
    window.onNewMessage(QStringLiteral("line"), false);
    EXPECT_EQ(formatAt(window.textEdit(), 0, 20).foreground().color(), QColor(0x18, 0xba, 0xa9));
    EXPECT_EQ(formatAt(window.textEdit(), 0, 20).fontWeight(), QFont::Bold);
    window.onMarkAllLogOutdated();
    for (int block : {0, 2})
        EXPECT_EQ(formatAt(window.textEdit(), block).foreground().color(), QColor(Qt::lightGray)) << block;
    EXPECT_NE(formatAt(window.textEdit(), 0, 20).fontWeight(), QFont::Bold);
    window.onNewSystemMessage(QStringLiteral("next"));
    const int last = window.textEdit()->document()->blockCount() - 1;
    EXPECT_EQ(formatAt(window.textEdit(), last, 5).foreground().color(), QColor(0x18, 0xba, 0xa9));
}

// Run after run: a mark greys what came since the one before, never the
// whole log again, and nothing of it is kept for undoing. After a clear the
// next run's lines are greyed from the start.
TEST_F(OutputWindowTest, AMarkGreysOnlyTheTextSinceTheLastOneAndKeepsNoUndo)
{
    OutputWindow window;
    QTextDocument* document = window.textEdit()->document();
    int changedFrom = -1;
    QObject::connect(document, &QTextDocument::contentsChange, [&](int from, int, int) {
        changedFrom = changedFrom < 0 ? from : std::min(changedFrom, from);
    });
    window.onNewSystemMessage(QStringLiteral("Starting action [One]..."));
    window.onNewMessage(QStringLiteral("printed by one"), false);
    window.onMarkAllLogOutdated();
    const int firstRunEnd = document->characterCount() - 1;

    window.onNewSystemMessage(QStringLiteral("Starting action [Two]..."));
    window.onNewMessage(QStringLiteral("printed by two"), true);
    changedFrom = -1;
    window.onMarkAllLogOutdated();
    EXPECT_GE(changedFrom, firstRunEnd) << "the second mark changed text of the first run again";
    // A mark with nothing new changes nothing.
    changedFrom = -1;
    window.onMarkAllLogOutdated();
    EXPECT_EQ(changedFrom, -1);
    for (int block = 0; block < document->blockCount(); ++block) {
        EXPECT_EQ(formatAt(window.textEdit(), block, 3).foreground().color(), QColor(Qt::lightGray)) << block;
        EXPECT_NE(formatAt(window.textEdit(), block, 3).fontWeight(), QFont::Bold) << block;
    }
    EXPECT_FALSE(document->isUndoRedoEnabled());
    EXPECT_EQ(document->availableUndoSteps(), 0);

    window.clearAction()->trigger();
    EXPECT_FALSE(document->isUndoRedoEnabled());
    window.onNewSystemMessage(QStringLiteral("Starting action [Three]..."));
    window.onMarkAllLogOutdated();
    EXPECT_EQ(formatAt(window.textEdit(), 0, 3).foreground().color(), QColor(Qt::lightGray));
    EXPECT_NE(formatAt(window.textEdit(), 0, 20).fontWeight(), QFont::Bold);
    window.onNewSystemMessage(QStringLiteral("Starting action [Four]..."));
    EXPECT_EQ(formatAt(window.textEdit(), 1, 20).foreground().color(), QColor(0x18, 0xba, 0xa9));
    EXPECT_EQ(document->availableUndoSteps(), 0);
}

TEST_F(OutputWindowTest, ClearEmptiesTheLog)
{
    OutputWindow window;
    window.onNewMessage(QStringLiteral("one"), false);
    window.clearAction()->trigger();
    EXPECT_TRUE(window.textEdit()->toPlainText().isEmpty());
    window.onNewMessage(QStringLiteral("two"), false);
    EXPECT_EQ(window.textEdit()->document()->blockCount(), 1);
}

TEST_F(OutputWindowTest, DefaultSizeThenStoredGeometryAfterAClose)
{
    {
        OutputWindow window;
        EXPECT_EQ(window.size(), QSize(320, 240));
        int hidden = 0;
        QObject::connect(&window, &OutputWindow::hide, [&] { ++hidden; });
        window.show();
        window.resize(500, 300);
        window.close();
        EXPECT_EQ(hidden, 1);
    }
    OutputWindow again;
    EXPECT_EQ(again.size(), QSize(500, 300));
}

} // namespace

namespace {

// The output window's bound against a writer faster than the window: a
// worker thread writes more lines than the window keeps, as fast as it can.
// The oldest go and the window says how many; the window's thread answers
// between the batches; what waits to be shown stays bounded meanwhile.
TEST_F(OutputWindowTest, AFloodOfLinesKeepsTheNewestAndSaysHowManyWent)
{
    struct Case
    {
        const char* name;
        int lines;
        qint64 gone;
    };
    const Case cases[] = {
        {"fewer than the bound", OutputWindow::kMaxLines / 2, 0},
        {"more than the bound", OutputWindow::kMaxLines + 1234, 1234},
        {"many times the bound", 5 * OutputWindow::kMaxLines, 4 * OutputWindow::kMaxLines},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OutputWindow window;
        QTextDocument* document = window.textEdit()->document();
        std::thread writer([&c] {
            for (int i = 0; i < c.lines; ++i)
                emit BrindlewickLogger::instance()->newLogMessage(QStringLiteral("line %1").arg(i), false);
        });
        // Asked of the window's thread while the flood comes: answered before
        // the flood is all shown when there is more than one batch.
        int answeredAt = -1;
        QMetaObject::invokeMethod(
            &window, [&] { answeredAt = document->blockCount(); }, Qt::QueuedConnection);
        const auto lastShown = [&] {
            return document->lastBlock().text() == QStringLiteral("line %1").arg(c.lines - 1);
        };
        QElapsedTimer waited;
        waited.start();
        // Far above what a quiet machine needs, for a loaded one.
        while ((!lastShown() || answeredAt < 0) && waited.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        writer.join();
        QCoreApplication::processEvents();
        ASSERT_TRUE(lastShown()) << document->lastBlock().text().toStdString();
        const int kept = std::min(c.lines, OutputWindow::kMaxLines);
        // At most the first batch came before the question.
        EXPECT_GE(answeredAt, 0);
        EXPECT_LT(answeredAt, kept);
        EXPECT_EQ(document->blockCount(), kept);
        EXPECT_EQ(document->firstBlock().text(), QStringLiteral("line %1").arg(c.lines - kept));
        EXPECT_EQ(window.linesGone(), c.gone);
        EXPECT_EQ(window.linesGoneShown(), c.gone > 0);
        if (c.gone > 0) {
            EXPECT_EQ(window.linesGoneLabel()->text(),
                      QStringLiteral("%1 earlier lines went: the window keeps the last %2.")
                          .arg(QLocale().toString(c.gone), QLocale().toString(OutputWindow::kMaxLines)));
        }
        // A clear starts the count again.
        window.clearAction()->trigger();
        EXPECT_EQ(window.linesGone(), 0);
        EXPECT_FALSE(window.linesGoneShown());
    }
}

// Lines, notices and marks keep their order through the feed, and a mark
// that went with the oldest entries still greys what was shown before it.
TEST(OutputFeed, KeepsItsBoundOfTheNewestEntriesInOrder)
{
    struct Case
    {
        const char* name;
        int bound;
        std::vector<OutputFeed::Entry::Kind> pushed;
        std::vector<OutputFeed::Entry::Kind> taken;
        qint64 dropped;
        bool markDropped;
    };
    using K = OutputFeed::Entry;
    const Case cases[] = {
        {"within the bound", 4, {K::Line, K::Outdated, K::Notice}, {K::Line, K::Outdated, K::Notice}, 0, false},
        {"the oldest go", 2, {K::Line, K::Notice, K::Line}, {K::Notice, K::Line}, 1, false},
        {"a mark among them is told", 2, {K::Outdated, K::Line, K::Line, K::Notice}, {K::Line, K::Notice}, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OutputFeed feed(c.bound);
        std::vector<bool> asked;
        for (std::size_t i = 0; i < c.pushed.size(); ++i)
            asked.push_back(feed.push({c.pushed[i], QString::number(i), false, QTime()}));
        // Only the first push asks for a flush.
        EXPECT_TRUE(asked.front());
        EXPECT_EQ(std::count(asked.begin(), asked.end(), true), 1);
        const OutputFeed::Taken taken = feed.take(100);
        std::vector<OutputFeed::Entry::Kind> kinds;
        for (const OutputFeed::Entry& entry : taken.entries)
            kinds.push_back(entry.kind);
        EXPECT_EQ(kinds, c.taken);
        EXPECT_EQ(taken.entries.back().text, QString::number(c.pushed.size() - 1));
        EXPECT_EQ(taken.dropped, c.dropped);
        EXPECT_EQ(taken.markDropped, c.markDropped);
        EXPECT_FALSE(taken.more);
        // Emptied: the next push asks again.
        EXPECT_TRUE(feed.push({K::Line, QString(), false, QTime()}));
    }
}

} // namespace

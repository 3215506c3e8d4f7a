// The output window: output lines shown as text (markup included), optional
// time stamps, teal bold notices, outdated lines greyed, clearing, and the
// default and stored geometry.
#include "editor/log/BrindlewickLogger.h"
#include "editor/log/OutputWindow.h"

#include <gtest/gtest.h>

#include <algorithm>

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

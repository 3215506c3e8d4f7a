// The real editor program: one instance per user, a second start raises the
// first, says so in one line and exits with 0 leaving no trace, another
// user's start is an editor of its own, an orderly stop closes the log, and a
// local server that cannot listen ends the program with -1.
#include "tests/editor/app/EditorProcess.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

namespace {

// The start and close lines of the log; the platform's own warnings in
// between are left out.
QStringList logLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (line.endsWith(QStringLiteral("] Brindlewick Started")) || line.endsWith(QStringLiteral("] Brindlewick Closed")))
            lines << line;
    return lines;
}

const QRegularExpression kStarted(QStringLiteral(R"(^\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}\] Brindlewick Started$)"));
const QRegularExpression kClosed(QStringLiteral(R"(^\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}\] Brindlewick Closed$)"));

TEST(EditorProgram, SecondStartRaisesTheFirstAndExitsWithZero)
{
    QTemporaryDir root;
    EditorProcess first(root.path());
    ASSERT_TRUE(first.start());
    ASSERT_TRUE(first.waitUntilShown(20000));

    EditorProcess second(root.path());
    ASSERT_TRUE(second.start());
    ASSERT_TRUE(second.waitForExit(10000));
    EXPECT_EQ(second.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.process().exitCode(), 0);
    // One line tells the user why no window opened.
    const QList<QByteArray> said = second.readStandardOutput().split('\n');
    ASSERT_EQ(said.size(), 2) << said.join('|').constData();
    EXPECT_TRUE(said[0].contains("already running")) << said[0].constData();
    EXPECT_TRUE(said[1].isEmpty());
    EXPECT_EQ(first.process().state(), QProcess::Running);
    // The running instance still answers.
    EXPECT_TRUE(first.waitUntilShown(5000));

    ASSERT_TRUE(first.terminate(10000));
    EXPECT_EQ(first.process().exitCode(), 0);
    // The second start left no run of its own in the log.
    const QStringList lines = logLines(first.logFilePath());
    ASSERT_EQ(lines.size(), 2) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(kStarted.match(lines[0]).hasMatch());
    EXPECT_TRUE(kClosed.match(lines[1]).hasMatch());
}

TEST(EditorProgram, AnotherUsersStartIsAnEditorOfItsOwn)
{
    // Two users: their own homes and runtime folders, one temporary folder.
    QTemporaryDir shared;
    const QString temp = shared.filePath(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkpath(temp));
    EditorProcess first(shared.filePath(QStringLiteral("one")), temp);
    ASSERT_TRUE(first.start());
    ASSERT_TRUE(first.waitUntilShown(20000));

    EditorProcess second(shared.filePath(QStringLiteral("two")), temp);
    ASSERT_TRUE(second.start());
    ASSERT_TRUE(second.waitUntilShown(20000)) << second.readStandardOutput().constData();
    EXPECT_EQ(first.process().state(), QProcess::Running);
    EXPECT_TRUE(second.readStandardOutput().isEmpty());

    ASSERT_TRUE(second.terminate(10000));
    ASSERT_TRUE(first.terminate(10000));
    EXPECT_EQ(logLines(first.logFilePath()).size(), 2);
    EXPECT_EQ(logLines(second.logFilePath()).size(), 2);
}

TEST(EditorProgram, EachRunAppendsAStartAndACloseLine)
{
    QTemporaryDir root;
    for (int run = 0; run < 2; ++run) {
        EditorProcess editor(root.path());
        ASSERT_TRUE(editor.start());
        ASSERT_TRUE(editor.waitUntilShown(20000));
        ASSERT_TRUE(editor.terminate(10000));
        EXPECT_EQ(editor.process().exitStatus(), QProcess::NormalExit);
    }
    const QStringList lines = logLines(root.path() + QStringLiteral("/home/.config/Brindlewick Software/Brindlewick/Brindlewick.log"));
    ASSERT_EQ(lines.size(), 4) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(kStarted.match(lines[0]).hasMatch()) << lines[0].toStdString();
    EXPECT_TRUE(kClosed.match(lines[1]).hasMatch()) << lines[1].toStdString();
    EXPECT_TRUE(kStarted.match(lines[2]).hasMatch());
    EXPECT_TRUE(kClosed.match(lines[3]).hasMatch());
}

// A library file with no nodes, laid out as the library format gives it.
QByteArray emptyLibrary(const QString& id, const QString& name, const QString& description = QString())
{
    QByteArray bytes("BWLIB");
    const auto appendUInt32 = [&](quint32 value) {
        for (int i = 0; i < 4; ++i)
            bytes.append(char(value >> (8 * i)));
    };
    appendUInt32(252);
    for (const QString& text : {id, name, description, QString(), QString()}) {
        appendUInt32(quint32(text.size()));
        for (const QChar unit : text)
            bytes.append(char(unit.unicode() & 0xff)).append(char(unit.unicode() >> 8));
    }
    return bytes.append(2, '\0');
}

TEST(EditorProgram, ALibraryFromTheAutoImportFolderIsListedAfterAStartAndQuit)
{
    QTemporaryDir root;
    const QString libraries = root.path() + QStringLiteral("/home/.config/Brindlewick Software/Brindlewick/Libraries/");
    ASSERT_TRUE(QDir().mkpath(libraries + QStringLiteral("AUTOIMPORT")));
    {
        QFile file(libraries + QStringLiteral("AUTOIMPORT/delivered.bnl"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(emptyLibrary(QStringLiteral("id-delivered"), QStringLiteral("Delivered")));
    }
    EditorProcess editor(root.path());
    ASSERT_TRUE(editor.start());
    ASSERT_TRUE(editor.waitUntilShown(20000));
    ASSERT_TRUE(editor.terminate(10000));
    EXPECT_FALSE(QFileInfo::exists(libraries + QStringLiteral("AUTOIMPORT")));

    QFile list(libraries + QStringLiteral("libs.cfg"));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    const QJsonArray entries = QJsonDocument::fromJson(list.readAll()).object().value("Libraries").toArray();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].toObject().value("caption").toString(), QStringLiteral("Delivered"));
    const QString fileName = entries[0].toObject().value("lib_file_name").toString();
    QFile library(libraries + fileName);
    ASSERT_TRUE(library.open(QIODevice::ReadOnly)) << fileName.toStdString();
    EXPECT_EQ(library.readAll(), emptyLibrary(QStringLiteral("id-delivered"), QStringLiteral("Delivered")));
}

// The editor killed (SIGKILL) in the middle of its pass over a hundred
// delivered libraries: the next start lists each of them once, and the
// folder then holds only the listed library files, no copy of the pass cut
// short and no temporary of a save it was in.
TEST(EditorProgram, AnAutoImportPassKilledMidwayLeavesNothingBehind)
{
    QTemporaryDir root;
    const QString libraries = root.path() + QStringLiteral("/home/.config/Brindlewick Software/Brindlewick/Libraries/");
    ASSERT_TRUE(QDir().mkpath(libraries + QStringLiteral("AUTOIMPORT")));
    constexpr int kDelivered = 100;
    const QString padding(50000, QLatin1Char('d'));
    for (int i = 0; i < kDelivered; ++i) {
        QFile file(libraries + QStringLiteral("AUTOIMPORT/delivered-%1.bnl").arg(i));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(emptyLibrary(QStringLiteral("id-%1").arg(i), QStringLiteral("Delivered %1").arg(i), padding));
    }
    const auto copiesMade = [&] {
        return QDir(libraries).entryList({QStringLiteral("*.bnl"), QStringLiteral("*.saving")},
                                         QDir::Files | QDir::Hidden);
    };
    {
        EditorProcess editor(root.path());
        ASSERT_TRUE(editor.start());
        QElapsedTimer waited;
        waited.start();
        // A third of the way through the pass.
        while (copiesMade().size() < kDelivered / 3 && waited.elapsed() < 20000)
            QThread::usleep(200);
        ::kill(pid_t(editor.process().processId()), SIGKILL);
        ASSERT_TRUE(editor.waitForExit(10000));
        EXPECT_EQ(editor.process().exitStatus(), QProcess::CrashExit);
    }
    const QStringList leftByTheKill = copiesMade();
    EXPECT_FALSE(leftByTheKill.isEmpty());

    EditorProcess next(root.path());
    ASSERT_TRUE(next.start());
    ASSERT_TRUE(next.waitUntilShown(20000));
    ASSERT_TRUE(next.terminate(10000));
    EXPECT_FALSE(QFileInfo::exists(libraries + QStringLiteral("AUTOIMPORT")));
    QFile list(libraries + QStringLiteral("libs.cfg"));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    QStringList listedFiles;
    QStringList captions;
    for (const QJsonValue& entry : QJsonDocument::fromJson(list.readAll()).object().value("Libraries").toArray()) {
        listedFiles << entry.toObject().value("lib_file_name").toString();
        captions << entry.toObject().value("caption").toString();
    }
    captions.sort();
    QStringList expected;
    for (int i = 0; i < kDelivered; ++i)
        expected << QStringLiteral("Delivered %1").arg(i);
    expected.sort();
    EXPECT_EQ(captions, expected);
    listedFiles.sort();
    QStringList files = copiesMade();
    files.sort();
    EXPECT_EQ(files, listedFiles) << "killed with " << leftByTheKill.size() << " files made";
}

TEST(EditorProgram, ServerThatCannotListenEndsWithMinusOne)
{
    QTemporaryDir root;
    EditorProcess editor(root.path());
    // A folder where the server's socket should be cannot be removed as a
    // stale server, so listening fails.
    ASSERT_TRUE(QDir().mkpath(editor.serverPath() + QStringLiteral("/occupied")));
    ASSERT_TRUE(editor.start());
    ASSERT_TRUE(editor.waitForExit(20000));
    EXPECT_EQ(editor.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(editor.process().exitCode(), 255);
    EXPECT_FALSE(QFile::exists(editor.logFilePath()));
}

} // namespace

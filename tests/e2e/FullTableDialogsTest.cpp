// The editor with no descriptor left: every dialog, box and window its
// commands open is opened, painted and closed, on the offscreen platform and
// on a real X server (Xvfb, where one is installed), and the editor answers
// afterwards and plays once descriptors are free again.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <unistd.h>

#include <cstdio>
#include <memory>

#include "tests/e2e/E2eActions.h"
#include "tests/e2e/EndToEndFixture.h"

namespace {

// An X server of the test's own, on a display nobody uses; none where Xvfb
// is not installed.
class TestXServer
{
public:
    TestXServer()
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (program.isEmpty())
            return;
        for (int display = 140 + int(::getpid() % 500), tries = 0; tries < 50; ++display, ++tries) {
            const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(display);
            if (QFileInfo::exists(socket) || QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(display)))
                continue;
            m_process.start(program, {QStringLiteral(":%1").arg(display), QStringLiteral("-screen"),
                                      QStringLiteral("0"), QStringLiteral("1600x1200x24"), QStringLiteral("-nolisten"),
                                      QStringLiteral("tcp")});
            m_process.waitForStarted(30000);
            // A loaded machine starts it slowly: a generous wait.
            QElapsedTimer waited;
            waited.start();
            while (!QFileInfo::exists(socket) && waited.elapsed() < 30000 && m_process.state() != QProcess::NotRunning)
                QThread::msleep(20);
            if (QFileInfo::exists(socket) && m_process.state() == QProcess::Running) {
                m_display = QStringLiteral(":%1").arg(display);
                return;
            }
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    ~TestXServer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000)) {
                m_process.kill();
                m_process.waitForFinished(5000);
            }
        }
    }
    TestXServer(const TestXServer&) = delete;
    TestXServer& operator=(const TestXServer&) = delete;

    // ":N", or empty when no server runs.
    const QString& display() const { return m_display; }

private:
    QProcess m_process;
    QString m_display;
};

class EveryDialogAtAFullTable : public EndToEndTest, public testing::WithParamInterface<const char*>
{
protected:
    QProcessEnvironment platform()
    {
        QProcessEnvironment env;
        if (QLatin1String(GetParam()) == QLatin1String("xcb")) {
            server = std::make_unique<TestXServer>();
            if (server->display().isEmpty())
                return env;
            env.insert("QT_QPA_PLATFORM", "xcb");
            env.insert("DISPLAY", server->display());
        }
        return env;
    }

    QStringList dialogs() const { return editor->lines().filter(QRegularExpression("^dialog ")); }

    std::unique_ptr<TestXServer> server;
};

TEST_P(EveryDialogAtAFullTable, EachOpensAndTheEditorAnswersAfter)
{
    const QProcessEnvironment env = platform();
    if (QLatin1String(GetParam()) == QLatin1String("xcb") && env.isEmpty())
        GTEST_SKIP() << "no X server (Xvfb) to run the editor on";
    startBoth({}, env);
    ASSERT_FALSE(HasFatalFailure());
    const QString action = writeLoopAction(user.path("walked.bwf"), "Walked", 1, 1);
    import(action);
    // Played once, so that it is the current action of the list: the
    // commands on it (edit, export, rename, delete) open their dialogs.
    editor->send("play " + action);
    ASSERT_TRUE(editor->waitForCount("box ", 1, 30000)) << editor->lines().join('\n').toStdString();

    editor->send("take-descriptors");
    ASSERT_FALSE(editor->waitFor("descriptors-taken ", 60000).isEmpty()) << editor->state().toStdString();
    editor->send("open-every-dialog");
    // Dozens of dialogs, each painted a moment: far more time than a quiet
    // machine needs, for a loaded one.
    const QString walked = editor->waitFor("walked ", 240000);
    ASSERT_FALSE(walked.isEmpty()) << editor->state().toStdString() << "\n"
                                   << editor->lines().join('\n').toStdString();
    // The walk gave the descriptors back at its end.
    // The editor answers on the window's thread after it all.
    editor->send("link");
    EXPECT_FALSE(editor->waitFor("link ", 60000).isEmpty()) << editor->state().toStdString();
    const QStringList opened = dialogs();
    for (const char* expected : {"dialog QFileDialog Import actions", "dialog QFileDialog Export actions",
                                 "dialog QInputDialog Rename action", "dialog QFileDialog Import Libraries",
                                 "dialog QFileDialog Save File As...", "dialog OptionsWindow Options"})
        EXPECT_TRUE(opened.contains(QString::fromLatin1(expected))) << expected << "\n"
                                                                     << opened.join('\n').toStdString();
    EXPECT_TRUE(editor->state().startsWith("the editor runs")) << editor->state().toStdString();
    // The walk's last commands took it out of the list.
    editor->send("import " + action);
    ASSERT_FALSE(editor->waitFor("imported ", 60000).isEmpty()) << editor->state().toStdString();
    editor->send("play " + action);
    EXPECT_FALSE(editor->waitFor("box Action execution finished!", 60000).isEmpty())
        << editor->lines().join('\n').toStdString();
    std::printf("%s: %s, %d dialogs and boxes\n", GetParam(), qPrintable(walked), int(opened.size()));
    EXPECT_EQ(pshost->process().state(), QProcess::Running) << pshost->errorText().toStdString();
}

// A sound file imported with no descriptor left is not marked: the user reads
// that it could not be read just now, and once descriptors are free again
// it is read again, unmarked, and plays. A file refused for a reason of its
// own is marked as before.
TEST_F(EndToEndTest, AFileImportedAtAFullTableIsReadAgainNotMarked)
{
    startBoth();
    ASSERT_FALSE(HasFatalFailure());
    const QString sound = writeLoopAction(user.path("sound.bwf"), "Sound", 1, 1);
    const QString broken = user.path("broken.bwf");
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{\"not\": \"an action");
    }
    import(broken);
    ASSERT_TRUE(editor->waitForCount("box ", 1, 30000)) << editor->lines().join('\n').toStdString();
    editor->send("take-descriptors");
    ASSERT_FALSE(editor->waitFor("descriptors-taken ", 60000).isEmpty()) << editor->state().toStdString();
    import(sound);
    ASSERT_TRUE(editor->waitForCount("box ", 2, 30000)) << editor->lines().join('\n').toStdString();
    const QString told = editor->lines().filter("box ").last();
    EXPECT_TRUE(told.contains("could not be read just now, for want of file descriptors or memory") &&
                told.contains("sound.bwf: The file cannot be opened (Too many open files)") &&
                told.contains("not marked, and are read again in a moment"))
        << told.toStdString();
    editor->send("marks " + sound);
    EXPECT_EQ(editor->waitFor("mark ", 30000), "mark  | read again yes");

    editor->send("give-descriptors");
    ASSERT_FALSE(editor->waitFor("descriptors-given", 60000).isEmpty());
    // Read again a few seconds after the refusal; a loaded machine is given
    // far longer.
    QElapsedTimer waited;
    waited.start();
    QString mark;
    do {
        QThread::msleep(500);
        editor->send("marks " + sound);
        mark = editor->waitFor("mark ", 30000);
    } while (mark != "mark  | read again no" && waited.elapsed() < 60000);
    EXPECT_EQ(mark, "mark  | read again no");
    editor->send("marks " + broken);
    const QString brokenMark = editor->waitFor("mark ", 30000);
    EXPECT_TRUE(brokenMark.startsWith("mark ") && !brokenMark.startsWith("mark  |")) << brokenMark.toStdString();
    editor->send("play " + sound);
    EXPECT_FALSE(editor->waitFor("box Action execution finished!", 30000).isEmpty())
        << editor->lines().join('\n').toStdString();
    EXPECT_TRUE(editor->quit());
}

INSTANTIATE_TEST_SUITE_P(Platforms, EveryDialogAtAFullTable, testing::Values("offscreen", "xcb"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace

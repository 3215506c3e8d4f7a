#pragma once
// The fixture of every end-to-end test: a private user folder, a real pshost
// serving the plug-in, and the driven editor linked to it.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QThread>

#include <memory>

#include "tests/e2e/E2eActions.h"
#include "tests/e2e/E2eProcesses.h"

class EndToEndTest : public testing::Test
{
protected:
    // pshost first (it makes the link keys), then the editor, linked. More
    // arguments of pshost (a document fixture) come after the default ones.
    void startBoth(const QStringList& hostArguments = {}, const QProcessEnvironment& editorEnvironment = {},
                   const QProcessEnvironment& hostEnvironment = {})
    {
        pshost = std::make_unique<PsHostProcess>(
            user, QStringList{"--serve", "--log", user.path("events.log")} + hostArguments, hostEnvironment);
        ASSERT_EQ(pshost->process().state(), QProcess::Running);
        // The key file is made once; the editor must read it, not race it.
        // pshost may be slow to start on a loaded machine: a generous deadline.
        QElapsedTimer waited;
        waited.start();
        while (!QFile::exists(keyFile()) && waited.elapsed() < 30000 &&
               pshost->process().state() == QProcess::Running)
            QThread::msleep(20);
        ASSERT_TRUE(QFile::exists(keyFile())) << pshost->errorText().toStdString();
        editor = std::make_unique<DrivenEditor>(user, editorEnvironment);
        ASSERT_FALSE(editor->waitFor("ready").isEmpty()) << pshost->errorText().toStdString();
        ASSERT_TRUE(editor->waitUntilLinked()) << pshost->errorText().toStdString();
    }

    QString keyFile() const { return user.path("home/.config/Brindlewick Software/Brindlewick/LinkKeys"); }

    // Imports the action into the list.
    void import(const QString& path)
    {
        editor->send("import " + path);
        ASSERT_FALSE(editor->waitFor("imported ").isEmpty());
    }

    // Both programs started, and a short loop action (two passes) written
    // under the name and imported; gives its path.
    QString startBothWithLoopAction(const QString& fileName)
    {
        startBoth();
        if (testing::Test::HasFatalFailure())
            return {};
        const QString action = writeLoopAction(user.path(fileName), QFileInfo(fileName).baseName(), 1, 2);
        import(action);
        return action;
    }

    // Imports the action into the list and plays it through the Play command.
    void play(const QString& path)
    {
        import(path);
        editor->send("play " + path);
    }

    // Writes pshost's document fixture (the JSON that --fixture reads) into
    // the user folder and gives its path.
    QString writeDocumentFixture(const QByteArray& json)
    {
        const QString path = user.path("document.json");
        QFile document(path);
        EXPECT_TRUE(document.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
        document.write(json);
        return path;
    }

    // Plays the action to its end, expects the run to finish without a
    // failure box, quits the editor and gives the events pshost played.
    QString playToEnd(const QString& action)
    {
        play(action);
        EXPECT_FALSE(editor->waitFor("form-closed").isEmpty()) << editor->lines().join('\n').toStdString();
        EXPECT_EQ(editor->lines().filter("box "), QStringList{"box Action execution finished!"})
            << editor->lines().join('\n').toStdString();
        EXPECT_TRUE(editor->quit());
        return playedEvents();
    }

    // Plays the action to its end as playToEnd does, but gives the text of
    // the editor's output window, read before it quits; pshost goes on.
    QString playToEndForOutput(const QString& action)
    {
        play(action);
        EXPECT_FALSE(editor->waitFor("form-closed", 30000).isEmpty()) << editor->lines().join('\n').toStdString();
        EXPECT_EQ(editor->lines().filter("box "), QStringList{"box Action execution finished!"})
            << editor->lines().join('\n').toStdString();
        editor->send("output");
        const QString output = editor->waitFor("output-window ");
        EXPECT_TRUE(editor->quit());
        return output;
    }

    // Stops pshost, so that its log is complete, and gives the events it played.
    QString playedEvents()
    {
        pshost->stop();
        QFile log(user.path("events.log"));
        EXPECT_TRUE(log.open(QIODevice::ReadOnly | QIODevice::Text));
        return QString::fromUtf8(log.readAll());
    }

    // The editor's log file as it is now.
    QString editorLog() const
    {
        QFile file(user.path("home/.config/Brindlewick Software/Brindlewick/Brindlewick.log"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
        return QString::fromUtf8(file.readAll());
    }

    int indexOf(const QString& line) const { return editor->lines().indexOf(line); }

    E2eUser user;
    std::unique_ptr<PsHostProcess> pshost;
    std::unique_ptr<DrivenEditor> editor;
};

// The save nodes played by a real pshost from the editor's link: Save To PNG
// over an existing file, whose backup name the plug-in asks the editor for,
// then Save back to the file the document now has. And Save To PNG replayed
// by pshost alone: a new file saves; over an existing file, with no editor to
// name the backup, the plug-in names it itself and the save replaces the file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

#include "tests/e2e/E2eActions.h"
#include "tests/e2e/EndToEndFixture.h"

namespace saveEndToEndTest {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(EndToEndTest, SaveToPngReplacesTheFileThenSaveWritesItAgain)
{
    ASSERT_TRUE(QDir().mkpath(user.path("out")));
    const QString target = user.path("out/poster.png");
    {
        QFile original(target);
        ASSERT_TRUE(original.open(QIODevice::WriteOnly));
        original.write("original");
    }
    startBoth({"--fixture", writeDocumentFixture(R"({"documents": [{"name": "Poster", "width": 400,
        "height": 300, "layers": [{"name": "Background", "background": true}]}]})")});
    const QString events = playToEnd(writeCommandChainAction(
        user.path("chain.bwf"), "Chain",
        {{"SaveToPNG", {{"file_name", target}, {"overwrite", true}, {"size_mode", 0}}}, {"Save", {}}}));
    const int png = events.indexOf("'PNGF'");
    ASSERT_GE(png, 0) << events.toStdString();
    EXPECT_EQ(events.count("'PNGF'"), 1) << events.toStdString();
    EXPECT_EQ(events.count("'save' dialog 2 asynchronous result 0"), 2) << events.toStdString();
    EXPECT_LT(events.indexOf("'save'"), png) << events.toStdString();
    EXPECT_GE(events.indexOf("'In  ' alis \"" + target + "\""), 0) << events.toStdString();
    // Save wrote the document's own file last; the backup is gone.
    EXPECT_EQ(contentOf(target), QByteArray("pshost saved Poster as 'own file'\n"));
    EXPECT_EQ(QDir(user.path("out")).entryList(QDir::Files), QStringList{"poster.png"});
}

TEST_F(EndToEndTest, AReplayedSaveToPngWritesANewFileAndReplacesAnExistingOneWithoutTheEditor)
{
    ASSERT_TRUE(QDir().mkpath(user.path("out")));
    const QString target = user.path("out/poster.png");
    const QString fixture = writeDocumentFixture(R"({"documents": [{"name": "Poster", "width": 400,
        "height": 300, "layers": [{"name": "Background", "background": true}]}]})");
    const QString action = writeCommandChainAction(user.path("save.bwf"), "Save",
                                                   {{"SaveToPNG", {{"file_name", target}, {"overwrite", true}}}});
    // The request to the absent editor gives its empty answer after a
    // twentieth of the time-out.
    QProcessEnvironment shorter;
    shorter.insert("BRINDLEWICK_LINK_TIME_PERCENT", "5");
    const auto replay = [&](const QString& log) {
        PsHostProcess alone(user, {"--fixture", fixture, "--play", action, "--log", user.path(log)}, shorter);
        EXPECT_TRUE(alone.waitForExit(30000));
        return std::make_pair(alone.process().exitCode(), contentOf(user.path(log)));
    };

    const auto [saved, events] = replay("new.log");
    EXPECT_EQ(saved, 0) << events.toStdString();
    EXPECT_GE(events.indexOf("'save' dialog 2"), 0) << events.toStdString();
    EXPECT_GE(events.indexOf("'As  ' Objc 'PNGF'"), 0) << events.toStdString();
    EXPECT_GE(events.indexOf("'In  ' alis \"" + target.toUtf8() + "\""), 0) << events.toStdString();
    EXPECT_EQ(contentOf(target), QByteArray("pshost saved Poster as 'PNGF'\n"));

    QFile::remove(target);
    {
        QFile original(target);
        ASSERT_TRUE(original.open(QIODevice::WriteOnly));
        original.write("original");
    }
    const auto [replaced, played] = replay("existing.log");
    EXPECT_EQ(replaced, 0) << played.toStdString();
    EXPECT_GE(played.indexOf("'save' dialog 2"), 0) << played.toStdString();
    EXPECT_EQ(contentOf(target), QByteArray("pshost saved Poster as 'PNGF'\n"));
    // The backup the file was kept under while the save ran is gone.
    EXPECT_EQ(QDir(user.path("out")).entryList(QDir::Files), QStringList{"poster.png"});
}

} // namespace saveEndToEndTest

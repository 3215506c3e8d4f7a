/*
 * Checks how the link's keys are kept on disk: loadOrCreate makes a missing key file, reads the
 * same keys back later, and refuses an unfit file with a reason. The tests work in temporary
 * folders, put a file, symbolic link or FIFO at the path keyPath gives, and then look at both the
 * result and whyNot. The last test touches no key file: it changes environment variables and
 * checks the folder derived from them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <vector>

#include "link/curve/LinkKeys.h"
#include "tests/link/support/LinkTestSupport.h"
#include "tests/support/FifoGuard.h"

namespace {

std::string keyPath(const std::string& folder)
{
    return folder + "/" + LinkKeys::fileName();
}

void writeFile(const std::string& path, const std::string& text, mode_t mode)
{
    // The temporary stream is destroyed at the end of this statement, so the text is flushed and
    // closed before the mode changes.
    std::ofstream(path) << text;
    // The stream creates the file with a mode cut down by the umask; chmod sets exactly the mode
    // asked for, whatever the umask is.
    chmod(path.c_str(), mode);
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LinkKeys, CreatesAPrivateFileInMissingFoldersAndReadsTheSameKeysAgain)
{
    const std::string folder = linktest::makeTemporaryFolder() + "/Brindlewick Software/Brindlewick";
    std::string whyNot;
    const auto created = LinkKeys::loadOrCreate(folder, whyNot);
    ASSERT_TRUE(created) << whyNot;

    struct stat info;
    ASSERT_EQ(stat(keyPath(folder).c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also carries and leaves the permissions.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_NE(created->editor.publicKey, created->plugin.publicKey);

    const auto again = LinkKeys::loadOrCreate(folder, whyNot);
    ASSERT_TRUE(again) << whyNot;
    EXPECT_EQ(again->editor.secretKey, created->editor.secretKey);
    EXPECT_EQ(again->plugin.publicKey, created->plugin.publicKey);
}

TEST(LinkKeys, ProgramsStartingTogetherAgreeOnOneFile)
{
    const std::string folder = linktest::makeTemporaryFolder() + "/data";
    constexpr int kPrograms = 8;
    // Sized up front so that each thread writes its own element and the vector never reallocates
    // under them.
    std::vector<std::optional<LinkKeys>> results(kPrograms);
    std::vector<std::thread> threads;
    for (int i = 0; i < kPrograms; ++i) {
        threads.emplace_back([&, i] {
            std::string whyNot;
            results[i] = LinkKeys::loadOrCreate(folder, whyNot);
        });
    }
    for (auto& thread : threads)
        thread.join();
    for (const auto& keys : results) {
        ASSERT_TRUE(keys);
        EXPECT_EQ(keys->editor.secretKey, results[0]->editor.secretKey);
        EXPECT_EQ(keys->plugin.secretKey, results[0]->plugin.secretKey);
    }
}

TEST(LinkKeys, RefusesAFileOthersCanReadOrWrite)
{
    // One case for each way in: 0644 lets group and others read, 0640 only the group, 0602 lets
    // others write without reading, and 0666 opens both to everyone.
    for (mode_t mode : {0644, 0640, 0602, 0666}) {
        const std::string folder = linktest::makeTemporaryFolder();
        writeFile(keyPath(folder), LinkKeys::generate().toText(), mode);
        std::string whyNot;
        EXPECT_FALSE(LinkKeys::loadOrCreate(folder, whyNot)) << std::oct << mode;
        EXPECT_NE(whyNot.find("mode 0600"), std::string::npos) << whyNot;
    }
}

TEST(LinkKeys, RefusesASymbolicLinkInPlaceOfTheFile)
{
    const std::string folder = linktest::makeTemporaryFolder();
    // The target is a well-formed key file with mode 0600, so only the link itself can be the
    // ground for refusal.
    writeFile(folder + "/elsewhere", LinkKeys::generate().toText(), 0600);
    ASSERT_EQ(symlink((folder + "/elsewhere").c_str(), keyPath(folder).c_str()), 0);
    std::string whyNot;
    EXPECT_FALSE(LinkKeys::loadOrCreate(folder, whyNot));
    EXPECT_FALSE(whyNot.empty());
}

// A FIFO under the key file's name is refused at once: nothing waits for a
// writer that never comes.
TEST(LinkKeys, RefusesAFifoInPlaceOfTheFileWithoutWaiting)
{
    const std::string folder = linktest::makeTemporaryFolder();
    ASSERT_EQ(mkfifo(keyPath(folder).c_str(), 0600), 0);
    // The key file is opened without waiting, then refused.
    const FifoGuard guard(keyPath(folder), FifoGuard::Opening::WithoutWaiting);
    std::string whyNot;
    EXPECT_FALSE(LinkKeys::loadOrCreate(folder, whyNot));
    EXPECT_NE(whyNot.find("is not a regular file"), std::string::npos) << whyNot;
}

TEST(LinkKeys, RefusesMalformedFilesAndSaysWhy)
{
    const LinkKeys keys = LinkKeys::generate();
    const LinkKeys other = LinkKeys::generate();
    const std::string good = keys.toText();
    // Swaps the first occurrence of a piece of the good text. If the piece is absent, find gives
    // npos and replace throws, so a case cannot silently run with the unchanged text.
    const auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case
    {
        const char* name;
        std::string text;
        const char* reason;
    };
    // Each text breaks one rule. The short key loses its first character, 39 instead of 40; the
    // double quote is outside the Z85 alphabet; the foreign public key is well formed but comes
    // from another pair, so only a check against the secret key can catch it.
    const Case cases[] = {
        {"empty", "", "lacks editor-public"},
        {"missing line", replaced("plugin-secret=" + keys.plugin.secretKey + "\n", ""),
         "lacks plugin-secret"},
        {"twice", good + "editor-public=" + keys.editor.publicKey + "\n", "twice"},
        {"short key", replaced(keys.editor.secretKey, keys.editor.secretKey.substr(1)), "not a key"},
        {"not z85", replaced(keys.plugin.publicKey, std::string(40, '"')), "not a key"},
        {"foreign public key", replaced(keys.editor.publicKey, other.editor.publicKey), "does not belong"},
        {"unknown line", good + "something else\n", "unknown line"},
    };
    for (const Case& c : cases) {
        const std::string folder = linktest::makeTemporaryFolder();
        writeFile(keyPath(folder), c.text, 0600);
        std::string whyNot;
        EXPECT_FALSE(LinkKeys::loadOrCreate(folder, whyNot)) << c.name;
        EXPECT_NE(whyNot.find(c.reason), std::string::npos) << c.name << ": " << whyNot;
        EXPECT_EQ(readFile(keyPath(folder)), c.text) << c.name << ": a refused file is left as it was";
    }
}

TEST(LinkKeys, DefaultFolderFollowsTheGenericConfigurationLocation)
{
    // Copied into a string because the pointer from getenv may no longer hold the old value after
    // setenv.
    const std::string saved = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
    setenv("XDG_CONFIG_HOME", "/somewhere/config", 1);
    EXPECT_EQ(LinkKeys::defaultFolder(), "/somewhere/config/Brindlewick Software/Brindlewick");
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(LinkKeys::defaultFolder(), "/home/someone/.config/Brindlewick Software/Brindlewick");
    if (!saved.empty())
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
}

} // namespace

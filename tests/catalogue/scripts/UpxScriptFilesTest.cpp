// The cache of UXP script files: one file per text, reused and made again
// when it went missing, least recently used files dropped to fit the
// capacity, a text beyond the capacity kept while it runs, and no entry for a
// file that could not be made.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "catalogue/scripts/UpxScriptFiles.h"

namespace upxScriptFilesTest {
namespace {

namespace fs = std::filesystem;

class UpxFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = fs::temp_directory_path() /
                   ("upx-files-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }
    std::size_t filesInFolder() const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()));
    }
    static std::string contentOf(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        return content.str();
    }
    fs::path m_folder;
};

} // namespace
} // namespace upxScriptFilesTest

using namespace upxScriptFilesTest;

TEST_F(UpxFiles, OneFilePerTextReusedForTheSameText)
{
    UpxScriptFiles files(100, m_folder.u8string());
    const std::string a = files.fileFor("run();");
    const std::string b = files.fileFor("other();");
    EXPECT_EQ(files.fileFor("run();"), a);
    EXPECT_NE(a, b);
    EXPECT_EQ(filesInFolder(), 2u);
    EXPECT_EQ(contentOf(a), "run();");
    EXPECT_EQ(files.totalCost(), 14u);
}

TEST_F(UpxFiles, CostCountsUtf16CodeUnits)
{
    EXPECT_EQ(UpxScriptFiles::costOf(""), 0u);
    EXPECT_EQ(UpxScriptFiles::costOf("abc"), 3u);
    EXPECT_EQ(UpxScriptFiles::costOf("Ü"), 1u);
    EXPECT_EQ(UpxScriptFiles::costOf("𝄞"), 2u);
}

TEST_F(UpxFiles, TheLeastRecentlyUsedFilesGoToMakeRoom)
{
    UpxScriptFiles files(10, m_folder.u8string());
    const std::string first = files.fileFor("aaaa");
    const std::string second = files.fileFor("bbbb");
    files.fileFor("aaaa"); // now the most recently used
    const std::string third = files.fileFor("cccc");
    EXPECT_TRUE(fs::exists(first));
    EXPECT_FALSE(fs::exists(second));
    EXPECT_TRUE(fs::exists(third));
    EXPECT_EQ(files.count(), 2u);
    EXPECT_EQ(files.totalCost(), 8u);
}

// A text beyond the capacity keeps its file until the next text comes.
TEST_F(UpxFiles, ATextBeyondTheCapacityKeepsItsFileWhileItRuns)
{
    UpxScriptFiles files(4, m_folder.u8string());
    const std::string small = files.fileFor("ab");
    const std::string big = files.fileFor("abcdefgh");
    EXPECT_TRUE(fs::exists(big));
    EXPECT_FALSE(fs::exists(small));
    EXPECT_EQ(contentOf(big), "abcdefgh");
    files.fileFor("cd");
    EXPECT_FALSE(fs::exists(big));
}

TEST_F(UpxFiles, AFileRemovedBySomeoneElseIsMadeAgain)
{
    UpxScriptFiles files(100, m_folder.u8string());
    const std::string path = files.fileFor("run();");
    fs::remove(path);
    const std::string again = files.fileFor("run();");
    EXPECT_TRUE(fs::exists(again));
    EXPECT_EQ(contentOf(again), "run();");
    EXPECT_EQ(files.count(), 1u);
}

TEST_F(UpxFiles, AFileThatCannotBeMadeIsNotKept)
{
    UpxScriptFiles files(100, (m_folder / "missing" / "folder").u8string());
    EXPECT_EQ(files.fileFor("run();"), "");
    EXPECT_EQ(files.count(), 0u);
    // Once the folder exists the same text gets its file.
    fs::create_directories(m_folder / "missing" / "folder");
    EXPECT_NE(files.fileFor("run();"), "");
}

TEST_F(UpxFiles, EveryFileGoesWithTheCache)
{
    std::string path;
    {
        UpxScriptFiles files(100, m_folder.u8string());
        path = files.fileFor("run();");
        EXPECT_TRUE(fs::exists(path));
    }
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(filesInFolder(), 0u);
}

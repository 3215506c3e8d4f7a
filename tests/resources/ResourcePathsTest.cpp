// Every resource path the sources name (":/Icons/...") is compiled into the
// resources, and every image among them loads.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QString>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The folders of the program's own sources; the tests name paths of their
// own on purpose, and build trees hold generated copies.
bool isSourceFolder(const fs::path& folder)
{
    const std::string name = folder.filename().string();
    return name != "tests" && name != "docs" && name.rfind("build", 0) != 0 && name.rfind('.', 0) != 0;
}

bool isSourceFile(const fs::path& file)
{
    static const std::set<std::string> kExtensions = {".cpp", ".h", ".qss", ".ui", ".json"};
    return kExtensions.count(file.extension().string()) != 0;
}

// Each path with the first file that names it.
std::map<std::string, std::string> namedResourcePaths()
{
    static const std::regex kResourcePath(R"re(":(/[^"\s]+)")re");
    std::map<std::string, std::string> paths;
    for (const fs::directory_entry& top : fs::directory_iterator(BW_SOURCE_DIR)) {
        if (!top.is_directory() || !isSourceFolder(top.path()))
            continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top.path())) {
            if (!entry.is_regular_file() || !isSourceFile(entry.path()))
                continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string content = text.str();
            for (auto it = std::sregex_iterator(content.begin(), content.end(), kResourcePath);
                 it != std::sregex_iterator(); ++it)
                paths.emplace(":" + (*it)[1].str(), fs::relative(entry.path(), BW_SOURCE_DIR).string());
        }
    }
    return paths;
}

TEST(ResourcePaths, EveryPathNamedInTheSourcesIsCompiledIn)
{
    const std::map<std::string, std::string> paths = namedResourcePaths();
    // The sources name icons, check marks and the default style: an empty
    // scan means the scan itself is broken.
    ASSERT_GT(paths.size(), 10u);
    for (const auto& [path, file] : paths) {
        SCOPED_TRACE(path + " named in " + file);
        const QString name = QString::fromStdString(path);
        EXPECT_TRUE(QFile::exists(name));
        if (name.endsWith(QLatin1String(".png"))) {
            const QImage image(name);
            EXPECT_FALSE(image.isNull());
        }
    }
}

} // namespace

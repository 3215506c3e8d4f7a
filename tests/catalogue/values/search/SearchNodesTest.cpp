#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>
#include <set>

#include "catalogue/values/search/SearchNodeShapes.h"
#include "model/catalogue/search/EditorSearchNodes.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/types/NodeDataClasses.h"
#include "plugin/model/catalogue/search/PluginSearchNodes.h"
#include "tests/model/nodes/support/NodeTestSupport.h"
#include "tests/model/nodes/support/RunContextDouble.h"

namespace {
struct SearchInputs
{
    QString filters;
    bool caseSensitive = false;
    bool subdirs = false;
    bool dirs = true;
    bool files = true;
};

// One search run in either program: Start Search executed once, then Search
// Next until Is Search Over; the names Search File Info reported.
class SearchRun
{
public:
    virtual ~SearchRun() = default;
    virtual void start(const QString& folder, const SearchInputs& inputs) = 0;
    virtual void next() = 0;
    virtual bool over() = 0;
    virtual QString name() = 0;
    // One of Search File Info's Boolean ports.
    virtual bool flag(int port) = 0;
    bool isDirectory() { return flag(EntryIsDirectory); }

    std::multiset<QString> all(const QString& folder, const SearchInputs& inputs)
    {
        std::multiset<QString> names;
        start(folder, inputs);
        for (int guard = 0; guard < 100 && !over(); ++guard) {
            names.insert(name() + (isDirectory() ? "/" : ""));
            next();
        }
        return names;
    }
};

class EditorRun : public SearchRun
{
public:
    EditorRun()
    {
        ensureParameterTypes();
        m_start = Instantiate_StartSearchNode()->clone(false);
        m_next = Instantiate_SearchNextNode()->clone(false);
        m_over = Instantiate_IsSearchOverNode()->clone(false);
        m_info = Instantiate_SearchFileInfoNode()->clone(false);
        RunContextDouble::connectNodes(m_start, 1, m_next, 1);
        RunContextDouble::connectNodes(m_start, 1, m_over, 0);
        RunContextDouble::connectNodes(m_start, 1, m_info, 0);
    }
    void start(const QString& folder, const SearchInputs& in) override
    {
        m_start->parameter(SearchPath)->setValue<QString>(folder);
        m_start->parameter(NameFilters)->setValue<QString>(in.filters);
        m_start->parameter(CaseSensitive)->setValue<bool>(in.caseSensitive);
        m_start->parameter(SearchInSubdirs)->setValue<bool>(in.subdirs);
        m_start->parameter(Directories)->setValue<bool>(in.dirs);
        m_start->parameter(Files)->setValue<bool>(in.files);
        m_start->execute(-1, false);
    }
    // Search Next's own input follows Start Search's output; the value it
    // keeps shares the same walk.
    void next() override { m_next->execute(-1, false); }
    bool over() override { return std::static_pointer_cast<BooleanNodeData>(m_over->outData(0))->value(); }
    QString name() override { return std::static_pointer_cast<StringNodeData>(m_info->outData(EntryName))->value(); }
    bool flag(int port) override
    {
        return std::static_pointer_cast<BooleanNodeData>(m_info->outData(static_cast<QtNodes::PortIndex>(port)))->value();
    }

    std::shared_ptr<BaseNodeDataModel> m_start, m_next, m_over, m_info;
};

class PluginRun : public SearchRun
{
public:
    PluginRun()
    {
        m_start = plugin::Instantiate_StartSearchNode()->clone();
        m_next = plugin::Instantiate_SearchNextNode()->clone();
        m_over = plugin::Instantiate_IsSearchOverNode()->clone();
        m_info = plugin::Instantiate_SearchFileInfoNode()->clone();
        m_next->connectInput(m_start, 1, 1);
        m_over->connectInput(m_start, 1, 0);
        m_info->connectInput(m_start, 1, 0);
    }
    void start(const QString& folder, const SearchInputs& in) override
    {
        setInput(SearchPath, folder.toStdU16String());
        setInput(NameFilters, in.filters.toStdU16String());
        setInput(CaseSensitive, in.caseSensitive);
        setInput(SearchInSubdirs, in.subdirs);
        setInput(Directories, in.dirs);
        setInput(Files, in.files);
        setInput(Readable, true);
        setInput(Writable, true);
        setInput(Executable, false);
        setInput(Hidden, true);
        m_start->execute(0, false);
    }
    void next() override { m_next->execute(0, false); }
    bool over() override { return std::any_cast<bool>(read(m_over, 0)); }
    QString name() override { return QString::fromStdU16String(std::any_cast<std::u16string>(read(m_info, EntryName))); }
    bool flag(int port) override { return std::any_cast<bool>(read(m_info, port)); }

private:
    template<class T> void setInput(int index, const T& value)
    {
        m_start->inputPortData(static_cast<plugin::PortIndex>(index + 1))->setValue(value);
    }
    static plugin::ValueHolder read(const plugin::NodeModelPtr& node, int port)
    {
        plugin::ValueHolder value;
        plugin::NodeOutputCacheLifetime lifetime = plugin::KeepUntilReset;
        EXPECT_TRUE(node->computeOutput(static_cast<plugin::PortIndex>(port), value, lifetime));
        return value;
    }

    plugin::NodeModelPtr m_start, m_next, m_over, m_info;
};

class SearchNodes : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        for (const char* name : {"a.jpg", "b.png", "c.jpg", " d.png", "sub/e.jpg"}) {
            QDir(m_folder.path()).mkpath(QFileInfo(m_folder.path() + "/" + name).path());
            QFile file(m_folder.path() + "/" + name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("x");
        }
        m_run = freshRun();
    }

    // A node as a loaded action has it: its constants are read once a run.
    std::unique_ptr<SearchRun> freshRun() const
    {
        if (GetParam()) {
            return std::make_unique<PluginRun>();
        }
        return std::make_unique<EditorRun>();
    }

    QTemporaryDir m_folder;
    std::unique_ptr<SearchRun> m_run;
};

using Names = std::multiset<QString>;
} // namespace

TEST_P(SearchNodes, FiltersSelectTheEntriesAndNeverTheSpecialOnes)
{
    const struct
    {
        SearchInputs inputs;
        Names names;
        // The plug-in's own search where it differs (it trims each filter).
        std::optional<Names> plugin = std::nullopt;
    } cases[] = {
        {{"*.jpg"}, {"a.jpg", "c.jpg"}},
        {{"*.jpg;*.png"}, {"a.jpg", "b.png", "c.jpg", " d.png"}},
        // The blank after ";" belongs to the second filter.
        {{"*.jpg; *.png"}, {"a.jpg", "c.jpg", " d.png"}, Names{"a.jpg", "b.png", "c.jpg", " d.png"}},
        {{"*.JPG"}, {"a.jpg", "c.jpg"}},
        {{"*.JPG", true}, {}},
        // No filter: every entry, folders too, and never "." or "..".
        {{""}, {"a.jpg", "b.png", "c.jpg", " d.png", "sub/"}},
        {{"", false, false, true, false}, {"sub/"}},
        {{"*.jpg", false, true}, {"a.jpg", "c.jpg", "e.jpg"}},
    };
    for (const auto& c : cases) {
        const Names expected = GetParam() && c.plugin ? *c.plugin : c.names;
        EXPECT_EQ(freshRun()->all(m_folder.path(), c.inputs), expected) << c.inputs.filters.toStdString();
    }
}

TEST_P(SearchNodes, AMissingFolderIsOverAtOnce)
{
    m_run->start(m_folder.path() + "/none", {});
    EXPECT_TRUE(m_run->over());
    EXPECT_EQ(m_run->name(), "");
    m_run->next();
    EXPECT_TRUE(m_run->over());
}

// A search that is over has no flags. An entry that went away after the
// search reached it keeps, in the editor, the flags read when it was reached;
// the plug-in, which asks the file system anew, gives it no access at all.
TEST_P(SearchNodes, ASearchThatIsOverAndAnEntryThatIsGoneHaveNoAccessFlags)
{
    const std::pair<int, const char*> flags[] = {
        {EntryIsDirectory, "directory"}, {EntryIsFile, "file"},             {EntryIsReadable, "readable"},
        {EntryIsWritable, "writable"},   {EntryIsExecutable, "executable"}, {EntryIsHidden, "hidden"},
    };
    m_run->start(m_folder.path(), {"a.jpg"});
    ASSERT_FALSE(m_run->over());
    ASSERT_EQ(m_run->name(), "a.jpg");
    EXPECT_TRUE(m_run->flag(EntryIsFile));
    EXPECT_TRUE(m_run->flag(EntryIsReadable));
    EXPECT_FALSE(m_run->flag(EntryIsExecutable));
    ASSERT_TRUE(QFile::remove(m_folder.path() + "/a.jpg"));
    if (GetParam()) {
        for (const auto& [port, name] : flags)
            EXPECT_FALSE(m_run->flag(port)) << "gone: " << name;
    }
    m_run->next();
    ASSERT_TRUE(m_run->over());
    for (const auto& [port, name] : flags)
        EXPECT_FALSE(m_run->flag(port)) << "over: " << name;
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, SearchNodes, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Plugin" : "Editor"; });

TEST(EditorSearchNodes, ANodeThatHasNotRunAndAnUnlinkedSearchReadAsOver)
{
    ensureParameterTypes();
    const auto start = Instantiate_StartSearchNode()->clone(false);
    const auto over = Instantiate_IsSearchOverNode()->clone(false);
    EXPECT_TRUE(std::static_pointer_cast<BooleanNodeData>(over->outData(0))->value());
    RunContextDouble::connectNodes(start, 1, over, 0);
    EXPECT_TRUE(std::static_pointer_cast<BooleanNodeData>(over->outData(0))->value());
    const auto info = Instantiate_SearchFileInfoNode()->clone(false);
    EXPECT_EQ(std::static_pointer_cast<IntegerNodeData>(info->outData(EntrySize))->value(), 0);
}

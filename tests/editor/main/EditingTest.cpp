// Editing actions from the main window: a new action saved in the editor
// joins the current category, an existing one opens in the editor and keeps
// its view centre, an edit that changed the file refreshes its caption, and
// closing the main window (also when the plug-in stops) asks the open editor
// to save first.
#include "editor/main/ActionTreeItem.h"
#include "editor/main/ActionTreeModel.h"
#include "editor/docks/NodesList.h"
#include "editor/docks/NodesListTreeView.h"
#include "editor/main/MainWindow.h"
#include "editor/window/BrindlewickEditor.h"
#include "editor/window/DocumentPrompts.h"
#include "tests/editor/main/WriteTestFile.h"

#include <gtest/gtest.h>

#include <functional>

#include <QDateTime>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// Answers the editor's questions without dialogs: saves under the given name.
class FixedPrompts : public DocumentPrompts
{
public:
    QString fileName;
    Choice choice = Choice::Save;
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return fileName; }
    Choice askToSave(QWidget*, const QString&, const QString&, bool) override { return choice; }
    void showError(QWidget*, const QString&, const QString&) override {}
};

class EditingTest : public testing::Test
{
protected:
    void SetUp() override
    {
        QSettings().clear();
        m_window = std::make_unique<MainWindow>(m_dir.filePath("actions.config"));
    }

    BrindlewickEditor* editor() const { return m_window->findChild<BrindlewickEditor*>(); }
    QStringList listed() const
    {
        QStringList files;
        for (const ActionTreeItem* action : m_window->actionsModel()->root()->categories()[0]->actions())
            files << action->fileName();
        return files;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;
};

TEST_F(EditingTest, ANewActionSavedInTheEditorJoinsTheCurrentCategoryOnce)
{
    m_window->onActionNew();
    BrindlewickEditor* window = editor();
    ASSERT_NE(window, nullptr);
    auto prompts = std::make_shared<FixedPrompts>();
    window->setPrompts(prompts);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
    const QString path = m_dir.filePath("made.bwf");
    prompts->fileName = path;
    // Closing the new, unsaved action: the user saves it under a name.
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(listed(), QStringList{path});

    // The same file saved again from a new document adds no second entry.
    m_window->onActionNew();
    ASSERT_EQ(editor(), window);
    window->close();
    EXPECT_EQ(listed(), QStringList{path});

    // A new document closed without saving adds nothing.
    m_window->onActionNew();
    prompts->choice = DocumentPrompts::Choice::Discard;
    prompts->fileName.clear();
    window->close();
    EXPECT_EQ(listed(), QStringList{path});
}

TEST_F(EditingTest, AnActionOpensInTheEditorAndKeepsItsViewCentre)
{
    m_window->onActionNew();
    auto prompts = std::make_shared<FixedPrompts>();
    editor()->setPrompts(prompts);
    const QString path = m_dir.filePath("open.bwf");
    prompts->fileName = path;
    editor()->close();
    ASSERT_EQ(listed(), QStringList{path});
    ActionTreeItem* item = m_window->actionsModel()->root()->categories()[0]->actions().first();
    EXPECT_FALSE(item->editorViewCentre().has_value());

    emit m_window->actionsModel()->editActionClicked(item);
    ASSERT_TRUE(editor()->isVisible());
    EXPECT_EQ(editor()->fileName(), path);
    // Saved during the edit: the caption is read from the file again.
    m_window->actionsModel()->setData(m_window->actionsModel()->indexFor(item), "Old caption", Qt::EditRole);
    editor()->onSaveDocument();
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(QDateTime::currentDateTime().addSecs(120), QFileDevice::FileModificationTime);
    }
    editor()->close();
    EXPECT_EQ(item->caption(), "open.bwf");
    EXPECT_TRUE(item->editorViewCentre().has_value());
}

TEST_F(EditingTest, ClosingTheMainWindowAsksTheOpenEditorToSaveFirst)
{
    m_window->show();
    m_window->onActionNew();
    auto prompts = std::make_shared<FixedPrompts>();
    editor()->setPrompts(prompts);
    ASSERT_TRUE(editor()->isVisible());

    // Cancel keeps both windows open.
    prompts->choice = DocumentPrompts::Choice::Cancel;
    EXPECT_FALSE(m_window->close());
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_TRUE(editor()->isVisible());

    // The plug-in stops: the user saves, the action joins the list, and the
    // main window closes.
    const QString path = m_dir.filePath("kept.bwf");
    prompts->choice = DocumentPrompts::Choice::Save;
    prompts->fileName = path;
    m_window->onPluginClosed();
    EXPECT_FALSE(editor()->isVisible());
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(listed(), QStringList{path});
}

// The editor window is kept between actions; each new or opened action
// starts with an empty nodes search, the list as the empty search shows it.
TEST_F(EditingTest, EveryActionTheEditorOpensStartsWithAnEmptyNodesSearch)
{
    m_window->onActionNew();
    BrindlewickEditor* window = editor();
    ASSERT_NE(window, nullptr);
    auto prompts = std::make_shared<FixedPrompts>();
    window->setPrompts(prompts);
    QLineEdit* search = window->nodesSearchField();
    ASSERT_NE(search, nullptr);
    NodesListTreeView* view = window->nodesList()->view();
    // The rows the list hides, walked over the whole model.
    const std::function<int(const QModelIndex&)> hidden = [&](const QModelIndex& parent) {
        int count = 0;
        for (int row = 0; row < view->model()->rowCount(parent); ++row)
            count += (view->isRowHidden(row, parent) ? 1 : 0) + hidden(view->model()->index(row, 0, parent));
        return count;
    };
    // What the empty search shows (empty folders hidden, as after a search).
    search->setText(QStringLiteral("x"));
    search->clear();
    const int emptySearch = hidden(QModelIndex());
    const QString path = m_dir.filePath("searched.bwf");
    prompts->fileName = path;
    const struct
    {
        const char* name;
        std::function<void()> reopen;
    } cases[] = {
        {"a new action", [&] { m_window->onActionNew(); }},
        {"an action opened for editing",
         [&] { emit m_window->actionsModel()->editActionClicked(m_window->actionsModel()->root()->categories()[0]->actions().first()); }},
    };
    for (const auto& c : cases) {
        search->setText(QStringLiteral("gauss"));
        EXPECT_GT(hidden(QModelIndex()), emptySearch) << c.name << ": the search hides entries";
        window->close(); // the first close saves the new action under path
        c.reopen();
        ASSERT_EQ(editor(), window) << c.name;
        ASSERT_TRUE(window->isVisible()) << c.name;
        EXPECT_EQ(search->text(), QString()) << c.name;
        EXPECT_EQ(hidden(QModelIndex()), emptySearch) << c.name;
        search->setText(QStringLiteral("layer"));
        EXPECT_EQ(search->text(), QStringLiteral("layer")) << c.name << ": typing starts a search of its own";
    }
    window->close();
}

} // namespace

// The nodes list over a registry of test node types under several category
// paths: the tree it builds, the search filter, the favourite stars and
// "favorites.config", the add-node menu lists, the drag payloads, the
// Libraries entry's refresh, double-clicks and context menus.
#include <QAction>
#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsSceneDragDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include "tests/support/FileSizeLimit.h"
#include "tests/support/RefusedSaves.h"

#include "base/catalogue/NodeDescription.h"
#include "editor/docks/FavoritesFile.h"
#include "editor/docks/NodesList.h"
#include "editor/docks/NodesListDelegate.h"
#include "editor/docks/NodesListRoles.h"
#include "editor/docks/NodesListTreeView.h"
#include "editor/scene/BrindlewickGraphScene.h"
#include "editor/scene/SceneMenuRunner.h"
#include "model/customnodes/CustomNodeInfo.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "model/registry/BrindlewickRegistry.h"
#include "tests/editor/graph/support/GraphTestSupport.h"

namespace nodesListTest {

using namespace nodeslist;

namespace {

// One empty body serves the whole kTypes table, since the cases look at captions, paths and help
// texts, not at computed results.
void computeNothing(CatalogueNode&, int) {}

// One row of the test registry. The id is the key for lookups, the caption is the text shown and
// sorted, and the path names the folders from the outside in, separated by '>'.
struct TestType
{
    const char* id;
    const char* caption;
    const char* path;
    bool hidden;
};

// Captions chosen so that the sort's case rule shows: "Zeta" before "add".
const TestType kTypes[] = {
    {"MathAdd", "add", "Math", false},
    {"MathZeta", "Zeta", "Math", false},
    {"MathBeta", "Beta", "Math", false},
    {"MathSin", "Sine", "Math>Trig", false},
    {"LayerNew", "New Layer", "Photoshop>Layer", false},
    {"StyleDrop", "Drop Shadow", "Photoshop>Layer>Layer Style", false},
    {"StyleGlow", "Outer Glow", "Photoshop>Layer>Layer Style", false},
    {"Secret", "Secret Node", "Math", true},
};

// Builds a fresh registry on each call, so a case can add libraries or custom nodes without
// changing what another case sees.
std::shared_ptr<BrindlewickRegistry> testRegistry()
{
    auto registry = makeBrindlewickRegistry();
    for (const TestType& t : kTypes) {
        NodeDescription d = describePureNode(computeNothing, t.caption, t.id);
        // The help text contains the id, so "Help of MathSin" tells the help case which type a
        // text came from.
        d.setHelp(t.caption, std::string("Help of ") + t.id);
        // Hidden types are registered too; their absence from the tree then comes from the flag,
        // not from a missing registration.
        registry->registerNode(prototypeFromDescription(d), QString::fromLatin1(t.path), t.hidden);
    }
    return registry;
}

// Leaves isLibraryNode and libraryId untouched; a case that needs a full library node, such as the
// drag case, sets them itself.
QSharedPointer<CustomNodeInfo> definition(const QString& name, const QString& caption,
                                          const QString& description = QString())
{
    auto info = QSharedPointer<CustomNodeInfo>::create();
    info->name = name;
    info->caption = caption;
    info->description = description;
    return info;
}

// The test types and library "lib-1" ("First") with its node "a" ("Alpha").
std::shared_ptr<BrindlewickRegistry> registryWithLibrary()
{
    auto registry = testRegistry();
    registry->addLibrary(QStringLiteral("lib-1"), QStringLiteral("First"));
    registry->addLibraryNode(QStringLiteral("lib-1"), definition(QStringLiteral("a"), QStringLiteral("Alpha")));
    return registry;
}

// Stores raw bytes rather than going through favoritesfile::write(), so a case can plant damaged
// content. Call it before constructing a ListFixture, whose constructor builds the list.
void writeFavorites(const QByteArray& bytes)
{
    const QString path = favoritesfile::defaultPath();
    // Opening a file for writing does not create missing folders, so the configuration folder has
    // to exist first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failure here leaves only this helper; the calling test carries on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The bytes reach the file at the latest when the QFile is destroyed at the end of the
    // function.
    file.write(bytes);
}

// The result is ignored because a file that does not exist is the usual case.
void removeFavorites()
{
    QFile::remove(favoritesfile::defaultPath());
}

// One nodes list in a shown dock-sized widget.
struct ListFixture
{
    // With favorites null the ids come from the favourites file, otherwise from the given list
    // alone. The default registry argument is evaluated per call, so two fixtures do not share
    // one.
    explicit ListFixture(const QList<QString>* favorites = nullptr, bool customNodes = true,
                         std::shared_ptr<BrindlewickRegistry> nodes = testRegistry())
        : registry(std::move(nodes))
    {
        search = new QLineEdit(&window);
        view = new NodesListTreeView(&window);
        view->setGeometry(0, 30, 300, 600);
        list = std::make_unique<NodesList>(view, search);
        list->buildNodesList(registry, favorites, customNodes);
        window.resize(300, 640);
        window.show();
    }

    QStandardItem* top(int row) const { return list->model()->item(row); }
    // Walks down one segment at a time: "Photoshop>Layer" finds "Photoshop" among the top rows,
    // then "Layer" among its children. Gives null as soon as a segment is missing.
    QStandardItem* category(const QString& path) const
    {
        QStandardItem* at = list->model()->invisibleRootItem();
        for (const QString& segment : path.split(QLatin1Char('>'))) {
            QStandardItem* found = nullptr;
            // The folder test keeps a node whose caption equals the segment from being taken for
            // the category.
            for (int row = 0; row < at->rowCount() && !found; ++row)
                if (at->child(row)->text() == segment && at->child(row)->data(FolderRole).toBool())
                    found = at->child(row);
            if (!found)
                return nullptr;
            at = found;
        }
        return at;
    }
    // Direct children in row order, so comparing the result checks the sorting as well as the
    // content. The folder must not be null.
    QStringList childTexts(QStandardItem* folder) const
    {
        QStringList texts;
        for (int row = 0; row < folder->rowCount(); ++row)
            texts << folder->child(row)->text();
        return texts;
    }
    // Reads the row's own flag only: an entry below a hidden folder can still read as shown. A
    // top-level item has no parent item, hence the invalid index for the root.
    bool hidden(QStandardItem* item) const
    {
        return view->isRowHidden(item->row(), item->parent() ? item->parent()->index() : QModelIndex());
    }
    // setText() emits textChanged once for the whole text, not textEdited, and nothing when the
    // text is already the same.
    void type(const QString& text) { search->setText(text); }

    // Shared with the case that passed it in, so a library added or renamed later is visible to
    // the list's next refresh.
    std::shared_ptr<BrindlewickRegistry> registry;
    QWidget window;
    // The window owns both widgets as their parent; these are plain pointers to them.
    QLineEdit* search = nullptr;
    NodesListTreeView* view = nullptr;
    // Declared last and so destroyed first, while the view and the search field it was given still
    // exist.
    std::unique_ptr<NodesList> list;
};

// ctest runs the cases as parallel processes: each gets a configuration
// folder of its own for "favorites.config".
class PrivateConfigEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        // A fatal failure in an environment's set-up stops gtest from running the tests, so they
        // do not go on without a private folder.
        ASSERT_TRUE(m_dir.isValid());
        // Environments are set up before the first test, so the variable is in place when a case
        // first asks for the default favourites path.
        qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit());
    }

private:
    // Deletes the folder and its content when gtest destroys the environment.
    QTemporaryDir m_dir;
};

// Registered during static initialisation, ahead of RUN_ALL_TESTS, so no main() of its own is
// needed. gtest takes ownership of the object.
testing::Environment* const kConfigEnvironment = testing::AddGlobalTestEnvironment(new PrivateConfigEnvironment);

// Cases run in one process share the configuration folder, so a file left by one would become the
// favourites of the next. TearDown() also runs after a fatal assertion has cut a test short.
class NodesListTest : public ::testing::Test
{
protected:
    void SetUp() override { removeFavorites(); }
    void TearDown() override { removeFavorites(); }
};

} // namespace

TEST_F(NodesListTest, TreeListsTopEntriesThenSortedCategoriesFoldersFirst)
{
    ListFixture f;
    QStringList top;
    for (int row = 0; row < f.list->model()->rowCount(); ++row)
        top << f.top(row)->text();
    // This reads the model, not the view: "Custom Nodes" and "Libraries" are rows even while they
    // are empty and the view hides them.
    EXPECT_EQ(top, (QStringList{"Favorites", "Custom Nodes", "Libraries", "Math", "Photoshop"}));

    // Code-unit order within a folder, folders first; hidden types are not listed.
    EXPECT_EQ(f.childTexts(f.category("Math")), (QStringList{"Trig", "Beta", "Zeta", "add"}));
    // A prefix-only folder ("Photoshop") and shared prefixes.
    ASSERT_TRUE(f.category("Photoshop"));
    EXPECT_EQ(f.childTexts(f.category("Photoshop")), QStringList{"Layer"});
    EXPECT_EQ(f.childTexts(f.category("Photoshop>Layer")), (QStringList{"Layer Style", "New Layer"}));
    EXPECT_EQ(f.childTexts(f.category("Photoshop>Layer>Layer Style")), (QStringList{"Drop Shadow", "Outer Glow"}));

    // The lookup goes by id, so it reaches an entry in a nested folder without naming its path.
    QStandardItem* entry = f.list->catalogueEntry(QStringLiteral("MathSin"));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->text(), QStringLiteral("Sine"));
    EXPECT_FALSE(entry->data(FolderRole).toBool());
    EXPECT_FALSE(entry->data(FavoriteRole).toBool());
    EXPECT_EQ(entry->checkState(), Qt::Unchecked);
    // Compared as a whole: this also proves that the entry is neither editable nor a drop target,
    // which a QStandardItem is by default.
    EXPECT_EQ(entry->flags(),
              Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    EXPECT_FALSE(f.list->catalogueEntry(QStringLiteral("Secret")));
    QStandardItem* folder = f.category("Photoshop");
    EXPECT_TRUE(folder->data(FolderRole).toBool());
    EXPECT_TRUE(folder->font().bold());
    // A folder can be selected but has no star and cannot be dragged.
    EXPECT_EQ(folder->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    EXPECT_TRUE(f.view->isExpanded(f.category("Photoshop>Layer>Layer Style")->index()));

    // Without custom nodes the entry is left out of the model altogether, not just hidden, so
    // "Libraries" moves up from row 2 to row 1.
    ListFixture without(nullptr, false);
    EXPECT_EQ(without.top(1)->text(), QStringLiteral("Libraries"));
    EXPECT_FALSE(without.list->customNodesEntry());
    EXPECT_EQ(without.list->getCustomNodeModelItemIndex(QStringLiteral("x")), -1);
}

TEST_F(NodesListTest, FavoritesComeFromTheFileOrTheGivenListAndDecideTheFirstSelection)
{
    {
        ListFixture f;
        EXPECT_EQ(f.view->currentIndex(), f.list->favoritesEntry()->index()) << "no favourites: Favorites itself";
    }
    // Of the six elements three survive: 5 and null are not strings, and "Unknown" is no
    // registered id. The second "MathSin" stays, as duplicates are not merged.
    writeFavorites(R"(["MathSin", 5, "Unknown", "LayerNew", "MathSin", null])");
    {
        ListFixture f;
        EXPECT_EQ(f.list->favoriteIds(), (QStringList{"MathSin", "LayerNew", "MathSin"}));
        QStandardItem* first = f.list->favoritesEntry()->child(0);
        EXPECT_EQ(f.view->currentIndex(), first->index());
        EXPECT_EQ(first->text(), QStringLiteral("Sine"));
        EXPECT_TRUE(first->data(FavoriteRole).toBool());
        EXPECT_FALSE(first->data(CustomNodeRole).toBool());
        EXPECT_EQ(first->checkState(), Qt::Checked);
        // A favourite row points back to its catalogue item by address, which is how the two can
        // be kept in step.
        EXPECT_EQ(first->data(FavoriteSourceRole).value<void*>(), f.list->catalogueEntry(QStringLiteral("MathSin")));
        EXPECT_EQ(f.list->catalogueEntry(QStringLiteral("LayerNew"))->checkState(), Qt::Checked);
        EXPECT_FALSE(f.list->favoritesModified());
    }
    // The file written above still names MathSin. That its entry is unchecked shows that a given
    // list replaces the file's ids instead of being merged with them.
    const QList<QString> given{QStringLiteral("MathZeta")};
    ListFixture f(&given);
    EXPECT_EQ(f.list->favoriteIds(), QStringList{"MathZeta"});
    EXPECT_EQ(f.list->catalogueEntry(QStringLiteral("MathSin"))->checkState(), Qt::Unchecked);

    // Content that is no JSON array gives no favourites, even where it is valid JSON, such as an
    // object or a bare string.
    for (const char* damaged : {"{\"a\": 1}", "not json", "\"MathSin\"", ""}) {
        writeFavorites(damaged);
        ListFixture g;
        EXPECT_TRUE(g.list->favoriteIds().isEmpty()) << damaged;
    }
}

TEST_F(NodesListTest, SearchHidesWhatDoesNotMatchAndEmptyFoldersStayHiddenAfterClearing)
{
    const QList<QString> favorites{QStringLiteral("LayerNew")};
    ListFixture f(&favorites);
    // Upper case on purpose: it has to match "Drop Shadow" whatever the case of the letters.
    f.type(QStringLiteral("SHADOW"));
    EXPECT_FALSE(f.hidden(f.list->catalogueEntry(QStringLiteral("StyleDrop"))));
    EXPECT_TRUE(f.hidden(f.list->catalogueEntry(QStringLiteral("StyleGlow"))));
    EXPECT_TRUE(f.hidden(f.list->catalogueEntry(QStringLiteral("LayerNew"))));
    EXPECT_TRUE(f.hidden(f.category("Math")));
    // The folder's own text does not match; it is shown because an entry two levels further down
    // does.
    EXPECT_FALSE(f.hidden(f.category("Photoshop")));
    EXPECT_FALSE(f.hidden(f.category("Photoshop>Layer")));
    // Its only child, "New Layer", does not match, so the whole entry goes.
    EXPECT_TRUE(f.hidden(f.list->favoritesEntry()));
    EXPECT_TRUE(f.hidden(f.list->customNodesEntry()));
    EXPECT_TRUE(f.hidden(f.list->librariesEntry()));
    // The current entry was hidden: the first shown leaf becomes current.
    EXPECT_EQ(f.view->currentIndex(), f.list->catalogueEntry(QStringLiteral("StyleDrop"))->index());
    // The current index and the selection are separate states of the selection model, and both
    // have to move.
    EXPECT_TRUE(f.view->selectionModel()->isSelected(f.view->currentIndex()));

    // Favourite rows are filtered by their own caption, so the copy of "New Layer" comes back
    // together with its parent.
    f.type(QStringLiteral("layer"));
    EXPECT_FALSE(f.hidden(f.list->favoritesEntry()));
    EXPECT_FALSE(f.hidden(f.list->favoritesEntry()->child(0)));

    f.type(QStringLiteral("nothing at all"));
    for (int row = 0; row < f.list->model()->rowCount(); ++row)
        EXPECT_TRUE(f.hidden(f.top(row))) << row;

    f.type(QString());
    for (const TestType& t : kTypes) {
        // A hidden type has no catalogue entry, so the lookup would give null and hidden() would
        // dereference it.
        if (!t.hidden) {
            EXPECT_FALSE(f.hidden(f.list->catalogueEntry(QString::fromLatin1(t.id)))) << t.id;
        }
    }
    EXPECT_FALSE(f.hidden(f.list->favoritesEntry()));
    EXPECT_TRUE(f.hidden(f.list->customNodesEntry())) << "an empty Custom Nodes stays hidden";
    EXPECT_TRUE(f.hidden(f.list->librariesEntry())) << "no library: Libraries stays hidden";
    EXPECT_FALSE(f.hidden(f.category("Math>Trig")));
}

TEST_F(NodesListTest, StarsAppendAndRemoveFavoritesInClickOrder)
{
    ListFixture f;
    QStandardItem* zeta = f.list->catalogueEntry(QStringLiteral("MathZeta"));
    QStandardItem* sine = f.list->catalogueEntry(QStringLiteral("MathSin"));
    QStandardItem* beta = f.list->catalogueEntry(QStringLiteral("MathBeta"));
    // Changing the item's check state has the same effect as clicking the star, since the list
    // reacts to the change in the model.
    zeta->setCheckState(Qt::Checked);
    sine->setCheckState(Qt::Checked);
    beta->setCheckState(Qt::Checked);
    // The click order is the exact reverse of the caption order Beta, Sine, Zeta, so sorting of
    // that kind would show at once.
    EXPECT_EQ(f.list->favoriteIds(), (QStringList{"MathZeta", "MathSin", "MathBeta"})) << "never sorted";
    EXPECT_TRUE(f.list->favoritesModified());
    EXPECT_TRUE(zeta->data(FavoriteRole).toBool());

    // The star of a favourite entry removes it and unchecks its catalogue entry.
    f.list->favoritesEntry()->child(1)->setCheckState(Qt::Unchecked);
    // Row 1 was MathSin; the two others keep their order.
    EXPECT_EQ(f.list->favoriteIds(), (QStringList{"MathZeta", "MathBeta"}));
    EXPECT_EQ(sine->checkState(), Qt::Unchecked);
    EXPECT_FALSE(sine->data(FavoriteRole).toBool());

    // The other direction: unchecking the catalogue entry removes the favourite row.
    beta->setCheckState(Qt::Unchecked);
    EXPECT_EQ(f.list->favoriteIds(), QStringList{"MathZeta"});

    QList<QString> out{QStringLiteral("Mine")};
    bool changed = false;
    f.list->getFavoritesList(out, changed);
    EXPECT_EQ(out, (QList<QString>{"Mine", "MathZeta"})) << "appends to what it is given";
    EXPECT_TRUE(changed);

    // Replaces the whole list, skips the unknown id and unchecks entries that drop out. The
    // modified flag reads false afterwards, although the stars above had set it.
    f.list->setFavoritesList({QStringLiteral("LayerNew"), QStringLiteral("Unknown"), QStringLiteral("MathAdd")});
    EXPECT_EQ(f.list->favoriteIds(), (QStringList{"LayerNew", "MathAdd"}));
    EXPECT_EQ(zeta->checkState(), Qt::Unchecked);
    EXPECT_FALSE(zeta->data(FavoriteRole).toBool());
    EXPECT_FALSE(f.list->favoritesModified());
}

TEST_F(NodesListTest, StarHitAreaIsThirtyOnePixelsWideAndSixteenHighWhateverTheRowHeight)
{
    ListFixture f;
    QStandardItem* sine = f.list->catalogueEntry(QStringLiteral("MathSin"));
    // The point is relative to the top left corner of the entry's rectangle. Negative x lies in
    // the indentation to the left of it.
    struct Case
    {
        QPoint relative;
        bool toggles;
    };
    // Inside means x from -15 to 15, which is 31 pixels, and y from 0 to 15, which is 16. The
    // points at x 16, x -16 and y 16 are the first ones outside.
    const Case cases[] = {
        {{-15, 0}, true}, {{15, 15}, true},  {{0, 8}, true},    {{-15, 15}, true},
        {{16, 8}, false}, {{-16, 8}, false}, {{5, 16}, false},  {{40, 5}, false},
    };
    for (const Case& c : cases) {
        // Each toggle adds or removes a favourite row above: the row moves.
        f.view->scrollTo(sine->index());
        const QRect rect = f.view->visualRect(sine->index());
        ASSERT_FALSE(rect.isEmpty());
        // Hits flip the state back and forth, so each case compares with the state just before its
        // click rather than with a fixed value.
        const Qt::CheckState before = sine->checkState();
        const QPoint at = rect.topLeft() + c.relative;
        // QRect::bottom() is top + height - 1, so adding 1 gives the first line below the row.
        // With a row 14 high, y 15 would fall on the next row and is skipped, while y 8 is
        // clicked.
        if (at.y() >= rect.bottom() + 1)
            continue; // a row lower than the hit area: another row's point
        QTest::mouseClick(f.view->viewport(), Qt::LeftButton, {}, at);
        EXPECT_EQ(sine->checkState() != before, c.toggles) << c.relative.x() << "," << c.relative.y();
    }
    // The rule is checked again without a view, so the edge points skipped above for a low row are
    // covered here whatever the font.
    int shift = 0;
    EXPECT_TRUE(NodesListDelegate::starHitShift({-15, 0}, shift));
    EXPECT_EQ(shift, 15);
    EXPECT_TRUE(NodesListDelegate::starHitShift({15, 15}, shift));
    EXPECT_EQ(shift, 1);
    EXPECT_FALSE(NodesListDelegate::starHitShift({15, 16}, shift));
    EXPECT_FALSE(NodesListDelegate::starHitShift({-16, 0}, shift));
}

TEST_F(NodesListTest, AddNodeMenuListsAreHandedOutOnlyWhenChanged)
{
    const QList<QString> favorites{QStringLiteral("MathSin")};
    ListFixture f(&favorites);
    QList<NodesListInfo> list;
    bool changed = false;
    // The first request after building counts as a change, so a menu gets its initial content.
    f.list->onGetFavoritesListForContextMenu(changed, list);
    ASSERT_TRUE(changed);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].nodeId, QStringLiteral("MathSin"));
    EXPECT_EQ(list[0].caption, QStringLiteral("Sine"));
    // The flag is written in both directions: it was true from the call before and has to come
    // back false.
    f.list->onGetFavoritesListForContextMenu(changed, list);
    EXPECT_FALSE(changed);
    EXPECT_EQ(list.size(), 1) << "left untouched";
    f.list->catalogueEntry(QStringLiteral("MathAdd"))->setCheckState(Qt::Checked);
    f.list->onGetFavoritesListForContextMenu(changed, list);
    EXPECT_TRUE(changed);
    // The list is replaced, not appended to: one old and two new entries would make three.
    EXPECT_EQ(list.size(), 2);

    f.list->appendCustomNodeEntry(QStringLiteral("n1"), QStringLiteral("Blur twice"));
    // An empty caption is replaced by a placeholder, so the menu has a text to show for the node.
    f.list->appendCustomNodeEntry(QStringLiteral("n2"), QString());
    QList<NodesListInfo> custom;
    f.list->onGetCustomNodesListForContextMenu(changed, custom);
    EXPECT_TRUE(changed);
    ASSERT_EQ(custom.size(), 2);
    EXPECT_EQ(custom[1].caption, QStringLiteral("<Empty caption>"));
    // Emptied so that the size of 2 below can only come from the call refilling it. The favourites
    // request above differs: without a change it leaves the list alone.
    custom.clear();
    f.list->onGetCustomNodesListForContextMenu(changed, custom);
    EXPECT_FALSE(changed);
    EXPECT_EQ(custom.size(), 2) << "the cached list in every case";

    bool libraryWindow = true;
    // While the query answers true, the custom nodes request does nothing, even with the menu
    // marked dirty: neither the flag nor the list is touched.
    f.list->setLibraryNodeWindowQuery([&] { return libraryWindow; });
    f.list->setCustomNodesMenuDirty();
    QList<NodesListInfo> untouched{{QStringLiteral("x"), QStringLiteral("y")}};
    changed = false;
    f.list->onGetCustomNodesListForContextMenu(changed, untouched);
    EXPECT_FALSE(changed);
    EXPECT_EQ(untouched.size(), 1);
}

TEST_F(NodesListTest, DragPayloadsCarryKindAndLibraryId)
{
    auto registry = testRegistry();
    registry->addLibrary(QStringLiteral("lib-1"), QStringLiteral("My Library"));
    auto libraryNode = definition(QStringLiteral("ln"), QStringLiteral("Library Node"));
    // Set by hand because definition() does not. The library id has to be that of the library the
    // node is added to, as the payload carries it.
    libraryNode->isLibraryNode = true;
    libraryNode->libraryId = QStringLiteral("lib-1");
    registry->addLibraryNode(QStringLiteral("lib-1"), libraryNode);
    const QList<QString> favorites{QStringLiteral("MathSin")};
    ListFixture f(&favorites, true, registry);
    QStandardItem* custom = f.list->appendCustomNodeEntry(QStringLiteral("cn"), QStringLiteral("Custom"));

    // Kinds are 0 for a catalogue type, 1 for a custom node and 2 for a library node. A favourite
    // of a catalogue type drags exactly like its source, and only a library node has a library id.
    struct Case
    {
        QStandardItem* entry;
        QString id;
        qint32 kind;
        QString libraryId;
    };
    const Case cases[] = {
        {f.list->catalogueEntry(QStringLiteral("MathSin")), "MathSin", 0, ""},
        {f.list->favoritesEntry()->child(0), "MathSin", 0, ""},
        {custom, "cn", 1, ""},
        {f.list->librariesEntry()->child(0)->child(0), "ln", 2, "lib-1"},
    };
    for (const Case& c : cases) {
        // The fields have to be read in the order they were written: id, kind as 32 bits, library
        // id. Changing that order or a type breaks whoever reads the drop.
        QDataStream in(NodesListTreeView::dragPayload(c.entry->index()));
        QString id;
        qint32 kind = -1;
        QString libraryId;
        in >> id >> kind >> libraryId;
        // A payload that is too short reads as kind 0, the same as a catalogue type, so the stream
        // status is needed to notice it. atEnd() proves that nothing follows the third field.
        EXPECT_EQ(in.status(), QDataStream::Ok);
        EXPECT_TRUE(in.atEnd());
        EXPECT_EQ(id, c.id);
        EXPECT_EQ(kind, c.kind) << c.id.toStdString();
        EXPECT_EQ(libraryId, c.libraryId);
    }

    QFont bold = f.view->font();
    bold.setBold(true);
    const QPixmap picture = NodesListTreeView::dragPixmap(QStringLiteral("Sine"), CustomNodeKind, bold);
    const QSize text = QFontMetrics(bold).size(Qt::TextSingleLine, QStringLiteral("Sine"));
    // The picture is the text's size in the bold font plus 10 pixels in each direction, so it has
    // to be measured with the same font.
    EXPECT_EQ(picture.size(), text + QSize(10, 10));
    const QImage image = picture.toImage();
    EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1).alpha(), 0) << "transparent margin";
    // QColor's comparison includes alpha, so the plate has to be fully opaque here as well.
    EXPECT_EQ(image.pixelColor(3, image.height() / 2), QColor(100, 29, 120)) << "custom node plate";
}

TEST_F(NodesListTest, LibrariesRefreshOnlyWhenCountHashOrCaptionDiffer)
{
    auto registry = testRegistry();
    registry->addLibrary(QStringLiteral("lib-1"), QStringLiteral("First"));
    registry->addLibraryNode(QStringLiteral("lib-1"), definition(QStringLiteral("a"), QStringLiteral("Alpha")));
    registry->addLibrary(QStringLiteral("lib-2"), QStringLiteral("Empty"));
    ListFixture f(nullptr, true, registry);
    QStandardItem* libraries = f.list->librariesEntry();
    ASSERT_EQ(libraries->rowCount(), 2);
    // Kept to tell a rebuild from a no-op by address. Once a refresh has rebuilt the rows, the
    // entry is fetched again through child(0) instead.
    QStandardItem* first = libraries->child(0);
    EXPECT_EQ(first->data(LibraryIdRole).toString(), QStringLiteral("lib-1"));
    EXPECT_EQ(first->data(LibraryHashRole).value<quint64>(), quint64(registry->libraryHash(QStringLiteral("lib-1"))));
    EXPECT_EQ(first->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    EXPECT_TRUE(first->child(0)->data(LibraryNodeRole).toBool());
    // No checkable flag: nodes of a library have no star.
    EXPECT_EQ(first->child(0)->flags(), Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled);

    f.list->refreshCustomNodesList();
    EXPECT_EQ(libraries->child(0), first) << "nothing changed: not rebuilt";
    EXPECT_FALSE(f.hidden(libraries));

    // No library or node is added or removed here, so the new caption alone has to trigger the
    // rebuild.
    registry->renameLibrary(QStringLiteral("lib-1"), QStringLiteral("Renamed"));
    f.list->refreshCustomNodesList();
    ASSERT_EQ(libraries->rowCount(), 2);
    EXPECT_EQ(libraries->child(0)->text(), QStringLiteral("Renamed"));
    EXPECT_EQ(libraries->child(0)->flags(), Qt::ItemIsEnabled) << "rebuilt entries cannot be selected";
    EXPECT_TRUE(f.hidden(libraries->child(1))) << "a library without nodes is hidden";
    EXPECT_FALSE(f.hidden(libraries->child(0)));

    // No library is added, removed or renamed this time; the new node inside an existing one has
    // to be noticed.
    registry->addLibraryNode(QStringLiteral("lib-2"), definition(QStringLiteral("b"), QString()));
    // Typed before the refresh, so the rebuilt rows have to come out filtered by the current
    // search text: "alp" matches "Alpha" but not "<Empty caption>".
    f.type(QStringLiteral("alp"));
    f.list->refreshCustomNodesList();
    EXPECT_EQ(libraries->child(1)->child(0)->text(), QStringLiteral("<Empty caption>"));
    EXPECT_TRUE(f.hidden(libraries->child(1))) << "its only node does not match the search";
    EXPECT_FALSE(f.hidden(libraries->child(0)));

    // Now "lib-1" has no node left and the only node of "lib-2" is filtered out, so the parent
    // entry goes as well.
    registry->removeLibraryNode(QStringLiteral("lib-1"), QStringLiteral("a"));
    f.list->refreshCustomNodesList();
    EXPECT_TRUE(f.hidden(libraries)) << "no library shows a node";
}

TEST_F(NodesListTest, DoubleClicksAskToEditCustomAndLibraryNodesOnly)
{
    ListFixture f(nullptr, true, registryWithLibrary());
    QStandardItem* custom = f.list->appendCustomNodeEntry(QStringLiteral("cn"), QStringLiteral("Custom"));
    QSignalSpy edits(f.list.get(), &NodesList::editNodeRequested);
    // The first two calls, on a catalogue type and a folder, must not emit; the spy then holds
    // just the two requests that follow.
    f.list->onNodeItemDoubleClicked(f.list->catalogueEntry(QStringLiteral("MathSin"))->index());
    f.list->onNodeItemDoubleClicked(f.category("Math")->index());
    f.list->onNodeItemDoubleClicked(custom->index());
    f.list->onNodeItemDoubleClicked(f.list->librariesEntry()->child(0)->child(0)->index());
    // Fatal, because the next lines index into the recorded signals.
    ASSERT_EQ(edits.size(), 2);
    // The arguments are the node id, the library id and whether it is a library node. A custom
    // node passes a null library id and false.
    EXPECT_EQ(edits[0], (QList<QVariant>{"cn", QString(), false}));
    EXPECT_EQ(edits[1], (QList<QVariant>{"a", "lib-1", true}));
}

TEST_F(NodesListTest, ContextMenusOpenOnCustomAndLibraryEntriesWithTheirItemsEnabled)
{
    ListFixture f(nullptr, true, registryWithLibrary());
    QStandardItem* custom = f.list->appendCustomNodeEntry(QStringLiteral("cn"), QStringLiteral("Custom"));
    QMenu customMenu;
    QMenu libraryMenu;
    QList<QAction*> customItems;
    for (int i = 0; i < 4; ++i)
        customItems << customMenu.addAction(QStringLiteral("c%1").arg(i));
    QList<QAction*> libraryItems{libraryMenu.addAction(QStringLiteral("edit")),
                                 libraryMenu.addAction(QStringLiteral("copy"))};

    QMenu* opened = nullptr;
    // Records the menu instead of showing it and returns null, as if no action had been chosen, so
    // the test does not wait for input.
    ScopedSceneMenuRunner runner([&](QMenu& menu, QPoint) {
        opened = &menu;
        return nullptr;
    });
    // Clears the record first, so a click that opens nothing gives null and not the previous menu.
    // Scrolling comes before visualRect(), because the position is in viewport coordinates.
    auto rightClick = [&](QStandardItem* entry) {
        opened = nullptr;
        f.view->scrollTo(entry->index());
        f.list->onNodesListContextMenu(f.view->visualRect(entry->index()).center());
        return opened;
    };
    // Without the Action mode's menus nothing opens.
    EXPECT_EQ(rightClick(custom), nullptr);
    f.list->setContextMenus({&customMenu, customItems, &libraryMenu, libraryItems});

    // The "Custom Nodes" heading opens the menu too, but there is no node to act on: the first
    // item is disabled and the context entry is null.
    EXPECT_EQ(rightClick(f.list->customNodesEntry()), &customMenu);
    EXPECT_FALSE(customItems[0]->isEnabled());
    EXPECT_EQ(f.list->contextEntry(), nullptr);
    EXPECT_EQ(rightClick(custom), &customMenu);
    EXPECT_TRUE(customItems[3]->isEnabled());
    EXPECT_EQ(f.list->contextEntry(), custom);
    QStandardItem* library = f.list->librariesEntry()->child(0);
    EXPECT_EQ(rightClick(library), &libraryMenu);
    // "copy" needs a node: it is disabled on the library itself and enabled on the node below.
    EXPECT_FALSE(libraryItems[1]->isEnabled());
    EXPECT_EQ(f.list->contextEntry(), library);
    EXPECT_EQ(rightClick(library->child(0)), &libraryMenu);
    EXPECT_TRUE(libraryItems[1]->isEnabled());
    for (QStandardItem* none : {f.list->catalogueEntry(QStringLiteral("MathSin")), f.category("Math"),
                                f.list->librariesEntry(), f.list->favoritesEntry()})
        EXPECT_EQ(rightClick(none), nullptr) << none->text().toStdString();
    // Clicks that open no menu leave the context entry as the last opened menu set it.
    EXPECT_EQ(f.list->contextEntry(), library->child(0));
}

TEST_F(NodesListTest, CustomNodeEntriesFollowRenamesAndTakeTheirFavoriteAlong)
{
    ListFixture f;
    QStandardItem* entry = f.list->appendCustomNodeEntry(QStringLiteral("cn"), QStringLiteral("Custom"));
    // Unlike a catalogue entry it is not checkable, so it has no star.
    EXPECT_EQ(entry->flags(), Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled);
    EXPECT_FALSE(entry->data(FavoriteRole).toBool());
    EXPECT_TRUE(entry->data(CustomNodeRole).toBool());
    // The result is the row below "Custom Nodes", and -1 where there is none.
    EXPECT_EQ(f.list->getCustomNodeModelItemIndex(QStringLiteral("cn")), 0);
    // Renames in place: the same item gets the new id and caption, so the pointer held here stays
    // usable.
    f.list->renameCustomNodeEntry(QStringLiteral("cn"), QStringLiteral("cn2"), QString());
    EXPECT_EQ(entry->text(), QStringLiteral("<Empty caption>"));
    EXPECT_EQ(f.list->getCustomNodeModelItemIndex(QStringLiteral("cn2")), 0);
    f.list->removeCustomNodeEntry(QStringLiteral("cn2"));
    EXPECT_EQ(f.list->customNodesEntry()->rowCount(), 0);
    f.list->appendCustomNodeEntry(QStringLiteral("a"), QStringLiteral("A"));
    f.list->clearCustomNodeEntries();
    EXPECT_EQ(f.list->customNodesEntry()->rowCount(), 0);
    // Still dirty after these edits, as no menu has asked for the list, so the next request hands
    // out a new one.
    EXPECT_TRUE(f.list->customNodesMenuDirty());
}

TEST_F(NodesListTest, HelpTextsComeFromTheNodeTypeTheCustomNodeOrTheLibraryDefinition)
{
    auto registry = testRegistry();
    registry->addLibrary(QStringLiteral("lib-1"), QStringLiteral("First"));
    // The blanks around the text are there to be trimmed: the help below shows "Does a." without
    // them.
    registry->addLibraryNode(QStringLiteral("lib-1"),
                             definition(QStringLiteral("a"), QStringLiteral("Alpha"), QStringLiteral("  Does a.  ")));
    registry->addLibraryNode(QStringLiteral("lib-1"), definition(QStringLiteral("b"), QStringLiteral("Beta"), " "));
    // The list row holds no description, so the help has to come from the definition registered
    // under the same id.
    registry->registerCustomNode(definition(QStringLiteral("cn"), QStringLiteral("Custom"), QStringLiteral("Mine")));
    ListFixture f(nullptr, true, registry);
    QStandardItem* custom = f.list->appendCustomNodeEntry(QStringLiteral("cn"), QStringLiteral("Custom"));
    // Not attached to any view: helpText() needs only the registry and an index.
    NodesListDelegate delegate;
    delegate.setRegistry(registry);

    const QString sineHelp = delegate.helpText(f.list->catalogueEntry(QStringLiteral("MathSin"))->index());
    EXPECT_TRUE(sineHelp.contains(QStringLiteral("Help of MathSin"))) << sineHelp.toStdString();
    EXPECT_EQ(delegate.helpText(custom->index()), registry->customNodeHelpText(QStringLiteral("cn")));
    // Without this the comparison above would also pass if both texts were empty.
    EXPECT_FALSE(delegate.helpText(custom->index()).isEmpty());
    QStandardItem* library = f.list->librariesEntry()->child(0);
    EXPECT_EQ(delegate.helpText(library->child(0)->index()),
              QStringLiteral("<b><font color='#6ab4ff'>&#8505;&nbsp;&nbsp;Alpha</font></b><hr color='#4272a8'>"
                             "<font color='#c8cdd8'>Does a.</font>"));
    EXPECT_TRUE(delegate.helpText(library->child(1)->index()).isEmpty()) << "a blank description";
    EXPECT_TRUE(delegate.helpText(f.category("Math")->index()).isEmpty());
    EXPECT_TRUE(delegate.helpText(QModelIndex()).isEmpty());

    // The add-node tree keeps its id in Qt::UserRole.
    QStandardItemModel tree;
    // This model has none of the nodes list's roles, only the id, and has to give the same help as
    // the list's own entry.
    auto* menuEntry = new QStandardItem(QStringLiteral("Sine"));
    menuEntry->setData(QStringLiteral("MathSin"), Qt::UserRole);
    tree.appendRow(menuEntry);
    EXPECT_EQ(delegate.helpText(menuEntry->index()), sineHelp);
}

TEST_F(NodesListTest, ADraggedEntryDropsAsItsNodeOnTheGraphScene)
{
    // The list uses the graph tests' registry, so that "Branch" is a type the graph model can
    // create as well.
    auto registry = graphtest::testRegistry();
    ListFixture f(nullptr, true, registry);
    QStandardItem* branch = f.list->catalogueEntry(QStringLiteral("Branch"));
    ASSERT_TRUE(branch);
    auto model = graphtest::makeModel();
    BrindlewickGraphScene scene(*model, true);
    QMimeData mime;
    // Ties both ends together: the list writes the payload, and the scene has to know the format
    // name and read the same fields.
    mime.setData(QStringLiteral("brindlewick/nodeslist"), NodesListTreeView::dragPayload(branch->index()));
    QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
    drop.setMimeData(&mime);
    drop.setScenePos(QPointF(100, 100));
    drop.setProposedAction(Qt::CopyAction);
    drop.setPossibleActions(Qt::CopyAction);
    // A Qt event starts out accepted, so it is reset here; otherwise the check below would pass
    // without the scene handling the drop.
    drop.setAccepted(false);
    // sendEvent() delivers at once and returns afterwards, so the event and its data can live on
    // the stack.
    QCoreApplication::sendEvent(&scene, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(model->nodeModelsOfType("Branch").size(), 1U);
}

// The parameter gives the file size limit to write under and the least number of bytes the new
// content must have.
class FavoritesRefusedSave : public testing::TestWithParam<RefusedSave>
{};

TEST_P(FavoritesRefusedSave, KeepsTheOldFileAndSaysWhy)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("favorites.config"));
    // A valid file has to be there first, so that the refused save has something to preserve.
    ASSERT_TRUE(favoritesfile::write(path, {QStringLiteral("Branch"), QStringLiteral("ForLoop")}));
    const QByteArray old = fileBytes(path);
    QStringList favorites;
    // Grows the list until its JSON reaches the required size. Ids are added by the hundred
    // because each check serialises the whole list again.
    while (favoritesfile::toJson(favorites).size() < GetParam().minimumBytes)
        for (int i = 0; i < 100; ++i)
            favorites << QStringLiteral("LibraryNode-%1").arg(favorites.size());
    QString reason;
    EXPECT_FALSE(underFileSizeLimit(GetParam().limit, [&] { return favoritesfile::write(path, favorites, &reason); }));
    EXPECT_EQ(reason.toStdString(), FileSizeLimit::reason());
    EXPECT_EQ(fileBytes(path), old);
    // The target is the only entry left, so the refused save has not left a temporary file behind.
    EXPECT_EQ(folderEntries(folder.path()), QStringList{"favorites.config"});
}

INSTANTIATE_TEST_SUITE_P(Sizes, FavoritesRefusedSave, testing::ValuesIn(kRefusedSaves),
                         [](const auto& info) { return refusedSaveName(info.param); });

TEST(FavoritesFile, WritesACompactArrayAtomicallyAndReadsOnlyStrings)
{
    // A folder of this test's own: a fixed name would be shared with the same
    // test of another build running at once.
    const QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString folder = scratch.path() + QStringLiteral("/favorites");
    // Neither "favorites" nor "sub" exists yet, so write() has to create the missing folders
    // itself.
    const QString path = folder + QStringLiteral("/sub/favorites.config");
    ASSERT_TRUE(favoritesfile::write(path, {QStringLiteral("A"), QStringLiteral("Ünï"), QStringLiteral("A")}));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Compares the bytes: no blanks after the commas, umlauts as plain UTF-8 rather than escapes,
    // and the duplicate kept.
    EXPECT_EQ(file.readAll(), QByteArray("[\"A\",\"Ünï\",\"A\"]"));
    file.close();
    EXPECT_EQ(favoritesfile::read(path), (QStringList{"A", "Ünï", "A"}));
    // A missing file reads as no favourites.
    EXPECT_TRUE(favoritesfile::read(folder + QStringLiteral("/missing")).isEmpty());

    // A target that cannot be replaced leaves what was there.
    const QString blocked = folder + QStringLiteral("/blocked");
    // A folder sits at the target path, which a file cannot replace.
    ASSERT_TRUE(QDir().mkpath(blocked));
    EXPECT_FALSE(favoritesfile::write(blocked, {QStringLiteral("B")}));
    EXPECT_TRUE(QFileInfo(blocked).isDir());

    // Only strings at the top level of the array count: in the second case "b" and "c" are nested
    // and dropped, and "d" stays. An unclosed array gives nothing, not even the "x" already read.
    const struct
    {
        // Ends at the first zero byte when it is turned into a QByteArray, so a case cannot
        // contain one.
        const char* bytes;
        QStringList ids;
    } cases[] = {
        {"[]", {}},
        {"[1, true, {\"a\": \"b\"}, [\"c\"], \"d\"]", {"d"}},
        {"{\"favorites\": [\"x\"]}", {}},
        {"[\"x\"", {}},
        {"\xff\xfe", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(favoritesfile::parse(QByteArray(c.bytes)), c.ids) << c.bytes;
}

} // namespace nodesListTest

#include "PhotoshopListsFixture.h"

#include "model/pickers/NameLookup.h"

namespace {

struct LookupCase
{
    const char* what;
    int hint;
    const char* name;
    int expected;
};

// Over the names "Default Actions", "Mine", "mine".
const LookupCase kSetLookups[] = {
    {"valid hint, empty name", 2, "", 2},
    {"valid hint, same name", 1, "Mine", 1},
    {"valid hint, name in other case", 0, "DEFAULT actions", 0},
    {"valid hint, other name falls back to first match", 0, "mine", 1},
    {"valid hint, unknown name", 1, "Nowhere", -1},
    {"hint out of range, known name", 7, "MINE", 1},
    {"negative hint, known name", -1, "default actions", 0},
    {"hint out of range, empty name", 3, "", -1},
    {"negative hint, empty name", -1, "", -1},
};

// Over the actions "Export", "resize" of the third set.
const LookupCase kActionLookups[] = {
    {"hint and name agree", 1, "Resize", 1},
    {"stale hint, found by name", 0, "RESIZE", 1},
    {"hint only", 0, "", 0},
    {"unknown name with stale hint", 0, "Crop", -1},
    {"hint out of range, empty name", 2, "", -1},
};

} // namespace

class ActionSetListTest : public PhotoshopListsFixture
{
};

TEST_F(ActionSetListTest, FindSetByHintThenNameIgnoringCase)
{
    InternalRefreshActionSetList();
    for (const LookupCase& c : kSetLookups)
        EXPECT_EQ(ActionSetList::instance()->findSet(c.hint, QString::fromUtf8(c.name)), c.expected)
            << c.what;
}

TEST_F(ActionSetListTest, FindActionFollowsTheSameRule)
{
    InternalRefreshActionSetList();
    const ActionSetInfoClass& set = ActionSetList::instance()->set(2);
    for (const LookupCase& c : kActionLookups)
        EXPECT_EQ(set.findAction(c.hint, QString::fromUtf8(c.name)), c.expected) << c.what;
}

TEST_F(ActionSetListTest, InternalRefreshAsksOnlyWhileEmpty)
{
    InternalRefreshActionSetList();
    InternalRefreshActionSetList();
    EXPECT_EQ(provider->actionSetRequests(), 1);
    ASSERT_EQ(ActionSetList::instance()->count(), 3);
    EXPECT_EQ(ActionSetList::instance()->set(1).actionNames(), QStringList({"Resize", "Sharpen"}));
}

TEST_F(ActionSetListTest, RefreshAsksAgainAndAnnouncesTheNewList)
{
    InternalRefreshActionSetList();
    provider->setActionSets({ActionSetInfoClass(QStringLiteral("Fresh"), {QStringLiteral("One")})});
    int updates = 0;
    int setsWhenAnnounced = -1;
    const auto connection = QObject::connect(ActionSetList::instance(), &ActionSetList::listUpdated, [&] {
        ++updates;
        setsWhenAnnounced = ActionSetList::instance()->count();
    });
    refreshActionSetList();
    QObject::disconnect(connection);
    EXPECT_EQ(provider->actionSetRequests(), 2);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(setsWhenAnnounced, 1);
    ASSERT_EQ(ActionSetList::instance()->count(), 1);
    EXPECT_EQ(ActionSetList::instance()->findSet(-1, QStringLiteral("fresh")), 0);
    EXPECT_EQ(ActionSetList::instance()->findSet(-1, QStringLiteral("Mine")), -1);
}

TEST_F(ActionSetListTest, NoAnswerLeavesTheListEmptyAndAsksAgainNextTime)
{
    provider->setAnswering(false);
    InternalRefreshActionSetList();
    EXPECT_TRUE(ActionSetList::instance()->isEmpty());
    EXPECT_EQ(ActionSetList::instance()->findSet(0, QString()), -1);
    provider->setAnswering(true);
    InternalRefreshActionSetList();
    EXPECT_EQ(provider->actionSetRequests(), 2);
    EXPECT_EQ(ActionSetList::instance()->count(), 3);
}

TEST_F(ActionSetListTest, NoProviderGivesEmptyLists)
{
    setPhotoshopListsProvider(nullptr);
    InternalRefreshActionSetList();
    RefreshFontLists();
    EXPECT_TRUE(ActionSetList::instance()->isEmpty());
    EXPECT_TRUE(fontFamilies().isEmpty());
}

TEST_F(ActionSetListTest, FontIndexesOfFullNames)
{
    const struct
    {
        const char* fullName;
        int family;
        int style;
    } cases[] = {
        {"Arial Regular", 0, 0},
        {"Arial Bold", 0, 1},
        {"Tahoma Regular", 1, 0},
        {"Symbols", 2, -1},
        {"Arial", -1, -1},
        {"Arial Italic", -1, -1},
        {"", -1, -1},
        {"arial bold", -1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fontFamilyIndex(QString::fromUtf8(c.fullName)), c.family) << c.fullName;
        EXPECT_EQ(fontStyleIndex(QString::fromUtf8(c.fullName)), c.style) << c.fullName;
    }
    EXPECT_EQ(provider->fontRequests(), 1);
}

TEST_F(ActionSetListTest, FontListIsAskedForAgainAfterClearing)
{
    RefreshFontLists();
    provider->setFonts({{QStringLiteral("Courier"), {{QStringLiteral("Oblique"), {}}}}});
    RefreshFontLists();
    EXPECT_EQ(fontFamilyIndex(QStringLiteral("Courier Oblique")), -1);
    clearFontLists();
    EXPECT_EQ(fontFamilyIndex(QStringLiteral("Courier Oblique")), 0);
    EXPECT_EQ(provider->fontRequests(), 2);
}

/*
 * Exercises the registry's library tables: the ordered list of libraries, the nodes filed under
 * each library id, the hash of a library's content and the signals sent when a node is added or
 * modified. The fixture gives each test a new registry with two libraries, so no state passes
 * between tests. Signals are caught by a SignalLog connected before the call under test. Custom
 * node definitions are handled by shared pointer, and several tests compare addresses to show that
 * the registry keeps the very object it was given.
 */
#include <gtest/gtest.h>

#include "model/registry/BrindlewickRegistry.h"
#include "tests/files/support/SignalLog.h"
#include "tests/model/registry/RegistryTestNodes.h"

using filefixtures::SignalLog;
using registrytest::definition;
using CreatedLog = SignalLog<QSharedPointer<CustomNodeInfo>>;
using ModifiedLog = SignalLog<QSharedPointer<CustomNodeInfo>, CustomNodeInfo::ModificationTypes>;

namespace {

const QString kLib = QStringLiteral("lib-1");

// Uses makeBrindlewickRegistry instead of the shared instance, so libraries added or cleared in
// one test aren't seen by the next. The order of the two addLibrary calls matters: the tests count
// on kLib at position 0 and lib-2 at position 1.
class LibraryTablesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureParameterTypes();
        registry = makeBrindlewickRegistry();
        registry->addLibrary(kLib, QStringLiteral("First"));
        registry->addLibrary(QStringLiteral("lib-2"), QStringLiteral("Second"));
    }

    std::shared_ptr<BrindlewickRegistry> registry;
};

} // namespace

TEST_F(LibraryTablesTest, PositionsOutOfRangeGiveTheEmptyText)
{
    EXPECT_EQ(registry->librariesCount(), 2);
    EXPECT_EQ(registry->library(0), kLib);
    EXPECT_EQ(registry->libraryCaption(1), QStringLiteral("Second"));
    // The two positions just outside the range: -1 before the first library and 2, the count,
    // after the last.
    for (qsizetype position : {qsizetype(-1), registry->librariesCount()}) {
        EXPECT_EQ(registry->library(position), QString()) << position;
        EXPECT_EQ(registry->libraryCaption(position), QString()) << position;
    }
    // An unknown id is answered with a neutral value instead of a failure: empty text for the
    // caption, -1 for the index and 0 for the node count.
    EXPECT_EQ(registry->libraryCaptionById(QStringLiteral("absent")), QString());
    EXPECT_EQ(registry->libraryIndex(QStringLiteral("absent")), -1);
    EXPECT_EQ(registry->libraryNodesCount(QStringLiteral("absent")), 0);
    // This library exists but has no nodes yet, so position 0 is already past its end.
    EXPECT_EQ(registry->libraryNodeName(kLib, 0), QString());
}

TEST_F(LibraryTablesTest, AddingALibraryTwiceGivesTwoEntriesAndRenameChangesTheFirst)
{
    registry->addLibrary(kLib, QStringLiteral("Again"));
    EXPECT_EQ(registry->librariesCount(), 3);
    // Lookup by id stops at the first match, so the entry appended at position 2 can be reached by
    // position but not by id.
    EXPECT_EQ(registry->libraryIndex(kLib), 0);
    // Renaming goes by id as well and so changes position 0 alone. Position 2 keeps "Again".
    EXPECT_TRUE(registry->renameLibrary(kLib, QStringLiteral("Renamed")));
    EXPECT_EQ(registry->libraryCaption(0), QStringLiteral("Renamed"));
    EXPECT_EQ(registry->libraryCaption(2), QStringLiteral("Again"));
    EXPECT_EQ(registry->libraryCaptionById(kLib), QStringLiteral("Renamed"));
}

TEST_F(LibraryTablesTest, RenameOfAnAbsentLibraryChangesNothing)
{
    EXPECT_FALSE(registry->renameLibrary(QStringLiteral("absent"), QStringLiteral("X")));
    EXPECT_EQ(registry->librariesCount(), 2);
    EXPECT_EQ(registry->libraryCaption(0), QStringLiteral("First"));
    // Still empty after the failed rename, so renaming doesn't add the library it couldn't find.
    EXPECT_EQ(registry->libraryCaptionById(QStringLiteral("absent")), QString());
}

TEST_F(LibraryTablesTest, AddLibraryNodeNumbersInputsFilesAndAnnounces)
{
    // Connected before the node is added, since a signal sent earlier would not be logged.
    CreatedLog created(registry.get(), &BrindlewickRegistry::libraryNodeCreated);
    auto node = definition(QStringLiteral("Blur"), QStringLiteral("Blur It"));
    registry->addLibraryNode(kLib, node);
    ASSERT_EQ(created.size(), 1u);
    // The signal carries the added object itself, not a copy, so a receiver that keeps the pointer
    // sees later changes to the definition.
    EXPECT_EQ(created.arg<0>(0).data(), node.data());
    // Adding writes into the caller's definition: its inputs are numbered from 0.
    EXPECT_EQ(node->inputs[0]->index, 0);
    EXPECT_EQ(registry->libraryNode(kLib, QStringLiteral("Blur")).data(), node.data());
    EXPECT_EQ(registry->libraryNodesCount(kLib), 1);
    EXPECT_EQ(registry->libraryNodeName(kLib, 0), QStringLiteral("Blur"));
    // Nodes are filed per library, so the same name in the other library finds nothing.
    EXPECT_EQ(registry->libraryNode(QStringLiteral("lib-2"), QStringLiteral("Blur")), nullptr);
    // The test definition has a String input and no String output, so the answer depends on the
    // side asked for.
    EXPECT_TRUE(registry->libraryNodeHasPortOfType(kLib, QStringLiteral("Blur"), QtNodes::PortType::In,
                                                   toInt(NodePortType::String)));
    EXPECT_FALSE(registry->libraryNodeHasPortOfType(kLib, QStringLiteral("Blur"), QtNodes::PortType::Out,
                                                    toInt(NodePortType::String)));
    // For a node that isn't there the port side decides: None, which asks for no port, is answered
    // with true, and In with false.
    EXPECT_TRUE(
        registry->libraryNodeHasPortOfType(kLib, QStringLiteral("Absent"), QtNodes::PortType::None, 0));
    EXPECT_FALSE(
        registry->libraryNodeHasPortOfType(kLib, QStringLiteral("Absent"), QtNodes::PortType::In, 0));
}

TEST_F(LibraryTablesTest, ModifyLibraryNodeAppliesTheDifferencesToTheStoredObject)
{
    auto stored = definition(QStringLiteral("Blur"), QStringLiteral("Blur It"), QStringLiteral("old"));
    registry->addLibraryNode(kLib, stored);
    ModifiedLog modified(registry.get(), &BrindlewickRegistry::libraryNodeModified);

    auto edited = definition(QStringLiteral("Blur"), QStringLiteral("Blur It"), QStringLiteral("new"));
    // The node to change is found by the edited definition's name, so the name has to match the
    // stored one.
    ASSERT_TRUE(registry->modifyLibraryNode(kLib, edited));
    // The differences are copied into the object already stored, and the edited one isn't put in
    // its place. Holders of the stored pointer therefore see the new description without a new
    // lookup.
    EXPECT_EQ(registry->libraryNode(kLib, QStringLiteral("Blur")).data(), stored.data());
    EXPECT_EQ(stored->description, QStringLiteral("new"));
    ASSERT_EQ(modified.size(), 1u);
    EXPECT_EQ(modified.arg<0>(0).data(), stored.data());
    // The mask names just what differed. Name and caption are equal in both definitions, so the
    // description's flag stands alone.
    EXPECT_EQ(int(modified.arg<1>(0)), int(CustomNodeInfo::DescriptionModified));
}

TEST_F(LibraryTablesTest, ModifyWithAnEqualDefinitionAnnouncesAnEmptyMask)
{
    registry->addLibraryNode(kLib, definition(QStringLiteral("Blur"), QStringLiteral("Cap")));
    ModifiedLog modified(registry.get(), &BrindlewickRegistry::libraryNodeModified);
    // Two separate objects with equal content. True means that the node was found, not that
    // something changed, and the signal is sent all the same, so a receiver has to look at the
    // mask.
    EXPECT_TRUE(registry->modifyLibraryNode(kLib, definition(QStringLiteral("Blur"), QStringLiteral("Cap"))));
    ASSERT_EQ(modified.size(), 1u);
    EXPECT_EQ(int(modified.arg<1>(0)), 0);
}

TEST_F(LibraryTablesTest, ModifyOfAnAbsentNodeReturnsFalseSilently)
{
    ModifiedLog modified(registry.get(), &BrindlewickRegistry::libraryNodeModified);
    // Modifying doesn't add: an unknown name gives false and no signal.
    EXPECT_FALSE(registry->modifyLibraryNode(kLib, definition(QStringLiteral("Absent"))));
    EXPECT_EQ(modified.size(), 0u);
}

TEST_F(LibraryTablesTest, RemoveLibraryNode)
{
    registry->addLibraryNode(kLib, definition(QStringLiteral("A")));
    registry->addLibraryNode(kLib, definition(QStringLiteral("B")));
    // Taken with both nodes present, to show that the failed removal below leaves the hash as it
    // was.
    const std::size_t before = registry->libraryHash(kLib);

    EXPECT_FALSE(registry->removeLibraryNode(kLib, QStringLiteral("Absent")));
    EXPECT_EQ(registry->libraryNodesCount(kLib), 2);
    EXPECT_EQ(registry->libraryHash(kLib), before);

    EXPECT_TRUE(registry->removeLibraryNode(kLib, QStringLiteral("A")));
    EXPECT_EQ(registry->libraryNodesCount(kLib), 1);
    // The names close up after a removal: B moves from position 1 to 0.
    EXPECT_EQ(registry->libraryNodeName(kLib, 0), QStringLiteral("B"));
    EXPECT_EQ(registry->libraryNode(kLib, QStringLiteral("A")), nullptr);
}

TEST_F(LibraryTablesTest, LibraryHashFollowsNamesAndCaptionsOnly)
{
    const QString empty = QStringLiteral("empty-lib");
    registry->addLibrary(empty, QStringLiteral("Empty"));
    // The hash is taken with seed 0 over one text: the library's id, then each node's name and
    // caption in list order. Without nodes the id is all there is.
    EXPECT_EQ(registry->libraryHash(empty), qHash(empty, 0));

    registry->addLibraryNode(kLib,
                             definition(QStringLiteral("A"), QStringLiteral("Cap A"), QStringLiteral("d")));
    const std::size_t withA = registry->libraryHash(kLib);
    // The text here is "lib-1" + "A" + "Cap A", that is "lib-1ACap A".
    EXPECT_EQ(withA, qHash(kLib + QStringLiteral("ACap A"), 0));

    // A description change keeps the cached value.
    registry->modifyLibraryNode(
        kLib, definition(QStringLiteral("A"), QStringLiteral("Cap A"), QStringLiteral("e")));
    EXPECT_EQ(registry->libraryHash(kLib), withA);

    // A caption change, an added and a removed node each give a new value.
    registry->modifyLibraryNode(kLib, definition(QStringLiteral("A"), QStringLiteral("Cap B")));
    // The hash has been read before each change in this test, so a value kept from the last call
    // and not renewed would show as a mismatch here.
    const std::size_t recaptioned = registry->libraryHash(kLib);
    EXPECT_EQ(recaptioned, qHash(kLib + QStringLiteral("ACap B"), 0));
    registry->addLibraryNode(kLib, definition(QStringLiteral("B"), QStringLiteral("Cap")));
    // With two nodes the text is "lib-1" + "A" + "Cap B" + "B" + "Cap". There are no separators
    // between the parts, so the expected string must be joined in the same way.
    EXPECT_EQ(registry->libraryHash(kLib), qHash(kLib + QStringLiteral("ACap BBCap"), 0));
    registry->removeLibraryNode(kLib, QStringLiteral("A"));
    EXPECT_EQ(registry->libraryHash(kLib), qHash(kLib + QStringLiteral("BCap"), 0));
    // The library's caption is not part of it.
    const std::size_t current = registry->libraryHash(kLib);
    registry->renameLibrary(kLib, QStringLiteral("Other caption"));
    EXPECT_EQ(registry->libraryHash(kLib), current);
}

TEST_F(LibraryTablesTest, ClearLibrariesKeepsCatalogueAndCustomNodes)
{
    // One node of each other kind, a catalogue node and a custom node, to be found again after the
    // libraries are cleared.
    registry->registerNode(registrytest::integerToDecimalNode(QStringLiteral("N"), QStringLiteral("N")),
                           QStringLiteral("Cat"), false);
    registry->registerCustomNode(definition(QStringLiteral("Custom")));
    registry->addLibraryNode(kLib, definition(QStringLiteral("A")));
    registry->clearLibraries();
    EXPECT_EQ(registry->librariesCount(), 0);
    // The id has to be gone from the list and its nodes from the lookup, as both could otherwise
    // answer for a library that no longer exists.
    EXPECT_EQ(registry->libraryIndex(kLib), -1);
    EXPECT_EQ(registry->libraryNode(kLib, QStringLiteral("A")), nullptr);
    EXPECT_EQ(registry->libraryNodesCount(kLib), 0);
    EXPECT_EQ(registry->caption(QStringLiteral("N")), QStringLiteral("N"));
    EXPECT_EQ(registry->customNodes().size(), 1);
}

TEST_F(LibraryTablesTest, CreateLibraryNodeUsesTheStoredDefinition)
{
    auto stored = definition(QStringLiteral("A"), QStringLiteral("Cap"));
    registry->addLibraryNode(kLib, stored);
    // Filled by the factory through a reference, so the factory may run only while this test body
    // does.
    QSharedPointer<CustomNodeInfo> given;
    registry->setCustomNodeModelFactory([&given](bool, QSharedPointer<CustomNodeInfo> info) {
        given = info;
        return std::shared_ptr<BaseNodeDataModel>(
            registrytest::integerToDecimalNode(info->name, info->caption));
    });
    EXPECT_NE(registry->createLibraryNode(false, kLib, QStringLiteral("A")), nullptr);
    // The factory gets the stored object and not a copy, so a node made from it works on the
    // library's own definition.
    EXPECT_EQ(given.data(), stored.data());
    EXPECT_EQ(registry->createLibraryNode(false, kLib, QStringLiteral("Absent")), nullptr);
    // The name exists in kLib but not in lib-2, and creation doesn't search other libraries for
    // it.
    EXPECT_EQ(registry->createLibraryNode(false, QStringLiteral("lib-2"), QStringLiteral("A")), nullptr);
}

TEST_F(LibraryTablesTest, RemoveLibraryAndMoveNodeNames)
{
    registry->addLibraryNode(kLib, definition(QStringLiteral("A"), QStringLiteral("a")));
    registry->addLibraryNode(kLib, definition(QStringLiteral("B"), QStringLiteral("b")));
    const std::size_t before = registry->libraryHash(kLib);
    // Moves the name at position 1 to position 0, so the order A, B becomes B, A.
    registry->moveLibraryNodeName(kLib, 1, 0);
    EXPECT_EQ(registry->libraryNodeName(kLib, 0), QStringLiteral("B"));
    EXPECT_NE(registry->libraryHash(kLib), before);
    // Order is part of the hash: the text was "lib-1AaBb" before the move and is "lib-1BbAa" after
    // it, with the same nodes in the library.
    EXPECT_EQ(registry->libraryHash(kLib), qHash(kLib + QStringLiteral("BbAa"), 0));

    registry->removeLibrary(kLib);
    EXPECT_EQ(registry->libraryIndex(kLib), -1);
    EXPECT_EQ(registry->librariesCount(), 1);
    // The remaining library moves up from position 1 to 0, so positions must not be kept across a
    // removal.
    EXPECT_EQ(registry->library(0), QStringLiteral("lib-2"));
    // The nodes go with their library, and asking for them under the removed id gives the same
    // answers as for an unknown one.
    EXPECT_EQ(registry->libraryNodesCount(kLib), 0);
    EXPECT_FALSE(registry->libraryNode(kLib, QStringLiteral("A")));
}

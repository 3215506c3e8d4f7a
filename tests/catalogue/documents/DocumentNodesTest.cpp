// The document nodes: descriptions against the folder's fixture, the open
// and select commands and Image Size through both programs' node models,
// and the document getters against one set of documents.
#include <gtest/gtest.h>

#include "base/catalogue/NodeRows.h"
#include "catalogue/documents/DocumentNodeTypes.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/memhost/HostFixture.h"
#include "tests/catalogue/commandsupport/AsynchronousHost.h"
#include "tests/catalogue/commandsupport/CommandNodeCases.h"
#include "tests/catalogue/support/DescriptionFixture.h"
#include "tests/catalogue/support/NeutralNodeDouble.h"
#include "tests/catalogue/support/SourceNodes.h"
#include "tests/model/nodes/support/NodeTestSupport.h"

namespace {

// Expected value for an output whose reader gets nothing. In the query cases below it fills a
// fourth list, beside a third list that holds the failure values, so a refused ID is expected as 0
// in one and as no value in the other.
const NodeValue kNoValue = std::monostate();

// IDs 1, 2, 3 in this order; "Print" is active. "Print" is 518.4 points wide
// at 300 pixels per inch (2160 pixels) and never saved.
const char kDocuments[] = R"({"documents": [
    {"name": "Poster", "width": 504, "height": 360, "resolution": 72, "file": "/work/poster.psd",
     "pixelScaleFactor": 2, "dirty": true},
    {"name": "Print", "width": 518.4, "height": 360, "resolution": 300, "depth": 16},
    {"name": "Untitled-1"}],
  "active": "Print",
  "files": [{"name": "Photo.jpg", "file": "/photos/Photo.jpg"}]})";

// The whole descriptor text of an open, key order and closing line break included. The two Open
// Document cases share it, since showing the dialog changes the play's mode and not what is sent.
const std::string kOpened = "\"dontRecord\" bool false\n\"forceNotify\" bool true\n'null' alis \"/photos/Photo.jpg\"\n";

NodeDescription described(const std::string& identifier)
{
    return takeDescribed(documentNodeTypes(), identifier);
}

// GoogleTest builds a new fixture object for each test, so the document that the first test opens
// is not in the host when the next one expects a count of 3.
class DocumentGetters : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the getters are not run
        // against a host that lacks the documents they name.
        ASSERT_TRUE(loadHostFixture(m_session.host(), kDocuments, error)) << error;
    }
    AsynchronousHost m_session;
};

} // namespace

TEST(DocumentNodes, DescriptionsMatchTheFolderFixture)
{
    expectDescriptionsMatchFixture(documentNodeTypes(), "documents");
}

// A row holds the identifier, the inputs by key, whether the dialog is asked for, then the
// expected event, dialog mode and descriptor. In these rows 1 goes with kDialogDisplay and 0 with
// kDialogSilent. An input that a row leaves out keeps its default: Select Document by Index
// without inputs sends index 1, and the offset selector sends offset 1.
TEST(DocumentNodes, EachCommandPlaysItsEventInBothPrograms)
{
    // The Image Size rows show how the sizes depend on each other. Width 800 alone sends 'CnsP'
    // true and no height; width 800 with height 600 sends both and no 'CnsP'. The resample value
    // is a position in a list: 7 is sent as 'Blnr' and 2 as "deepUpscale", the row that also sends
    // its noise value of 40.
    expectCommandNodeCases(
        documentNodeTypes(),
        {
            {"OpenDocument", {{"file_name", S("/photos/Photo.jpg")}}, 1, kEventOpen, kDialogDisplay, kOpened},
            {"OpenDocument", {{"file_name", S("/photos/Photo.jpg")}}, 0, kEventOpen, kDialogSilent, kOpened},
            {"SelectDocumentByIndex", {}, 0, kEventSelect, kDialogSilent, "'null' obj \n  'Dcmn' index 1\n"},
            {"SelectDocumentByIndex", {{"index", I(3)}}, 0, kEventSelect, kDialogSilent,
             "'null' obj \n  'Dcmn' index 3\n"},
            {"SelectDocumentByID", {{"id", I(2)}}, 0, kEventSelect, kDialogSilent,
             "'null' obj \n  'Dcmn' identifier 2\n"},
            {"SelectDocumentByTitle", {{"title", S("Poster")}}, 0, kEventSelect, kDialogSilent,
             "'null' obj \n  'Dcmn' name \"Poster\"\n"},
            {"SelectDocumentByOffset", {}, 0, kEventSelect, kDialogSilent, "'null' obj \n  'Dcmn' offset 1\n"},
            {"SelectDocumentByOffset", {{"offset", I(-1)}}, 0, kEventSelect, kDialogSilent,
             "'null' obj \n  'Dcmn' offset -1\n"},
            {"ImageSize", {{"width", D(800)}}, 0, kEventImageSize, kDialogSilent,
             "'Wdth' UntF '#Pxl' 800\n'CnsP' bool true\n\"scaleStyles\" bool true\n"
             "'Intr' enum 'Intp' \"automaticInterpolation\"\n"},
            {"ImageSize", {{"width", D(800)}, {"height", D(600)}, {"resample", I(7)}}, 0, kEventImageSize,
             kDialogSilent,
             "'Wdth' UntF '#Pxl' 800\n'Hght' UntF '#Pxl' 600\n\"scaleStyles\" bool true\n'Intr' enum 'Intp' 'Blnr'\n"},
            {"ImageSize", {{"height", D(600)}, {"resample", I(2)}, {"reduce_noise", I(40)}}, 0, kEventImageSize,
             kDialogSilent,
             "'CnsP' bool true\n'Hght' UntF '#Pxl' 600\n\"scaleStyles\" bool true\n"
             "'Intr' enum 'Intp' \"deepUpscale\"\n'Nose' long 40\n"},
            // A resolution resizes by itself: the width is not sent.
            {"ImageSize", {{"width", D(800)}, {"resolution", D(300)}}, 1, kEventImageSize, kDialogDisplay,
             "'Rslt' UntF '#Rsl' 300\n\"scaleStyles\" bool true\n'Intr' enum 'Intp' \"automaticInterpolation\"\n"},
        },
        kDocuments);
}

// A linked negative index or ID is sent as 0; a negative offset goes with
// its sign.
TEST(DocumentNodes, NegativeIndexesAndIdsAreSentAsZero)
{
    struct Case
    {
        const char* identifier;
        // Goes in through a link to input 0, which in the three selectors is the value that picks
        // the document.
        std::int32_t linked;
        const char* descriptor;
    };
    // The row with 0 marks the edge of the clamp: -3 and 0 must end in the same descriptor.
    // Neither may fall back to the unlinked default, which would be index 1.
    const Case cases[] = {
        {"SelectDocumentByIndex", -3, "'null' obj \n  'Dcmn' index 0\n"},
        {"SelectDocumentByIndex", 0, "'null' obj \n  'Dcmn' index 0\n"},
        {"SelectDocumentByID", -1, "'null' obj \n  'Dcmn' identifier 0\n"},
        {"SelectDocumentByOffset", -2147483647, "'null' obj \n  'Dcmn' offset -2147483647\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.identifier);
        // Each row has its own host, because the count of plays below must be 1 for this row
        // alone. No documents are loaded: the descriptor that was sent is the subject, not whether
        // the host finds the document.
        AsynchronousHost session;
        // Declared before the node that links to it, so it is destroyed after that node.
        NeutralNodeDouble source(describeTestSourceNode(c.linked));
        NeutralNodeDouble node(described(c.identifier));
        node.linkInput(0, source, 0);
        node.execute(false);
        // Only the number of reports is checked, as the host has no document to select and the
        // result code is not what this test is about.
        EXPECT_EQ(node.reports().size(), 1u);
        const auto plays = session.host().plays();
        // Fatal, because the next line reads plays[0], which does not exist when nothing was
        // played.
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_EQ(descriptorText(plays[0].descriptor, &session.host()), c.descriptor);
    }
}

// With all three sizes "Proportional" nothing is played and the node hears 0.
TEST(DocumentNodes, ImageSizeWithNoSizePlaysNothingAndReportsSuccess)
{
    AsynchronousHost session;
    NeutralNodeDouble node(described("ImageSize"));
    node.execute(false);
    // Comparing the whole list checks the code and the number of reports together: a second report
    // would fail just as an error would.
    EXPECT_EQ(node.reports(), std::vector<OSErr>{noErr});
    EXPECT_TRUE(session.host().plays().empty());
}

// Opening a file the host's disk holds makes it the active document; an
// unknown path is the image editor's error.
TEST_F(DocumentGetters, OpenAddsTheFilesDocumentAndAnUnknownPathFails)
{
    NeutralNodeDouble open(described("OpenDocument"));
    ASSERT_TRUE(open.setConstant(0, S("/photos/Photo.jpg")));
    open.execute(false);
    EXPECT_EQ(open.reports(), std::vector<OSErr>{noErr});
    // The three documents of the fixture and the opened one make 4. Index 0 stands for the active
    // document, so it must now give the new title, and index 4 shows that the new document was
    // added after the others.
    expectQueryNodeCases(documentNodeTypes(), {
                                                  {"GetDocumentsCount", {}, {{"count", I(4)}}},
                                                  {"GetDocumentTitleByIndex", {{"index", I(0)}},
                                                   {{"title", S("Photo.jpg")}}},
                                                  {"GetDocumentInfoByIndex", {{"index", I(4)}},
                                                   {{"file_name", S("/photos/Photo.jpg")}}},
                                              });
    NeutralNodeDouble missing(described("OpenDocument"));
    ASSERT_TRUE(missing.setConstant(0, S("/photos/Missing.jpg")));
    missing.execute(false);
    EXPECT_EQ(missing.reports(), std::vector<OSErr>{kHostErrNoSuchElement});
}

TEST_F(DocumentGetters, IdsIndexesAndTitlesOfTheOpenDocuments)
{
    // IDs and indexes have the same numbers in this fixture, so the rows with 0 are the ones that
    // show the current document being used: "Print" is active and has ID 2 and index 2. Index 9
    // and ID 7 lie past the three documents and give no value.
    expectQueryNodeCases(documentNodeTypes(),
                         {
                             {"GetDocumentIDByIndex", {{"index", I(1)}}, {{"id", I(1)}}},
                             {"GetDocumentIDByIndex", {{"index", I(0)}}, {{"id", I(2)}}},
                             {"GetDocumentIDByIndex", {{"index", I(9)}}, {{"id", I(0)}}, {{"id", kNoValue}}},
                             {"GetDocumentIDByTitle", {{"title", S("Untitled-1")}}, {{"id", I(3)}}},
                             // No such document: no 0 that a Document-by-ID target would
                             // read as the current document.
                             {"GetDocumentIDByTitle", {{"title", S("Nobody")}}, {{"id", I(0)}}, {{"id", kNoValue}}},
                             {"GetDocumentIndexByID", {{"id", I(3)}}, {{"index", I(3)}}},
                             {"GetDocumentIndexByID", {{"id", I(0)}}, {{"index", I(2)}}},
                             {"GetDocumentIndexByTitle", {{"title", S("Poster")}}, {{"index", I(1)}}},
                             {"GetDocumentTitleByIndex", {{"index", I(1)}}, {{"title", S("Poster")}}},
                             {"GetDocumentTitleByID", {{"id", I(2)}}, {{"title", S("Print")}}},
                             {"GetDocumentTitleByID", {{"id", I(7)}}, {{"title", S("")}}, {{"title", kNoValue}}},
                             {"GetDocumentsCount", {}, {{"count", I(3)}}},
                         });
}

// Sizes in pixels from points and resolution; a document never saved has no
// file name while its other information is read.
TEST_F(DocumentGetters, InfoGivesPixelsAndEveryOutputOnItsOwn)
{
    // Pixels are points times resolution over 72: the height of "Print" is 360 * 300 / 72 = 1500,
    // while "Poster" at 72 keeps its 504 by 360. What the fixture leaves out takes the host's
    // defaults, here a depth of 8 for "Poster" and a ratio of 1 for "Print". A row may list only
    // some outputs, as the one with ID 0 does.
    expectQueryNodeCases(
        documentNodeTypes(),
        {
            {"GetDocumentInfoByIndex",
             {{"index", I(2)}},
             {{"file_name", S("")}, {"width", D(2160)}, {"height", D(1500)}, {"resol", D(300)},
              {"depth", I(16)}, {"ratio", D(1)}, {"dirty", B(false)}}},
            {"GetDocumentInfoByName",
             {{"title", S("Poster")}},
             {{"file_name", S("/work/poster.psd")}, {"width", D(504)}, {"height", D(360)}, {"resol", D(72)},
              {"depth", I(8)}, {"ratio", D(2)}, {"dirty", B(true)}}},
            {"GetDocumentInfoByID", {{"id", I(0)}}, {{"width", D(2160)}}},
            {"GetDocumentInfoByID",
             {{"id", I(9)}},
             {{"file_name", S("")}, {"width", D(0)}, {"height", D(0)}, {"resol", D(0)}, {"depth", I(0)},
              {"ratio", D(0)}, {"dirty", B(false)}},
             {{"file_name", kNoValue}, {"width", kNoValue}, {"height", kNoValue}, {"resol", kNoValue},
              {"depth", kNoValue}, {"ratio", kNoValue}, {"dirty", kNoValue}}},
        });
}

// No document open is an answered count of 0; an application that does not
// answer gives no count at all.
TEST(DocumentGettersWithoutDocuments, TheCountIsZeroAndTheApplicationIsAsked)
{
    AsynchronousHost session;
    // No fourth list here: the 0 is a real answer and has to reach the reader as a value.
    expectQueryNodeCases(documentNodeTypes(), {{"GetDocumentsCount", {}, {{"count", I(0)}}}});
    std::string error;
    ASSERT_TRUE(loadHostFixture(session.host(), R"({"documents": [{"name": "A"}], "applicationAnswers": false})",
                                error));
    // The count comes from the application and is refused, while the ID is still read from the
    // document itself. The one document "A" has index 1 and ID 1.
    expectQueryNodeCases(documentNodeTypes(), {{"GetDocumentsCount", {}, {{"count", I(0)}}, {{"count", kNoValue}}},
                                               {"GetDocumentIDByIndex", {{"index", I(1)}}, {{"id", I(1)}}}});
}

// Without a host Open Document and Image Size report 'BWer', the document
// selectors let the exception reach the run, and every getter refuses its
// value.
TEST(DocumentNodesInTheEditor, WithoutAHostCommandsReportBWerAndGettersRefuse)
{
    // The cached suites go as well as the pointer, so that no suite obtained by an earlier test in
    // the same process can stand in for the missing host. basicSuite is global and stays null when
    // this test ends.
    ReleaseCachedSuites();
    basicSuite = nullptr;
    // Runs over the full list of types, so a node type added to the folder is held to these rules
    // without a new case.
    for (const NodeDescription& d : documentNodeTypes()) {
        SCOPED_TRACE(d.identifier);
        NeutralNodeDouble node(d);
        // rfind with position 0 can match only at the start of the identifier, which makes this a
        // test for the prefix.
        if (d.isCommand() && d.identifier.rfind("SelectDocument", 0) == 0) {
            // The document selectors' builders guard their writing alone: the
            // exception reaches the run, which makes it the node's error.
            EXPECT_ANY_THROW(node.execute(false));
            // The exception leaves before the node has reported, so the list must still be empty.
            EXPECT_TRUE(node.reports().empty());
            continue;
        }
        if (d.isCommand()) {
            if (d.identifier == "ImageSize") {
                // Without a size the node plays nothing and reports 0, as the test above shows. A
                // width of 10 makes it try to play and so meet the missing host.
                ASSERT_TRUE(node.setConstant(0, D(10)));
            }
            EXPECT_NO_THROW(node.execute(false));
            EXPECT_EQ(node.reports(), std::vector<OSErr>{kErrBWer});
            continue;
        }
        for (int output = 0; output < static_cast<int>(d.outputs.size()); ++output) {
            NodeValue value;
            EXPECT_NO_THROW(value = node.output(output));
            EXPECT_TRUE(std::holds_alternative<std::monostate>(value)) << describeValue(value);
            // Tells a refused output from one that was answered with an empty value.
            EXPECT_NE(node.refusal(), noErr);
        }
    }
}

// The save nodes: descriptions against the folder's fixture; each node's
// 'save' through both programs' node models; and saving over an existing
// file, with a stand-in for the editor's unique-file-name service, in both
// programs: the original is never lost and a failure is never reported as 0.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <rapidjson/document.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <regex>

#include "base/catalogue/NodeRows.h"
#include "catalogue/save/SaveInputs.h"
#include "catalogue/save/SaveNodeTypes.h"
#include "catalogue/values/services/TextUnits.h"
#include "catalogue/values/services/ValueNodeServices.h"
#include "link/services/LocalValueServices.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "model/parameters/BaseNodeParameter.h"
#include "photoshop/core/SuiteAccess.h"
#include "photoshop/save/PdfSave.h"
#include "photoshop/save/SaveBuilders.h"
#include "platform/memhost/HostFixture.h"
#include "platform/memhost/HostSaving.h"
#include "plugin/model/DescribedNodeModel.h"
#include "tests/catalogue/commandsupport/AsynchronousHost.h"
#include "tests/catalogue/commandsupport/CommandNodeCases.h"
#include "tests/catalogue/support/DescriptionFixture.h"
#include "tests/catalogue/support/NeutralNodeDouble.h"
#include "tests/catalogue/support/SourceNodes.h"
#include "tests/model/nodes/support/NodeTestSupport.h"
#include "tests/photoshop/save/ScratchFolder.h"

namespace saveNodesTest {

namespace fs = std::filesystem;

// A folder that does not exist: the host is told to write nothing there.
const std::string kFile = "/bw-save-nowhere/out.file";
const std::string kIn = "'In  ' alis \"" + kFile + "\"\n";
const std::string kLower = "'LwCs' bool true\n";
const std::string kCopy = "'Cpy ' bool true\n";
const std::string kStage = "\"saveStage\" enum \"saveStageType\" \"saveBegin\"\n";
const std::string kGifTail = "'As  ' Objc 'GFFr'\n  'Intr' bool false\n" + kIn + kLower + kStage;
const std::string kPdf = "'As  ' Objc 'PhtP'\n";
const std::string kPdfTail = kIn + kLower + "'Lyrs' bool false\n" + kStage;

const char kNowhere[] = R"({"documents": [{"name": "Poster", "file": "/bw-save-nowhere/Poster.psd"}],
    "saving": {"outcome": "nothing"}})";

// The editor's unique-file-name service (as the editor answers the
// plug-in's request for it), recording every request and answer.
class StandInFileService : public LocalFileService
{
public:
    std::u16string uniqueFileName(const std::u16string& path, const std::u16string& extension) override
    {
        const std::u16string answer = LocalFileService::uniqueFileName(path, extension);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_asked.push_back({utf8FromUnits(path), utf8FromUnits(extension)});
        m_answers.push_back(utf8FromUnits(answer));
        return answer;
    }

    std::vector<std::pair<std::string, std::string>> asked() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_asked;
    }
    std::vector<std::string> answers() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_answers;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::pair<std::string, std::string>> m_asked;
    std::vector<std::string> m_answers;
};

// Installs a stand-in for one test and puts the unanswering service back.
class WithStandIn : public ::testing::Test
{
protected:
    void SetUp() override { installFileService(m_service); }
    void TearDown() override { installFileService(nullptr); }
    std::shared_ptr<StandInFileService> m_service = std::make_shared<StandInFileService>();
};

void load(MemHost& host, const std::string& fixture)
{
    std::string error;
    ASSERT_TRUE(loadHostFixture(host, fixture, error)) << error;
}

// One run of a save node in the editor's node model, saving to path with the
// dialog box as given, and one in the plug-in's, loaded from what the editor
// saved (as the plug-in gets every action), both with the run's skip request
// as given; before runs ahead of each. The reports of each run, the editor's
// first.
std::vector<std::vector<OSErr>> runInBothPrograms(const std::string& identifier, const std::string& path,
                                                  const std::function<void()>& before, int dialog = 0,
                                                  bool skip = false)
{
    ensureApplication();
    ensureParameterTypes();
    const NodeDescription d = takeDescribed(saveNodeTypes(), identifier);
    const auto editorNode = prototypeFromDescription(d)->clone(false);
    if (!d.parameters.empty())
        editorNode->parameter(SaveFileName)->setValue(QString::fromStdString(path));
    if (d.hasCheckStatus)
        editorNode->setCheckValue(dialog);
    before();
    std::vector<std::vector<OSErr>> reports{runEditorCommand(*editorNode, skip)};

    const QByteArray saved = QJsonDocument(editorNode->save()).toJson(QJsonDocument::Compact);
    rapidjson::Document document;
    document.Parse(saved.constData(), static_cast<std::size_t>(saved.size()));
    const plugin::NodeModelPtr pluginNode = plugin::modelFromDescription(d)->clone();
    if (document.HasParseError() || !pluginNode->loadFromJson(document, 0)) {
        ADD_FAILURE() << "the plug-in refused what the editor saved: " << saved.toStdString();
        return reports;
    }
    std::vector<OSErr> pluginReports;
    pluginNode->setExecutedHandler([&](plugin::BaseNodeDataModel&, OSErr e) { pluginReports.push_back(e); });
    before();
    pluginNode->execute(0, skip);
    reports.push_back(pluginReports);
    return reports;
}

} // namespace saveNodesTest

using namespace saveNodesTest;

TEST(SaveNodes, DescriptionsMatchTheFolderFixture)
{
    expectDescriptionsMatchFixture(saveNodeTypes(), "save");
}

// Each Save To node declares its format's options as the format's table of
// fields records them: one input a record, in table order, after the target
// inputs (and the PDF's preset); the PDF's options each with its use-value
// box, unticked.
TEST(SaveNodes, EachFormatsInputsAreItsTableOfFields)
{
    struct FormatCase
    {
        const char* identifier;
        const OptionTable& (*table)();
        std::int32_t first;
        bool checkable;
    };
    const FormatCase cases[] = {
        {"SaveToPSD", SavePSDOptions::table, SaveCopy + 1, false},
        {"SaveToPNG", SavePNGOptions::table, SaveCopy + 1, false},
        {"SaveToBMP", SaveBMPOptions::table, SaveCopy + 1, false},
        {"SaveToJPEG", SaveJPEGOptions::table, SaveCopy + 1, false},
        {"SaveToGIF", SaveGIFOptions::table, SaveCopy + 1, false},
        {"SaveToPDF", SavePDFOptions::table, SaveCopy + 2, true},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.identifier);
        const NodeDescription d = takeDescribed(saveNodeTypes(), c.identifier);
        const OptionTable& table = c.table();
        ASSERT_EQ(d.parameters.size(), static_cast<std::size_t>(c.first) + table.size());
        for (std::size_t i = 0; i < table.size(); ++i) {
            const ParameterDeclaration& record = table[i].input;
            const ParameterDeclaration& input = d.parameters[c.first + i];
            SCOPED_TRACE(record.key);
            EXPECT_EQ(input.index, c.first + static_cast<std::int32_t>(i));
            EXPECT_EQ(input.type, record.type);
            EXPECT_EQ(input.caption, record.caption);
            EXPECT_EQ(input.key, record.key);
            EXPECT_EQ(input.defaultValue(), record.defaultValue());
            EXPECT_EQ(input.intMinimum, record.intMinimum);
            EXPECT_EQ(input.intMaximum, record.intMaximum);
            EXPECT_EQ(input.decimalMinimum, record.decimalMinimum);
            EXPECT_EQ(input.decimalMaximum, record.decimalMaximum);
            EXPECT_EQ(input.decimalStep, record.decimalStep);
            EXPECT_EQ(input.units, record.units);
            EXPECT_EQ(input.listEntries(), record.listEntries());
            EXPECT_EQ(input.checkable, c.checkable);
            EXPECT_FALSE(input.checked);
        }
    }
}

TEST(SaveNodes, EachNodePlaysItsSaveInBothPrograms)
{
    const std::string png = "'As  ' Objc 'PNGF'\n  'Mthd' enum \"PNGMethod\" ";
    const std::string embedOff = "  \"embedIccProfileLastState\" enum \"embedOff\" \"embedOff\"\n";
    const std::string jpeg = "'As  ' Objc 'JPEG'\n  'EQlt' long ";
    const std::string matte = "  'MttC' enum 'MttC' 'None'\n";
    const std::string bmp = "'As  ' Objc 'BMPF'\n  'Pltf' enum 'Pltf' ";
    const auto indexed = [](const char* palette, int colors, const char* forced, const char* dither, int amount) {
        return std::string("'T   ' Objc 'IndC'\n  'Plt ' enum 'ClrP' '") + palette + "'\n  'Clrs' long " +
               std::to_string(colors) + "\n  'FrcC' enum 'FrcC' '" + forced + "'\n  'Trns' bool true\n" +
               (dither ? std::string("  'Dthr' enum 'Dthr' '") + dither + "'\n" : std::string()) +
               "  'DthA' long " + std::to_string(amount) + "\n  'Dthp' bool false\n";
    };
    expectCommandNodeCases(
        saveNodeTypes(),
        {
            {"SaveToPSD", {{"file_name", S(kFile)}}, 0, kEventSave, kDialogSilent,
             "'As  ' Objc 'Pht3'\n  \"maximizeCompatibility\" bool true\n" + kIn + kLower + kStage},
            {"SaveToPSD", {{"file_name", S(kFile)}, {"copy", B(true)}, {"max_compat", B(false)}}, 1, kEventSave,
             kDialogDisplay, "'As  ' Objc 'Pht3'\n" + kIn + kCopy + kLower + kStage},
            {"SaveToPNG", {{"file_name", S(kFile)}}, 0, kEventSave, kDialogSilent,
             png + "\"thorough\"\n" + embedOff + kIn + kLower + "'Cpy ' bool false\n" + kStage},
            {"SaveToPNG", {{"file_name", S(kFile)}, {"as_copy", B(true)}, {"size_mode", I(0)}, {"interlacing", B(true)}},
             1, kEventSave, kDialogDisplay,
             png + "\"quick\"\n  'PGIT' enum 'PGIT' 'PGIA'\n  'PNGf' enum 'PNGf' 'PGAd'\n  'Cmpr' long 6\n" + kIn +
                 kLower + kCopy + kStage},
            {"SaveToPNG", {{"file_name", S(kFile)}, {"size_mode", I(1)}, {"interlacing", B(true)}}, 0, kEventSave,
             kDialogSilent, png + "\"moderate\"\n" + embedOff + kIn + kLower + "'Cpy ' bool false\n" + kStage},
            {"SaveToBMP", {{"file_name", S(kFile)}}, 0, kEventSave, kDialogSilent,
             bmp + "'Win '\n  'BtDp' enum 'BtDp' 'BD1 '\n  'Cmpr' bool false\n  'FlpV' bool false\n" + kIn + kLower +
                 kStage},
            {"SaveToBMP",
             {{"file_name", S(kFile)}, {"format", I(1)}, {"depth", I(12)}, {"compress", B(true)}, {"flip_row", B(true)}},
             0, kEventSave, kDialogSilent,
             bmp + "'OS2 '\n  'BtDp' enum 'BtDp' 'x888'\n  'Cmpr' bool true\n  'FlpV' bool true\n" + kIn + kLower +
                 kStage},
            {"SaveToJPEG", {{"file_name", S(kFile)}}, 0, kEventSave, kDialogSilent,
             jpeg + "12\n" + matte + kIn + kLower + kStage},
            {"SaveToJPEG", {{"file_name", S(kFile)}, {"quality", I(20)}, {"format", I(2)}, {"scans", I(9)}}, 0,
             kEventSave, kDialogSilent, jpeg + "12\n  'Scns' long 5\n" + matte + kIn + kLower + kStage},
            {"SaveToJPEG", {{"file_name", S(kFile)}, {"quality", I(-5)}, {"format", I(1)}, {"scans", I(1)}}, 1,
             kEventSave, kDialogDisplay, jpeg + "0\n  'Optm' bool true\n" + matte + kIn + kLower + kStage},
            {"SaveToGIF", {{"file_name", S(kFile)}}, 0, kEventSave, kDialogSilent,
             indexed("Sele", 256, "BanW", "Dfsn", 75) + kGifTail},
            {"SaveToGIF",
             {{"file_name", S(kFile)}, {"colors", I(1000)}, {"amount", I(0)}, {"dither", I(0)}, {"palette", I(2)},
              {"forced", I(0)}},
             0, kEventSave, kDialogSilent, indexed("Web ", 256, "None", nullptr, 1) + kGifTail},
            {"SaveToPDF", {{"file_name", S(kFile)}}, 0, kEventSave, kDialogSilent, kPdf + kPdfTail},
            {"SaveToPDF", {{"file_name", S(kFile)}, {"preset", S("[High Quality Print]")}, {"compression", I(5)}}, 1,
             kEventSave, kDialogDisplay,
             kPdf + "  \"pdfPresetFilename\" TEXT \"[High Quality Print]\"\n" + kPdfTail},
            {"SaveToPDF",
             {{"file_name", S(kFile)}, {"copy", B(true)}, {"compression", I(5)}, {"compat", I(1)},
              {"downsample", I(3)}},
             0, kEventSave, kDialogSilent,
             kPdf + "  \"pdfDownsampleResolution\" UntF '#Rsl' 300\n"
                    "  \"pdfThresholdResolution\" UntF '#Rsl' 450\n  \"pdfCompressionType\" long 8\n" +
                 kCopy + kPdfTail,
             {"compression", "compat", "downsample", "downsample_to", "downsample_limit"}},
            {"SaveToPDF", {{"file_name", S(kFile)}, {"standard", I(2)}, {"desc", S("Proof")}}, 0, kEventSave,
             kDialogSilent,
             kPdf + "  \"pdfxStandard\" enum \"pdfxStandard\" \"pdfx1a2003\"\n"
                    "  \"pdfCompatibilityLevel\" enum \"pdfCompatibilityLevel\" \"pdf13\"\n"
                    "  \"description\" TEXT \"Proof\"\n  \"pdfPreserveEditing\" bool true\n"
                    "  \"pdfEmbedThumbnails\" bool false\n  \"pdfOptimizeForWeb\" bool true\n"
                    "  \"pdfDownSample\" enum \"pdfDownSample\" 'None'\n"
                    "  \"pdfDownsampleResolution\" UntF '#Rsl' 300\n  \"pdfThresholdResolution\" UntF '#Rsl' 450\n"
                    "  \"pdfCompressionType\" long 1\n  \"pdfTileSize\" long 128\n  \"pdfConvert16To8\" bool true\n"
                    "  \"pdfIncludeProfile\" bool false\n" +
                 kPdfTail,
             {"standard", "compat", "desc", "preserve", "embed", "optimize", "downsample", "downsample_to",
              "downsample_limit", "compression", "tile_size", "convert8to16", "includeProfile"}},
            {"Save", {}, 0, kEventSave, kDialogSilent,
             "'In  ' alis \"/bw-save-nowhere/Poster.psd\"\n" + kStage},
        },
        kNowhere);
}

// Save To PDF reads an option only while its use-value box is ticked, in
// both programs: a ticked option's link is pulled and its value sent, an
// unticked one's link is never pulled and nothing of it is sent.
TEST(SaveNodes, APdfOptionIsPulledOnlyWhileTicked)
{
    const std::int32_t standard = SaveCopy + 2;
    const std::int32_t description = SaveCopy + 4;
    for (NodeSide side : {NodeSide::Editor, NodeSide::Plugin}) {
        SCOPED_TRACE(side == NodeSide::Editor ? "editor" : "plug-in");
        AsynchronousHost session;
        load(session.host(), kNowhere);
        int standardReads = 0;
        int descriptionReads = 0;
        NeutralNodeDouble standardSource(describeTestSourceNode(I(2), &standardReads));
        NeutralNodeDouble descriptionSource(describeTestSourceNode(S("Proof"), &descriptionReads));
        NeutralNodeDouble pdf(takeDescribed(saveNodeTypes(), "SaveToPDF"));
        ASSERT_EQ(pdf.description().parameters[standard].key, "standard");
        ASSERT_EQ(pdf.description().parameters[description].key, "desc");
        pdf.setSide(side);
        pdf.setConstant(SaveFileName, S(kFile));
        pdf.linkInput(standard, standardSource, 0);
        pdf.linkInput(description, descriptionSource, 0);
        pdf.setChecked(standard, true);
        pdf.execute(false);
        EXPECT_EQ(pdf.reports(), std::vector<OSErr>{noErr});
        EXPECT_EQ(standardReads, 1);
        EXPECT_EQ(descriptionReads, 0);
        EXPECT_EQ(session.takePlayed(kEventSave, kDialogSilent),
                  kPdf + "  \"pdfxStandard\" enum \"pdfxStandard\" \"pdfx1a2003\"\n" + kPdfTail);
    }
}

// Saving over an existing file in both programs: the stand-in is asked for a
// ".tmp" name in the target's folder once per run, and after each save the
// target holds the new file and no backup is left.
TEST_F(WithStandIn, SavingOverAFileReplacesItAndLeavesNoBackup)
{
    ScratchFolder folder;
    const std::string target = folder.file("poster.png");
    expectCommandNodeCases(
        saveNodeTypes(),
        {{"SaveToPNG", {{"file_name", S(target)}}, 0, kEventSave, kDialogSilent,
          "'As  ' Objc 'PNGF'\n  'Mthd' enum \"PNGMethod\" \"thorough\"\n"
          "  \"embedIccProfileLastState\" enum \"embedOff\" \"embedOff\"\n'In  ' alis \"" +
              target + "\"\n" + kLower + "'Cpy ' bool false\n" + kStage}},
        [&](MemHost& host) {
            load(host, R"({"documents": [{"name": "Poster"}]})");
            ScratchFolder::write(target, "original");
        });
    EXPECT_EQ(m_service->asked(), (std::vector<std::pair<std::string, std::string>>(3, {target, ""})));
    // Each backup was a new name of 32 hexadecimal digits and ".tmp" beside the target.
    for (const std::string& backup : m_service->answers())
        EXPECT_TRUE(std::regex_match(backup, std::regex(folder.path().string() + "/[0-9a-f]{32}\\.tmp"))) << backup;
    EXPECT_EQ(folder.entries(), std::set<std::string>{"poster.png"});
    EXPECT_EQ(ScratchFolder::read(target), "pshost saved Poster as 'PNGF'\n");
}

// A save cancelled in its dialog, one that fails, and one that writes no
// file: both programs report the error and the original is back under its name.
TEST_F(WithStandIn, AFailedOrCancelledSaveLeavesTheOriginalUnderItsName)
{
    ScratchFolder folder;
    const std::string target = folder.file("poster.gif");
    const struct
    {
        const char* saving;
        OSErr report;
    } outcomes[] = {
        {R"({"outcome": "fail", "error": -36})", -36},
        {R"({"outcome": "partial"})", kHostErrSaveFailed},
        {R"({"outcome": "nothing"})", kErrBWer},
    };
    for (const auto& o : outcomes) {
        SCOPED_TRACE(o.saving);
        AsynchronousHost session;
        load(session.host(), std::string(R"({"documents": [{"name": "Poster"}], "saving": )") + o.saving + "}");
        const auto reports = runInBothPrograms("SaveToGIF", target, [&] { ScratchFolder::write(target, "original"); });
        for (const std::vector<OSErr>& r : reports) {
            EXPECT_EQ(r, std::vector<OSErr>{o.report});
        }
        EXPECT_EQ(ScratchFolder::read(target), "original");
        EXPECT_EQ(folder.entries(), std::set<std::string>{"poster.gif"});
    }
    // The user cancels the save dialog, which the node shows while its caption box is ticked.
    AsynchronousHost session;
    load(session.host(), R"({"documents": [{"name": "Poster"}], "saving": {"cancelInDialog": true}})");
    const auto cancelled = runInBothPrograms("SaveToGIF", target, [&] { ScratchFolder::write(target, "original"); }, 1);
    for (const std::vector<OSErr>& r : cancelled)
        EXPECT_EQ(r, std::vector<OSErr>{kHostErrUserCancelled});
    EXPECT_EQ(ScratchFolder::read(target), "original");
    EXPECT_EQ(folder.entries(), std::set<std::string>{"poster.gif"});
    EXPECT_TRUE(session.host().application().saving.saved.empty());
}

// With the run's skip request every save node saves nothing, moves nothing
// and reports 0 at once, in both programs.
TEST_F(WithStandIn, TheRunsSkipRequestSavesNothing)
{
    ScratchFolder folder;
    const std::string target = folder.file("kept.psd");
    AsynchronousHost session;
    load(session.host(), R"({"documents": [{"name": "Poster", "file": ")" + target + R"("}]})");
    for (const NodeDescription& d : saveNodeTypes()) {
        SCOPED_TRACE(d.identifier);
        const auto reports = runInBothPrograms(d.identifier, target, [&] { ScratchFolder::write(target, "original"); },
                                               0, true);
        for (const std::vector<OSErr>& r : reports)
            EXPECT_EQ(r, std::vector<OSErr>{noErr});
    }
    EXPECT_TRUE(session.host().plays().empty());
    EXPECT_TRUE(m_service->asked().empty());
    EXPECT_EQ(ScratchFolder::read(target), "original");
    EXPECT_EQ(folder.entries(), std::set<std::string>{"kept.psd"});
}

// Without an editor to name the backup (the unanswering service), saving
// over a file stops with kErrBWer before anything moves or plays, in both
// programs; a new file needs no name and saves.
TEST(SaveNodesWithoutAnEditor, SavingOverAFileStopsAndANewFileSaves)
{
    ScratchFolder folder;
    const std::string target = folder.file("poster.jpg");
    AsynchronousHost session;
    load(session.host(), R"({"documents": [{"name": "Poster"}]})");
    const auto reports = runInBothPrograms("SaveToJPEG", target, [&] { ScratchFolder::write(target, "original"); });
    for (const std::vector<OSErr>& r : reports)
        EXPECT_EQ(r, std::vector<OSErr>{kErrBWer});
    EXPECT_TRUE(session.host().plays().empty());
    EXPECT_EQ(ScratchFolder::read(target), "original");

    const auto fresh = runInBothPrograms("SaveToJPEG", folder.file("new.jpg"), [&] {
        std::error_code ignored;
        fs::remove(folder.file("new.jpg"), ignored);
    });
    for (const std::vector<OSErr>& r : fresh)
        EXPECT_EQ(r, std::vector<OSErr>{noErr});
    EXPECT_EQ(ScratchFolder::read(folder.file("new.jpg")), "pshost saved Poster as 'JPEG'\n");
}

// Save on a document that was never saved reports the failed read and
// plays nothing, in both programs.
TEST(SaveNodes, SaveOfADocumentWithoutAFileFailsAndPlaysNothing)
{
    AsynchronousHost session;
    load(session.host(), R"({"documents": [{"name": "Untitled-1"}]})");
    const auto reports = runInBothPrograms("Save", "", [] {});
    for (const std::vector<OSErr>& r : reports) {
        ASSERT_EQ(r.size(), 1u);
        EXPECT_NE(r[0], noErr);
    }
    EXPECT_TRUE(session.host().plays().empty());
}

// The editor names backups itself, so with no host nothing but the host
// stands between a node and the user's file.
TEST(SaveNodesInTheEditor, WithoutAHostEveryNodeFailsOnceAndMovesNothing)
{
    const auto service = std::make_shared<StandInFileService>();
    installFileService(service);
    ScratchFolder folder;
    const std::string target = folder.file("kept.psd");
    ScratchFolder::write(target, "original");
    ReleaseCachedSuites();
    basicSuite = nullptr;
    ensureApplication();
    ensureParameterTypes();
    for (NodeDescription d : saveNodeTypes()) {
        SCOPED_TRACE(d.identifier);
        if (!d.parameters.empty())
            d.parameters.at(0).textDefault = target;
        const auto node = prototypeFromDescription(d)->clone(false);
        std::vector<OSErr> reports;
        EXPECT_NO_THROW(reports = runEditorCommand(*node));
        EXPECT_EQ(reports, std::vector<OSErr>{kErrBWer});
        EXPECT_EQ(ScratchFolder::read(target), "original");
    }
    EXPECT_EQ(folder.entries(), std::set<std::string>{"kept.psd"});
    installFileService(nullptr);
}

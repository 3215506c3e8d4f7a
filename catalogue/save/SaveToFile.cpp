// Save To PSD, PNG, BMP, JPEG and GIF, and Save: each Save To node declares
// its target inputs and then its format's options from the format's table;
// its callback reads them and the dialog choice, brings each number into its
// input's range (the JPEG quality and scans, the GIF colours and amount) and
// calls the format's save builder, which reports the outcome to the node.
#include "catalogue/commandkit/OptionInputs.h"
#include "catalogue/save/SaveInputs.h"
#include "catalogue/save/SaveNodeTypes.h"
#include "photoshop/save/SaveBuilders.h"

inline namespace saveToFileFamily {

NodeDescription Instantiate_SaveDocumentToPSDNode();
NodeDescription Instantiate_SaveDocumentToPNGNode();
NodeDescription Instantiate_SaveDocumentToBMPNode();
NodeDescription Instantiate_SaveDocumentToJPEGNode();
NodeDescription Instantiate_SaveDocumentToGIFNode();
NodeDescription Instantiate_SaveDocumentNode();

std::vector<NodeDescription> saveToFileNodeTypes()
{
    return {Instantiate_SaveDocumentToPSDNode(), Instantiate_SaveDocumentToPNGNode(),
            Instantiate_SaveDocumentToBMPNode(), Instantiate_SaveDocumentToJPEGNode(),
            Instantiate_SaveDocumentToGIFNode(), Instantiate_SaveDocumentNode()};
}

namespace {

// Each format's options, from its table, follow the three of SaveTarget.
const OptionLayout kFormatOptions = {SaveCopy + 1};

template<class Options>
using FormatSave = OSErr (*)(bool dialog, const std::string& path, bool copy, bool overwrite,
                             const Options& options, NodeInterface* node, const BackupNamer& backupName);

// Reads the target, the dialog choice and the format's options, brings each
// number into its input's range and saves.
template<class Options, FormatSave<Options> save> void Execute_SaveToFormatNode(CatalogueNode& node)
{
    const SaveTargetValues target = readSaveTarget(node);
    Options o;
    readOptionInputs(node, o, kFormatOptions);
    o.clampToRanges();
    save(node.dialogValue() != 0, target.path, target.copy, target.overwrite, o, &node,
         fileServiceBackupName());
}

void Execute_SaveNode(CatalogueNode& node)
{
    PsSaveDocument(&node);
}

// The help text of a Save To node: the command, then the inputs that set it.
std::string saveHelp(const std::string& caption, const std::string& copyCaption, const std::string& lastOption)
{
    return "Performs the <b>" + caption + "</b> command.<br>Use <b>Overwrite</b>, <b>" + copyCaption +
           "</b>, and <b>" + lastOption + "</b> to set the options.";
}

// A Save To node with the usual target inputs and then its format's options.
template<class Options, FormatSave<Options> save>
NodeDescription describeSaveTo(const std::string& caption, const std::string& identifier,
                               const std::string& filter)
{
    NodeDescription d = describeCommandNode(unlessSkipped(Execute_SaveToFormatNode<Options, save>), caption,
                                            identifier, true);
    addSaveTargetInputs(d, caption, filter);
    addOptionInputs(d, Options::table(), kFormatOptions);
    return d;
}

} // namespace

NodeDescription Instantiate_SaveDocumentToPSDNode()
{
    NodeDescription d = describeSaveTo<SavePSDOptions, SaveToPSD>("Save To PSD", "SaveToPSD",
                                                                  "Photoshop (*.psd *.pdd *.psdt)");
    d.setHelp("Save To PSD", saveHelp("Save To PSD", "A Copy", "Maximize Compatibility"));
    return d;
}

NodeDescription Instantiate_SaveDocumentToPNGNode()
{
    NodeDescription d = describeCommandNode(
        unlessSkipped(Execute_SaveToFormatNode<SavePNGOptions, SaveToPNG>), "Save To PNG", "SaveToPNG", true);
    addSaveTargetInputs(d, "Save To PNG", "PNG Files (*.png)", "As Copy", "as_copy");
    addOptionInputs(d, SavePNGOptions::table(), kFormatOptions);
    d.setHelp("Save To PNG", saveHelp("Save To PNG", "As Copy", "File Size"));
    return d;
}

NodeDescription Instantiate_SaveDocumentToBMPNode()
{
    NodeDescription d = describeSaveTo<SaveBMPOptions, SaveToBMP>("Save To BMP", "SaveToBMP",
                                                                  "BMP Files (*.bmp *.rle *.dib)");
    d.setHelp("Save To BMP", saveHelp("Save To BMP", "A Copy", "File Format"));
    return d;
}

NodeDescription Instantiate_SaveDocumentToJPEGNode()
{
    NodeDescription d = describeSaveTo<SaveJPEGOptions, SaveToJPEG>("Save To JPEG", "SaveToJPEG",
                                                                    "JPEG Files (*.jpg *.jpeg *.jpe)");
    d.setHelp("Save To JPEG", saveHelp("Save To JPEG", "A Copy", "Quality"));
    return d;
}

NodeDescription Instantiate_SaveDocumentToGIFNode()
{
    NodeDescription d = describeSaveTo<SaveGIFOptions, SaveToGIF>("Save To GIF", "SaveToGIF", "GIF (*.gif)");
    d.setHelp("Save To GIF", saveHelp("Save To GIF", "A Copy", "Palette"));
    return d;
}

NodeDescription Instantiate_SaveDocumentNode()
{
    NodeDescription d = describeCommandNode(unlessSkipped(Execute_SaveNode), "Save", "Save", false);
    d.setHelp("Save", "Performs the <b>Save</b> command.");
    return d;
}

} // namespace saveToFileFamily

// Save To PDF: the preset is read always; the thirteen options of the
// builder's table follow it, each set while its use-value box is ticked, and
// only those reach the builder.
#include "base/catalogue/InputDeclaration.h"
#include "catalogue/commandkit/OptionInputs.h"
#include "catalogue/save/SaveInputs.h"
#include "catalogue/save/SaveNodeTypes.h"
#include "photoshop/save/PdfSave.h"

inline namespace saveToPdfFamily {

NodeDescription Instantiate_SaveDocumentToPDFNode();

std::vector<NodeDescription> saveToPdfNodeTypes()
{
    return {Instantiate_SaveDocumentToPDFNode()};
}

namespace {

enum Input
{
    Preset = SaveCopy + 1,
    FirstOption,
};

// The thirteen options after the preset, each with its use-value box.
const OptionLayout kTickedOptions = {FirstOption, {}, Unticked::KeepsValue};

void Execute_SaveToPDFNode(CatalogueNode& node)
{
    const SaveTargetValues target = readSaveTarget(node);
    const std::string preset = node.inputOr(Preset, std::string());
    SavePDFOptions o;
    readOptionInputs(node, o, kTickedOptions);
    SaveToPDF(node.dialogValue() != 0, target.path, target.copy, target.overwrite, preset, &o, &node,
              fileServiceBackupName());
}

} // namespace

NodeDescription Instantiate_SaveDocumentToPDFNode()
{
    NodeDescription d = describeCommandNode(unlessSkipped(Execute_SaveToPDFNode), "Save To PDF", "SaveToPDF", true);
    addSaveTargetInputs(d, "Save To PDF", "Photoshop PDF (*.pdf; *.pdp)");
    d.addParameter(stringInput(Preset, "Adobe PDF Preset:", "preset"));
    addOptionInputs(d, SavePDFOptions::table(), kTickedOptions);
    d.setHelp("Save To PDF", "Performs the <b>Save To PDF</b> command.<br>Use <b>Overwrite</b>, <b>A Copy</b>, and "
                             "<b>Adobe PDF Preset</b> to set the options.");
    return d;
}

} // namespace saveToPdfFamily

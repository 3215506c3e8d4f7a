// File Name Mask Match: whether a file name matches a wildcard mask list
// ("*.bmp|*.jpeg"). The mask becomes a regular expression by the editor's
// rule, in the editor itself or, for the plug-in, by the running editor; each
// node keeps the pattern of its last mask, so a loop over many names with one
// mask converts it once.
#include <memory>
#include <string>

#include "catalogue/values/files/FileNodeTypes.h"
#include "catalogue/values/services/TextUnits.h"
#include "catalogue/values/services/ValueNodeServices.h"

inline namespace fileNameMaskFamily {

std::vector<NodeDescription> fileNameMaskNodeTypes()
{
    return {Instantiate_FileNameMaskMatchNode()};
}

namespace {
enum MaskInput
{
    FileName,
    Mask,
};

enum Output
{
    Match,
};

// The node's last mask and the pattern made of it, both empty at first (the
// empty pattern matches every name, as the empty mask's does). A copy of a
// node starts without one.
struct MaskPattern : NodeResultObject
{
    std::u16string mask;
    std::u16string pattern;
};

void Compute_FileNameMaskMatchNode(CatalogueNode& node, int)
{
    const std::u16string name = utf16Units(node.inputOr(FileName, std::string()));
    const std::u16string mask = utf16Units(node.inputOr(Mask, std::string()));
    auto kept = std::dynamic_pointer_cast<MaskPattern>(node.resultObject());
    if (!kept) {
        kept = std::make_shared<MaskPattern>();
        node.setResultObject(kept);
    }
    if (mask != kept->mask) {
        // Converted before it is kept: a conversion that fails is asked again.
        std::u16string pattern = fileService().maskToPattern(mask);
        kept->mask = mask;
        kept->pattern = std::move(pattern);
    }
    node.setOutput(Match, fileService().patternMatches(kept->pattern, name));
}
} // namespace

NodeDescription Instantiate_FileNameMaskMatchNode()
{
    NodeDescription d = describePureNode(Compute_FileNameMaskMatchNode, "File Name Mask Match", "FileNameMaskMatch");
    d.addParameter(fileNameInput(FileName, "File Name", "file_name")
                       .dialogTitle("Select File")
                       .filters("Any file (*)")
                       .tooltip("The name of the file to be checked for matching the mask"));
    d.addParameter(stringInput(Mask, "Mask", "mask")
                       .tooltip("A mask for checking the file name. The following special characters can be used in "
                                "the mask:<br> <b>?</b> - one any character;<br> <b>*</b> - any number of any "
                                "characters.<br>You can also use the <b>|</b> character to combine multiple "
                                "masks.<br>So, for example, if you write <b>*.bmp|*.jpeg</b> in the mask, the node "
                                "will return True<br>if the file name ends in <b>.bmp</b> or <b>.jpeg</b>."));
    d.addOutput(NeutralValueType::Boolean, "match", "Match");
    d.setHelp("File Name Mask Match",
              "Returns <b>true</b> when <b>File Name</b> matches the wildcard <b>Mask</b>.<br>Mask wildcards: "
              "<b>?</b> &mdash; any single character, <b>*</b> &mdash; any sequence of characters. Combine several "
              "masks with <b>|</b>, e.g. <b>*.bmp|*.jpeg</b>.");
    return d;
}

} // namespace fileNameMaskFamily

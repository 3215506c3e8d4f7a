// Utilities > Run CEP Script, Run CEP Script From File, Run UPX Script from
// File and Run UPX Script: command nodes that hand their one input to a
// script builder, which plays the image editor's script event and reports
// to the node. A run that asks its nodes to skip their commands gets 0 from
// each and nothing played. Paths go to the image editor in its own form
// (ImageEditorPath); a text is passed as it is.
#include <string>

#include "base/catalogue/InputDeclaration.h"
#include "catalogue/scripts/ScriptNodeTypes.h"
#include "catalogue/scripts/UpxScriptFiles.h"
#include "photoshop/core/PathToAlias.h"
#include "photoshop/scripts/ScriptBuilders.h"

inline namespace scriptFamily {

namespace {

enum Input
{
    Script,
};

const char kScriptTooltip[] = "The JavaScript script source code to run Photoshop API.";

void Execute_RunCEPfromTextNode(CatalogueNode& node, bool skip)
{
    if (skip) {
        node.reportExecuted(noErr);
        return;
    }
    PsRunJavaScriptText(&node, node.inputOr(Script, std::string()));
}

void Execute_RunCEPfromFileNode(CatalogueNode& node, bool skip)
{
    if (skip) {
        node.reportExecuted(noErr);
        return;
    }
    PsRunJavaScriptFile(&node, ImageEditorPath(node.inputOr(Script, std::string())));
}

void Execute_RunUPXfromFileNode(CatalogueNode& node, bool skip)
{
    if (skip) {
        node.reportExecuted(noErr);
        return;
    }
    PsRunUpxScriptFile(&node, ImageEditorPath(node.inputOr(Script, std::string())));
}

// The text runs from its file in the shared cache. A file that cannot be
// made is a failure the node reports (kErrBWer), not a run that did nothing.
void Execute_RunUPXfromTextNode(CatalogueNode& node, bool skip)
{
    if (skip) {
        node.reportExecuted(noErr);
        return;
    }
    const std::string path = UpxScriptFiles::shared().fileFor(node.inputOr(Script, std::string()));
    if (path.empty()) {
        node.reportExecuted(kErrBWer);
        return;
    }
    PsRunUpxScriptFile(&node, ImageEditorPath(path));
}

NodeDescription describeTextNode(ExecuteCallback execute, const char* caption, const char* identifier)
{
    NodeDescription d = describeCommandNode(std::move(execute), caption, identifier, false);
    d.addParameter(stringInput(Script, "Script:", "script").script(1).tooltip(kScriptTooltip));
    return d;
}

NodeDescription describeFileNode(ExecuteCallback execute, const char* caption, const char* identifier,
                                 const char* title, const char* filters, const char* tooltip)
{
    NodeDescription d = describeCommandNode(std::move(execute), caption, identifier, false);
    d.addParameter(fileNameInput(Script, "File name:", "file_name").dialogTitle(title).filters(filters).tooltip(tooltip));
    return d;
}

} // namespace

std::vector<NodeDescription> scriptNodeTypes()
{
    return {
        describeTextNode(Execute_RunCEPfromTextNode, "Run CEP Script", "RunCEPfromText"),
        describeFileNode(Execute_RunCEPfromFileNode, "Run CEP Script From File", "RunCEPfromFile",
                         "Select CEP script", "Any file (*);;JavaScript File (*.jsx *.js *.jsxbin)",
                         "The CEP JavaScript file name to run Photoshop API."),
        describeFileNode(Execute_RunUPXfromFileNode, "Run UPX Script from File", "RunUPXfromFile",
                         "Select UPX script", "Any file (*);;UPX script (*.psjs)",
                         "The UPX JavaScript script file name to run Photoshop API."),
        describeTextNode(Execute_RunUPXfromTextNode, "Run UPX Script", "RunUPXfromText"),
    };
}

} // namespace scriptFamily

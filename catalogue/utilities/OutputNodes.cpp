// Write To Output: a line for the editor's output window, optionally after
// the time of day. The editor's window takes it directly; the plug-in sends it
// to the running editor. The node never fails on its own: without an editor
// nothing is printed and the run goes on.
#include <string>

#include "catalogue/utilities/UtilityNodeTypes.h"
#include "catalogue/values/services/TextUnits.h"
#include "catalogue/values/services/ValueNodeServices.h"

inline namespace outputFamily {

std::vector<NodeDescription> outputNodeTypes()
{
    return {Instantiate_WriteToOutputNode()};
}

namespace {
enum OutputInput
{
    Message,
    WriteTime,
};

void Execute_WriteToOutputNode(CatalogueNode& node, bool)
{
    const std::string message = node.inputOr(Message, std::string());
    const bool writeTime = node.inputOr(WriteTime, true);
    outputService().writeLine(utf16Units(message), writeTime);
    node.reportExecuted(noErr);
}
} // namespace

NodeDescription Instantiate_WriteToOutputNode()
{
    NodeDescription d = describeCommandNode(Execute_WriteToOutputNode, "Write To Output", "WriteToOutput", false);
    d.addParameter(stringInput(Message, "Message:", "message")
                       .tooltip("The message to be printed in the Output Window.\nYou can open the Output window "
                                "from Brindlewick main menu."));
    d.addParameter(booleanInput(WriteTime, "Write time", "write_time").byDefault(true).tooltip("Write time of the message."));
    d.setHelp("Write To Output",
              "Writes a text message to the <b>Output Window</b>.<br>Optionally prepends the current time to each "
              "message.<br><font color='#7a9abf'>Open the Output Window from the Brindlewick main menu.</font>");
    return d;
}

} // namespace outputFamily

// What the image editor tells of the user's action sets and actions: how
// many sets there are, how many actions a set holds, and the identifier,
// position or name of a set, or of an action inside its set. Each node asks
// for one property and gives it; a failed query (a set or action the image
// editor does not hold, an answer without the key, no host) refuses the
// value to its reader in both programs (the node holds the output's fixed
// failure value meanwhile), so no consumer runs on a made-up number.
//
// The inputs are normalised before anything is sent: an index counted from
// 0 goes out plus 1 (a negative one as 1), an index counted from 1 and every
// identifier go out as they are but at least 1, names unchanged. Positions
// read back count from 0 again (-1 on failure).
#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "catalogue/actionsets/ActionSetNodeTypes.h"
#include "catalogue/commandkit/QueriedOutputs.h"
#include "catalogue/core/NodeRows.h"
#include "photoshop/actionsets/ActionReaders.h"
#include "photoshop/core/DescriptorReaders.h"

inline namespace actionInformationFamily {

namespace {

constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();

// The parameter shapes of the getters.
enum class Shape
{
    SetIndexFromZero,
    SetIndexFromOne,
    Identifier,
    ActionIndexFromZero,
    ActionIndexFromOne,
    Name,
};

struct Parameter
{
    Shape shape;
    const char* caption;
    const char* key;
    const char* tooltip;
};

// Reads the value of what the node's inputs name (the set first, then the
// action) into value, which holds the output type's empty value going in.
using InformationQuery = std::function<OSErr(const std::vector<LayerTarget>& targets, NodeValue& value)>;

struct InformationRow
{
    const char* identifier;
    const char* caption;
    std::vector<Parameter> parameters;
    OutputDeclaration output;
    const char* help;
    InformationQuery query;
};

ParameterDeclaration declare(std::int32_t index, const Parameter& p)
{
    switch (p.shape) {
    case Shape::Name:
        return stringInput(index, p.caption, p.key).tooltip(p.tooltip);
    case Shape::SetIndexFromZero:
    case Shape::ActionIndexFromZero:
        return integerInput(index, p.caption, p.key).byDefault(0).range(0, kLargest).step(1).tooltip(p.tooltip);
    case Shape::SetIndexFromOne:
    case Shape::ActionIndexFromOne:
    case Shape::Identifier:
        break;
    }
    return integerInput(index, p.caption, p.key).byDefault(1).range(1, kLargest).step(1).tooltip(p.tooltip);
}

// The element an input names, as it goes to the image editor. An index
// counted from 0 that is already the largest stays the largest: one more
// does not fit the reference's 32-bit element.
LayerTarget readElement(CatalogueNode& node, int input, Shape shape)
{
    switch (shape) {
    case Shape::Name:
        return LayerTarget::byName(node.inputOr(input, std::string()));
    case Shape::SetIndexFromZero:
    case Shape::ActionIndexFromZero: {
        const std::int32_t index = node.inputOr(input, std::int32_t(0));
        return LayerTarget::byIndex(index < 0 ? 1 : index == kLargest ? kLargest : index + 1);
    }
    case Shape::Identifier:
        return LayerTarget::byIdentifier(std::max(node.inputOr(input, std::int32_t(1)), std::int32_t(1)));
    case Shape::SetIndexFromOne:
    case Shape::ActionIndexFromOne:
        break;
    }
    return LayerTarget::byIndex(std::max(node.inputOr(input, std::int32_t(1)), std::int32_t(1)));
}

// An integer property of the element targets[0] names, of class type; a
// position ('ItmI', counted from 1) comes back counted from 0.
InformationQuery integerOf(DescriptorClassID type, DescriptorKeyID key, bool position = false)
{
    return [type, key, position](const std::vector<LayerTarget>& targets, NodeValue& value) {
        std::int32_t read = 0;
        const OSErr result = GetIntegerPropertyOfElement(targets[0], type, key, read);
        if (result == noErr)
            value = position && read > std::numeric_limits<std::int32_t>::min() ? read - 1 : read;
        return result;
    };
}

// 'Nm  ' of the element targets[0] names, of class type.
InformationQuery nameOf(DescriptorClassID type)
{
    return [type](const std::vector<LayerTarget>& targets, NodeValue& value) {
        std::string read;
        const OSErr result = GetStringPropertyOfElement(targets[0], type, kKeyName, read);
        if (result == noErr)
            value = read;
        return result;
    };
}

// 'Idnt' of the action (targets[1]) inside its set (targets[0]).
OSErr actionId(const std::vector<LayerTarget>& targets, NodeValue& value)
{
    const LayerTarget& action = targets[1];
    std::int32_t read = 0;
    const OSErr result = GetActionIDInActionSet(action.kind, action.index, action.name, targets[0], read);
    if (result == noErr)
        value = read;
    return result;
}

OSErr actionName(const std::vector<LayerTarget>& targets, NodeValue& value)
{
    std::string read;
    const OSErr result = PsGetActionName(targets[0].index, targets[1].index, read);
    if (result == noErr)
        value = read;
    return result;
}

OSErr actionSetsCount(const std::vector<LayerTarget>&, NodeValue& value)
{
    std::int32_t read = 0;
    const OSErr result = PsGetActionSetsCount(read);
    if (result == noErr)
        value = read;
    return result;
}

NodeDescription describeInformation(const InformationRow& row)
{
    // The action sets are the application's: no document needs to be open.
    NodeDescription d = describeQueryNode(row.caption, row.identifier, QueryScope::Application);
    for (std::size_t i = 0; i < row.parameters.size(); ++i)
        d.addParameter(declare(static_cast<std::int32_t>(i), row.parameters[i]));
    addQueriedOutput(d, row.output, [parameters = row.parameters, query = row.query](CatalogueNode& node, NodeValue& value) {
        std::vector<LayerTarget> targets;
        for (std::size_t i = 0; i < parameters.size(); ++i)
            targets.push_back(readElement(node, static_cast<int>(i), parameters[i].shape));
        return query(targets, value);
    });
    d.setHelp(row.caption, row.help);
    return d;
}

using S = Shape;

const OutputDeclaration kCount{NeutralValueType::Integer, "count", "Count"};
const OutputDeclaration kName{NeutralValueType::String, "name", "Name"};
const OutputDeclaration kId{NeutralValueType::Integer, "id", "ID"};
const OutputDeclaration kIndex{NeutralValueType::Integer, "index", "Index"};

// The set parameters of the set getters and of the action getters.
const Parameter kSetIndexForName{S::SetIndexFromOne, "Action Set Index:", "index",
                                 "Action Set's index which Name to return. Action Set's index starts from 1."};
const Parameter kSetIdForName{S::Identifier, "Action Set ID:", "id", "Action Set's ID which Name to return."};
const Parameter kSetInActionId{S::SetIndexFromZero, "Action Set Index:", "set_index",
                               "Action Set's index which Action's ID to return. Action Set's index starts from 0."};
const Parameter kSetNameInActionId{S::Name, "Name:", "name", "Action Set's Name which Action's ID to return."};
const Parameter kSetIdInActionId{S::Identifier, "Action Set ID:", "set_id",
                                 "Action Set's ID which Action's ID to return."};
const Parameter kActionIndexForId{S::ActionIndexFromZero, "Action Index:", "index",
                                  "Action's index which ID to return. Action's index starts from 0."};
const Parameter kActionNameForId{S::Name, "Name:", "name", "Action's Name which ID to return."};

const InformationRow kRows[] = {
    {"GetActionSetsCount", "Get Action Sets Count", {}, kCount,
     "Returns the number of action sets currently available.", actionSetsCount},
    {"GetActionSetNameByIndex", "Get Action Set Name By Index", {kSetIndexForName}, kName,
     "Returns the name of the action set specified by <b>Action Set Index</b>.", nameOf(kClassActionSet)},
    {"GetActionSetNameByID", "Get Action Set Name By ID", {kSetIdForName}, kName,
     "Returns the name of the action set specified by <b>Action Set ID</b>.", nameOf(kClassActionSet)},
    {"GetActionSetIDByIndex",
     "Get Action Set ID By Index",
     {{S::SetIndexFromZero, "Action Set Index:", "index",
       "Action Set's index which ID to return. Action Set's index starts from 0."}},
     kId,
     "Returns the ID of the action set specified by <b>Action Set Index</b>.",
     integerOf(kClassActionSet, kKeyIdentifier)},
    {"GetActionSetIDByName", "Get Action Set ID By Name", {{S::Name, "Name:", "name", "Action Set's Name which ID to return."}},
     kId, "Returns the ID of the action set specified by <b>Name</b>.",
     integerOf(kClassActionSet, kKeyIdentifier)},
    {"GetActionSetIndexByID",
     "Get Action Set Index By ID",
     {{S::Identifier, "Action Set ID:", "id", "Action Set's ID which Index to return."}},
     kIndex,
     "Returns the index of the action set specified by <b>Action Set ID</b>.",
     integerOf(kClassActionSet, kKeyItemIndex, true)},
    {"GetActionSetIndexByName",
     "Get Action Set Index By Name",
     {{S::Name, "Name:", "name", "Action Set's Name which Index to return."}},
     kIndex,
     "Returns the index of the action set specified by <b>Name</b>.",
     integerOf(kClassActionSet, kKeyItemIndex, true)},
    {"GetActionSetActionsCountByIndex",
     "Get Action Set Actions Count By Index",
     {{S::SetIndexFromZero, "Action Set Index:", "index",
       "Action Set's index which Actions Count to return. Action Set's index starts from 0"}},
     kCount,
     "Returns the number of Actions in the Action Set specified by <b>Action Set Index</b>.",
     integerOf(kClassActionSet, kKeyActionCount)},
    {"GetActionSetActionsCountByID",
     "Get Action Set Actions Count By ID",
     {{S::Identifier, "Action Set ID:", "id", "Action Set's ID which Actions Count to return."}},
     kCount,
     "Returns the number of Actions in the Action Set specified by <b>Action Set ID</b>.",
     integerOf(kClassActionSet, kKeyActionCount)},
    {"GetActionSetActionsCountByName",
     "Get Action Set Actions Count By Name",
     {{S::Name, "Name:", "name", "Action Set's Name which Actions Count to return."}},
     kCount,
     "Returns the number of Actions in the Action Set specified by <b>Name</b>.",
     integerOf(kClassActionSet, kKeyActionCount)},
    {"GetActionIDByIndexByIndex", "Get Action ID By Index By Index", {kSetInActionId, kActionIndexForId}, kId,
     "Returns the ID of the Photoshop Action specified by <b>Action Set Index</b> and <b>Action Index</b> within "
     "that Action Set.",
     actionId},
    {"GetActionIDByIndexByName", "Get Action ID By Index By Name", {kSetInActionId, kActionNameForId}, kId,
     "Returns the ID of the Photoshop Action specified by <b>Action Set Index</b> and <b>Action Name</b> within "
     "that Action Set.",
     actionId},
    {"GetActionIDByNameByIndex", "Get Action ID By Name By Index", {kSetNameInActionId, kActionIndexForId}, kId,
     "Returns the ID of the Photoshop Action specified by <b>Action Set Name</b> and <b>Action Index</b> within "
     "that Action Set.",
     actionId},
    // The set's name has a key of its own here: the action's name holds
    // "name", as actions already saved keep it.
    {"GetActionIDByNameByName",
     "Get Action ID By Name By Name",
     {{S::Name, "Name:", "set_name", "Action Set's Name which Action's ID to return."}, kActionNameForId},
     kId,
     "Returns the ID of the Photoshop Action specified by <b>Action Set Name</b> and <b>Action Name</b> within "
     "that Action Set.",
     actionId},
    {"GetActionIDByIDByIndex",
     "Get Action ID By ID By Index",
     {kSetIdInActionId,
      {S::ActionIndexFromOne, "Action Index:", "index",
       "Action's index which ID to return. Action's index starts from 1."}},
     kId,
     "Returns the ID of the Photoshop Action specified by <b>Action Set ID</b> and <b>Action Index</b> within "
     "that Action Set.",
     actionId},
    {"GetActionIDByIDByName", "Get Action ID By ID By Name", {kSetIdInActionId, kActionNameForId}, kId,
     "Returns the ID of the Photoshop Action specified by <b>Action Set ID</b> and <b>Action Name</b> within "
     "that Action Set.",
     actionId},
    {"GetActionNameByIndexByIndex",
     "Get Action Name By Index By Index",
     {{S::SetIndexFromZero, "Action Set Index:", "set_index",
       "Action Set's index which Action's Name to return. Action Set's index starts from 0."},
      {S::ActionIndexFromZero, "Action Index:", "index",
       "Action's index which Name to return. Action's index starts from 0."}},
     kName,
     "Returns the name of the Photoshop Action specified by <b>Action Set Index</b> and <b>Action Index</b> "
     "within that Action Set.",
     actionName},
    {"GetActionNameByID", "Get Action Name By ID", {{S::Identifier, "Action ID:", "id", "Action's ID which Name to return."}},
     kName, "Returns the name of the Photoshop Action specified by <b>Action ID</b>.",
     nameOf(kClassAction)},
    {"GetActionIndexByID", "Get Action Index By ID", {{S::Identifier, "Action ID:", "id", "Action's ID which Name to return."}},
     kIndex, "Returns the index of the Photoshop Action specified by <b>Action ID</b>.",
     integerOf(kClassAction, kKeyItemIndex, true)},
};

} // namespace

std::vector<NodeDescription> actionInformationNodeTypes()
{
    return describeRows(kRows, describeInformation);
}

} // namespace actionInformationFamily

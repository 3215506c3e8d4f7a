// What the history of the active document holds: the name, ID and index of
// one history state, whether it is a snapshot, the history brush source or
// the current state, and the number of states and of snapshots. A negative
// index or ID names the current state; 0 and above go to the image editor
// unchanged. A read the host could not answer (no document, no such state)
// refuses the value in both programs, the two counts' too; an answered count
// of 0 snapshots is a value.
#include "catalogue/commandkit/Getters.h"
#include "catalogue/core/NodeRows.h"
#include "catalogue/history/HistoryNodeTypes.h"
#include "catalogue/timeline/UntargetedGetters.h"
#include "photoshop/core/DescriptorReaders.h"
#include "photoshop/history/HistoryReaders.h"

inline namespace historyStateGetterFamily {

namespace {

using T = Target;

OSErr stateName(const LayerTarget& state, NodeValue& value)
{
    std::string name;
    const OSErr result = GetStringPropertyOfElement(state, kClassHistoryState, kKeyName, name);
    if (result == noErr)
        value = name;
    return result;
}

OSErr stateId(const LayerTarget& state, NodeValue& value)
{
    std::int32_t id = 0;
    const OSErr result = GetElementProperty(state, kClassHistoryState, kKeyIdentifier, &id, nullptr);
    if (result == noErr)
        value = id;
    return result;
}

// By ID an answer without 'ItmI' succeeds and leaves the fallback (-1); by
// name it fails.
OSErr stateIndex(const LayerTarget& state, NodeValue& value)
{
    std::int32_t index = std::get<std::int32_t>(value);
    OSErr result = noErr;
    if (state.kind == 1)
        result = state.identifier < 0
                     ? GetOptionalPropertyOfTarget(kClassHistoryState, kKeyItemIndex, &index, nullptr)
                     : GetOptionalPropertyByID(state.identifier, kClassHistoryState, kKeyItemIndex, &index,
                                               nullptr);
    else
        result = GetElementProperty(state, kClassHistoryState, kKeyItemIndex, &index, nullptr);
    if (result == noErr)
        value = index;
    return result;
}

const GetterRow kRows[] = {
    {"GetHistoryStatesCount",
     "Get History States Count",
     {},
     "",
     {NeutralValueType::Integer, "count", "Count"},
     std::int32_t(0),
     "Returns the number of history states in the current document.",
     "",
     valueQuery(PsGetHistoryStatesCount)},
    {"GetSnapshotsCount",
     "Get Snapshots Count",
     {},
     "",
     {NeutralValueType::Integer, "count", "Count"},
     std::int32_t(0),
     "Returns the number of snapshots.",
     "",
     valueQuery(PsGetSnapshotCount)},
    {"GetHistoryStateName",
     "Get History State Name",
     {T::StateByIndex, T::StateById},
     "Name",
     {NeutralValueType::String, "name", "Name"},
     std::string(),
     "Returns the name of the history state specified by ",
     ".",
     stateName},
    {"GetHistoryStateID",
     "Get History State ID",
     {T::StateByIndex, T::StateByName},
     "ID",
     {NeutralValueType::Integer, "id", "ID"},
     std::int32_t(-1),
     "Returns the ID of the history state specified by ",
     ".",
     stateId},
    {"GetHistoryStateIndex",
     "Get History State Index",
     {T::StateById, T::StateByName},
     "Index",
     {NeutralValueType::Integer, "index", "Index"},
     std::int32_t(-1),
     "Returns the index of the history state specified by ",
     ".",
     stateIndex},
};

enum InfoOutput
{
    IsSnapshot,
    IsBrushSource,
    IsCurrent,
};

NodeDescription describeInfo(const TargetForm& form)
{
    const Target target = form.target;
    NodeDescription d = describePureNode(
        [target](CatalogueNode& node, int output) {
            if (output < IsSnapshot || output > IsCurrent)
                return;
            // Port 0 asks whether it is a snapshot, 1 the brush source, 2 the current state.
            setQueriedOutput(node, output, false, [&](bool& value) {
                return PsGetHistoryStateInfo(readTarget(node, target, 0), output, value);
            });
        },
        form.caption, form.identifier);
    d.addParameter(targetInput(target, 0, "info"));
    d.addOutput(NeutralValueType::Boolean, "snap", "Is Snapshot");
    d.addOutput(NeutralValueType::Boolean, "source", "Is History Brush Source");
    d.addOutput(NeutralValueType::Boolean, "current", "Is Current");
    d.setHelp(form.caption, "Returns information for the history state specified by <b>" +
                                targetInputName(target) +
                                "</b>.<br>Each value is returned through a separate "
                                "output.");
    return d;
}

} // namespace

std::vector<NodeDescription> historyStateGetterNodeTypes()
{
    std::vector<NodeDescription> all = describeRows(kRows, describeGetter);
    for (NodeDescription& d :
         describeTargetForms("GetHistoryStateInfo", "Get History State Info",
                             {T::StateByIndex, T::StateById, T::StateByName}, describeInfo))
        all.push_back(std::move(d));
    return all;
}

} // namespace historyStateGetterFamily

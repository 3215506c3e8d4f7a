// What the history of the active document holds: the name, ID and index of
// one history state, whether it is a snapshot, the history brush source or
// the current state, and the number of states and of snapshots. A negative
// index or ID names the current state; 0 and above go to the image editor
// unchanged. A read the host could not answer (no document, no such state)
// refuses the value in both programs, the two counts' too; an answered count
// of 0 snapshots is a value.
#include "base/catalogue/NodeRows.h"
#include "catalogue/commandkit/Getters.h"
#include "catalogue/history/HistoryNodeTypes.h"
#include "catalogue/timeline/UntargetedGetters.h"
#include "photoshop/core/DescriptorReaders.h"
#include "photoshop/history/HistoryReaders.h"

inline namespace historyStateGetterFamily {

namespace {

// The getter's one input: the history state read.
enum StateGetterInput
{
    QueriedState,
};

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

// By ID the read of 'ItmI' is optional: an answer without it leaves the
// index unread, and a query that read nothing it exists to read refuses (by
// name the read itself fails). Indexes start at 1, so -1 is none.
OSErr stateIndex(const LayerTarget& state, NodeValue& value)
{
    constexpr std::int32_t kUnread = -1;
    std::int32_t index = kUnread;
    OSErr result = noErr;
    if (state.kind == 1)
        result = state.identifier < 0
                     ? GetOptionalPropertyOfTarget(kClassHistoryState, kKeyItemIndex, &index, nullptr)
                     : GetOptionalPropertyByID(state.identifier, kClassHistoryState, kKeyItemIndex, &index,
                                               nullptr);
    else
        result = GetElementProperty(state, kClassHistoryState, kKeyItemIndex, &index, nullptr);
    if (result == noErr && index == kUnread)
        return refusedBecause("the history state's answer holds no index");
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
     "Returns the number of history states in the current document.",
     "",
     valueQuery(PsGetHistoryStatesCount)},
    {"GetSnapshotsCount",
     "Get Snapshots Count",
     {},
     "",
     {NeutralValueType::Integer, "count", "Count"},
     "Returns the number of snapshots.",
     "",
     valueQuery(PsGetSnapshotCount)},
    {"GetHistoryStateName",
     "Get History State Name",
     {T::StateByIndex, T::StateById},
     "Name",
     {NeutralValueType::String, "name", "Name"},
     "Returns the name of the history state specified by ",
     ".",
     stateName},
    {"GetHistoryStateID",
     "Get History State ID",
     {T::StateByIndex, T::StateByName},
     "ID",
     {NeutralValueType::Integer, "id", "ID"},
     "Returns the ID of the history state specified by ",
     ".",
     stateId},
    {"GetHistoryStateIndex",
     "Get History State Index",
     {T::StateById, T::StateByName},
     "Index",
     {NeutralValueType::Integer, "index", "Index"},
     "Returns the index of the history state specified by ",
     ".",
     stateIndex},
};

NodeDescription describeInfo(const TargetForm& form)
{
    const Target target = form.target;
    NodeDescription d = describeQueryNode(form.caption, form.identifier);
    d.addParameter(targetInput(target, QueriedState, "info"));
    // Port 0 asks whether it is a snapshot, 1 the brush source, 2 the current state.
    addQueriedOutputs(d,
                      {{NeutralValueType::Boolean, "snap", "Is Snapshot"},
                       {NeutralValueType::Boolean, "source", "Is History Brush Source"},
                       {NeutralValueType::Boolean, "current", "Is Current"}},
                      [target](CatalogueNode& node, int output, NodeValue& value) {
                          bool answer = false;
                          const OSErr result =
                              PsGetHistoryStateInfo(readTarget(node, target, QueriedState), output, answer);
                          value = answer;
                          return result;
                      });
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

/*
 * Plays one recorded action through the play event, addressing it by names or by positions.
 * PsPlayAction is the resolver: it reads the current sets, decides which address still holds, and
 * hands over to one of the two other builders, which write the command. Outcomes are reported in
 * the builder that plays, or in PsPlayAction itself when it plays nothing, so a path never reports
 * twice.
 */
#include "photoshop/actionsets/ActionBuilders.h"

#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorWriter.h"

namespace {

// Whether the selector's positions name a listed set and action that carry
// its names.
bool positionsHoldNames(const ActionSelector& selector, const std::vector<ActionSetEntry>& sets)
{
    // The caller checks that both positions are 0 or more before the casts, and each size test
    // must stay ahead of its subscript.
    const auto setIndex = static_cast<std::size_t>(selector.actionSetIndex);
    const auto actionIndex = static_cast<std::size_t>(selector.actionIndex);
    return setIndex < sets.size() && equalsIgnoringCase(sets[setIndex].name, selector.actionSetName) &&
           actionIndex < sets[setIndex].actions.size() &&
           equalsIgnoringCase(sets[setIndex].actions[actionIndex], selector.actionName);
}

} // namespace

OSErr PsPlayActionByName(const std::string& setName, const std::string& actionName, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventPlay, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, [&](Auto_PIActionReference& r) {
            // The action goes before its set: a reference runs from the element outwards to its
            // container.
            if (OSErr e = r.putName(kClassAction, actionName))
                return e;
            return r.putName(kClassActionSet, setName);
        });
    });
}

OSErr PsPlayActionByIndex(std::int32_t setIndex, std::int32_t actionIndex, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventPlay, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, [&](Auto_PIActionReference& r) {
            // Adding after the cast keeps the sum unsigned: 0 is sent as 1, and 2147483647 as
            // 2147483648 without signed overflow.
            if (OSErr e = r.putIndex(kClassAction, static_cast<std::uint32_t>(actionIndex) + 1))
                return e;
            return r.putIndex(kClassActionSet, static_cast<std::uint32_t>(setIndex) + 1);
        });
    });
}

OSErr PsPlayAction(ActionSelector selector, const ActionSetRefresh& refresh, NodeInterface* node)
{
    std::vector<ActionSetEntry> sets;
    try {
        if (refresh)
            sets = refresh();
    } catch (...) {
        ReportToNode(node, kErrBWer);
        return kErrBWer;
    }
    const bool named = !selector.actionSetName.empty() && !selector.actionName.empty();
    bool indexed = selector.actionSetIndex >= 0 && selector.actionIndex >= 0;
    // If positions 0 and 2 now hold another action than the one named, indexed turns false and the
    // names are used instead.
    if (indexed && named)
        indexed = positionsHoldNames(selector, sets);
    if (indexed)
        return PsPlayActionByIndex(selector.actionSetIndex, selector.actionIndex, node);
    if (named)
        return PsPlayActionByName(selector.actionSetName, selector.actionName, node);
    ReportToNode(node, kErrBWer);
    return kErrBWer;
}

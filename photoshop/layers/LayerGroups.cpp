/*
 * Creates layer groups and dissolves them. Both make commands turn their option values into a
 * LayerLook and pass it to one helper, which writes and plays the event; they differ in whether
 * the selected layers are the source. Their option tables come from one shared field list, so a
 * single set of indices reads the look from either.
 */
#include "photoshop/layers/LayerGroups.h"

#include <utility>

#include "base/catalogue/Int32Arithmetic.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/BlendModes.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/DialogChoice.h"
#include "photoshop/layers/LayerLook.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// Writes opacity, label, mode and name without testing for defaults, so a group's look is always
// sent in full.
OSErr makeGroup(bool dialog, const LayerLook& look, bool fromLayers, NodeInterface* node)
{
    const std::int32_t groupBlendMode = look.blendMode;
    return PlayWritten<BuilderGuard::Whole>(kEventMake, dialogOptionOf(dialog), node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, [](Auto_PIActionReference& r) { return r.putClassByStringID(kIdLayerSection); });
        // With this reference the group is made from the selected layers; without it the group
        // starts empty.
        if (fromLayers)
            w.putReference(kKeyFrom, LayerTarget::current());
        w.putObject(kKeyUsing, kIdLayerSection, [&](DescriptorWriter& group) {
            group.putUnitFloat(kKeyOpacity, kUnitPercent, look.opacity);
            group.putEnumerated(kKeyColorLabel, kEnumTypeColorLabel, ColorLabelToTypeID(look.colorLabel));
            // The group list has pass-through in front, which shifts the ordinary modes up by one:
            // 0 is pass-through, 1 is blend-mode index 0 and 5 is index 4.
            if (groupBlendMode == 0)
                group.putEnumerated(kKeyMode, kEnumTypeBlendMode, kIdPassThrough);
            else
                group.putEnumerated(kKeyMode, kEnumTypeBlendMode, BlendModeToTypeID(int32::subtractHeld(groupBlendMode, 1)));
            group.putString(kKeyName, look.name);
        });
    });
}

// The look's fields, the same in both tables but for the name's input.
OptionTable groupLookFields(StringInput name)
{
    using F = GroupLayersOptions;
    return {
        {std::move(name)},
        {layerOpacityInput(F::Opacity)},
        {groupBlendModeInput(F::Mode, "Mode:", "mode")},
        {colorLabelInput(F::Color, "Color:", "color")},
    };
}

// groupLookOf reads New Group values with the Group Layers indices. Reordering one enum alone
// would silently swap fields, so it stops the build instead.
static_assert(int(NewGroupOptions::Name) == GroupLayersOptions::Name &&
                  int(NewGroupOptions::Opacity) == GroupLayersOptions::Opacity &&
                  int(NewGroupOptions::Mode) == GroupLayersOptions::Mode &&
                  int(NewGroupOptions::Color) == GroupLayersOptions::Color,
              "New Group's look stands where Group Layers' does");

LayerLook groupLookOf(const OptionValues& values)
{
    using F = GroupLayersOptions;
    return LayerLook::of(values, F::Name, F::Opacity, F::Mode, F::Color);
}

} // namespace

const OptionTable& GroupLayersOptions::table()
{
    static const OptionTable fields = groupLookFields(stringInput(Name, "Group Name:", "name"));
    return fields;
}

const OptionTable& NewGroupOptions::table()
{
    // The lambda lets the table be extended before it becomes const. FromLayers is appended after
    // the four shared fields, matching its last place in the enum.
    static const OptionTable fields = [] {
        OptionTable look = groupLookFields(stringInput(Name, "Name:", "name"));
        look.push_back({booleanInput(FromLayers, "Group from Layers:", "from_layers")
                            .tooltip("Put selected layers into the created group.")});
        return look;
    }();
    return fields;
}

OSErr PsMakeGroup(bool dialog, const OptionValues& values, NodeInterface* node)
{
    return makeGroup(dialog, groupLookOf(values), values.boolean(NewGroupOptions::FromLayers), node);
}

OSErr PsMakeGroupFromLayers(bool dialog, const OptionValues& values, NodeInterface* node)
{
    // The source is fixed to the selection because this table has no FromLayers field to read.
    return makeGroup(dialog, groupLookOf(values), true, node);
}

OSErr PsUngroupLayers(NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kIdUngroupLayersEvent, kDialogSilent, node, [](DescriptorWriter& w) {
        w.putReference(kKeyNull, LayerTarget::current());
    });
}

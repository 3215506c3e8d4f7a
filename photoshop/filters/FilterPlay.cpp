/*
 * Carries a filter's event, dialog flag and settings callback to PlayWritten, and holds the small
 * helpers that filter builders share for pixel radii, percentages and list positions.
 */
#include "photoshop/filters/FilterPlay.h"

#include "platform/photoshop/DescriptorCodes.h"

DescriptorKey enumerationAt(std::int32_t position, std::initializer_list<DescriptorKey> values,
                            DescriptorKey fallback)
{
    // The sign is tested first because the cast would turn -1 into a huge size. With four values,
    // 3 is the last hit and 4 falls back.
    if (position < 0 || static_cast<std::size_t>(position) >= values.size())
        return fallback;
    return *(values.begin() + position);
}

OSErr PlayFilter(DescriptorKey event, int dialog, NodeInterface* node,
                 const std::function<void(DescriptorWriter&)>& write)
{
    return PlayWritten<BuilderGuard::Whole>(event, dialog != 0 ? kDialogDisplay : kDialogSilent, node, write);
}

OSErr PlayPixelRadius(DescriptorKey event, int dialog, double radius, NodeInterface* node)
{
    return PlayFilter(event, dialog, node,
                      [&](DescriptorWriter& w) { w.putUnitFloat("Rds "_code, kUnitPixels, radius); });
}

DecimalInput percentInput(int index, const char* caption, const char* key, double value)
{
    return decimalInput(index, caption, key).byDefault(value).range(0.0, 100.0).step(1.0).units(" %");
}

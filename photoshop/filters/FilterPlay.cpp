#include "photoshop/filters/FilterPlay.h"

DescriptorKey enumerationAt(std::int32_t position, std::initializer_list<DescriptorKey> values,
                            DescriptorKey fallback)
{
    if (position < 0 || static_cast<std::size_t>(position) >= values.size())
        return fallback;
    return *(values.begin() + position);
}

OSErr PlayFilter(DescriptorKey event, int dialog, NodeInterface* node,
                 const std::function<void(DescriptorWriter&)>& write)
{
    return PlayWritten<BuilderGuard::Whole>(event, dialog != 0 ? kDialogDisplay : kDialogSilent, node, write);
}

#include "link/core/CommandTable.h"

void CommandTable::add(std::int32_t code, CommandHandler handler)
{
    m_handlers[code] = std::move(handler);
}

const CommandHandler* CommandTable::find(std::int32_t code) const
{
    const auto it = m_handlers.find(code);
    return it == m_handlers.end() ? nullptr : &it->second;
}

#pragma once
// The command server's requests by code: each handler reads its fields and
// writes its whole reply. A code without a handler is answered int32 0.
#include <cstdint>
#include <functional>
#include <unordered_map>

#include "link/core/CommandMessageReader.h"
#include "link/core/CommandReplyWriter.h"

using CommandHandler = std::function<void(CommandMessageReader& request, CommandReplyWriter& reply)>;

class CommandTable
{
public:
    void add(std::int32_t code, CommandHandler handler);
    // The handler of the code, or null.
    const CommandHandler* find(std::int32_t code) const;

private:
    std::unordered_map<std::int32_t, CommandHandler> m_handlers;
};

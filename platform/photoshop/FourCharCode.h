#pragma once
// Four-character codes shown as text, for logs and test messages.
#include <cstdint>
#include <string>

// "'Lyr '" for a printable code, "0x0001002a" for any other id.
std::string fourCharCodeText(std::uint32_t code);

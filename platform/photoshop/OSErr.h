#pragma once
// Result codes as the image editor's plug-in interface has them: a signed
// 16-bit integer, 0 for success. The system's own four-character codes keep
// only their low 16 bits when they travel as an OSErr.
#include <cstdint>

using OSErr = std::int16_t;

constexpr std::uint32_t fourCharCode(const char (&code)[5])
{
    return (std::uint32_t(std::uint8_t(code[0])) << 24) | (std::uint32_t(std::uint8_t(code[1])) << 16) |
           (std::uint32_t(std::uint8_t(code[2])) << 8) | std::uint32_t(std::uint8_t(code[3]));
}

constexpr OSErr osErrFromCode(std::uint32_t code)
{
    return static_cast<OSErr>(static_cast<std::uint16_t>(code & 0xFFFFu));
}

constexpr OSErr noErr = 0;
// Generic parameter error of the host interface; the plug-in's loops report it
// when they catch an exception.
constexpr OSErr paramErr = -50;
// A command builder caught an exception.
constexpr OSErr kErrBWer = osErrFromCode(fourCharCode("BWer"));
// A suite is missing (no host) or a result key is absent.
constexpr OSErr kErrParm = osErrFromCode(fourCharCode("Parm"));
// A result of a type the reader does not support.
constexpr OSErr kErrNotImplemented = osErrFromCode(fourCharCode("!IMP"));

// The automation entries answer with a whole 32-bit code.
// A message or a start that could not be carried out, or any other exception.
constexpr std::int32_t kResultParm = static_cast<std::int32_t>(fourCharCode("Parm"));
// The menu entry caught a standard exception.
constexpr std::int32_t kResultNow = static_cast<std::int32_t>(fourCharCode("!Now"));

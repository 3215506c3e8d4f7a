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

// The results this system's own code gives a node, each one row (name, code)
// with what it is given for: the row declares it and lists it in
// kOwnResults, so that what tells a result to a user can be checked against
// all of them. The image editor's own codes are the host's (pshost's are
// listed in platform/memhost/HostErrors.h).
#define BW_OWN_RESULTS(X)                                                                                   \
    /* Generic parameter error of the host interface; the plug-in's loops report it when they catch an      \
       exception. */                                                                                        \
    X(paramErr, -50)                                                                                        \
    /* What Create Path reports when the folder does not exist afterwards (the classic "directory not       \
       found"). */                                                                                          \
    X(kFolderNotCreated, -120)                                                                              \
    /* A command builder caught an exception. */                                                            \
    X(kErrBWer, osErrFromCode(fourCharCode("BWer")))                                                        \
    /* A suite is missing (no host) or a result key is absent. */                                           \
    X(kErrParm, osErrFromCode(fourCharCode("Parm")))                                                        \
    /* What the style readers return for a target kind other than 0, 1 and 2; it differs from kErrParm      \
       only in case. */                                                                                     \
    X(kErrPARM, osErrFromCode(fourCharCode("PARM")))                                                        \
    /* A result of a type the reader does not support. */                                                   \
    X(kErrNotImplemented, osErrFromCode(fourCharCode("!IMP")))

#define BW_DECLARE_OWN_RESULT(name, code) constexpr OSErr name = code;
BW_OWN_RESULTS(BW_DECLARE_OWN_RESULT)
#undef BW_DECLARE_OWN_RESULT

#define BW_LIST_OWN_RESULT(name, code) name,
constexpr OSErr kOwnResults[] = {BW_OWN_RESULTS(BW_LIST_OWN_RESULT)};
#undef BW_LIST_OWN_RESULT

// The automation entries answer with a whole 32-bit code.
// A message or a start that could not be carried out, or any other exception.
constexpr std::int32_t kResultParm = static_cast<std::int32_t>(fourCharCode("Parm"));
// The menu entry caught a standard exception.
constexpr std::int32_t kResultNow = static_cast<std::int32_t>(fourCharCode("!Now"));

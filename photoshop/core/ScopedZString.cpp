/*
 * Owns a ZString for one scope and converts text between UTF-8 and the host's UTF-16 units. Making
 * and releasing go through the same suite version.
 */
#include "photoshop/core/ScopedZString.h"

#include <vector>

#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/TextUnits.h"

ScopedZString::ScopedZString()
{
    AcquireToGiveBack(GetZStringSuite);
}

ScopedZString::~ScopedZString()
{
    if (!handle)
        return;
    // A destructor is noexcept by default, so an exception from the suite getter would end the
    // process if it got out.
    try {
        GetZStringSuite()->Release(handle);
    } catch (...) {
    }
}

OSErr ScopedZString::makeFromText(const std::string& text)
{
    const std::u16string units = utf8ToUtf16(text);
    return GetZStringSuite()->MakeFromUnicode(reinterpret_cast<const UTF16Unit*>(units.data()), units.size(),
                                              &handle);
}

OSErr ZStringToText(ASZString zstring, std::string& text)
{
    const ZStringSuite* suite = GetZStringSuite();
    std::size_t units = 0;
    if (OSErr e = suite->LengthAsUnicodeCString(zstring, &units))
        return e;
    // The length counts the terminating zero; a host that reports 0 still
    // gets room for it.
    std::vector<UTF16Unit> buffer(units ? units : 1, 0);
    if (OSErr e = suite->AsUnicodeCString(zstring, buffer.data(), buffer.size()))
        return e;
    buffer.back() = 0;
    // Building from the bare pointer stops at the first zero, which keeps the terminator out of
    // the text.
    text = utf16ToUtf8(std::u16string(reinterpret_cast<const char16_t*>(buffer.data())));
    return noErr;
}

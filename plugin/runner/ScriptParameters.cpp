/*
 * Packs an action's file path and parameter text into a host descriptor and unpacks them again
 * under the same two keys. makeScriptDescriptor builds what readScriptFile and
 * readScriptParameters take apart. The readers write their output only after the last host call
 * has succeeded, so an error leaves the caller's string as it was.
 */
#include "plugin/runner/ScriptParameters.h"

#include <vector>

#include "photoshop/core/Auto_Handle.h"
#include "photoshop/core/PathToAlias.h"
#include "photoshop/core/ScopedZString.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "platform/photoshop/TextUnits.h"

OSErr readScriptParameters(PIActionDescriptor descriptor, std::string& out)
{
    ScopedZString text;
    if (OSErr error = GetActionDescriptorSuite()->GetZString(descriptor, kKeyActionParameters, &text.handle))
        return error;
    const ZStringSuite* zstrings = GetZStringSuite();
    std::size_t units = 0;
    if (OSErr error = zstrings->LengthAsUnicodeCString(text.handle, &units))
        return error;
    // A length of 0 or 1 (the terminator alone) is the empty text.
    if (units <= 1)
        return noErr;
    std::vector<UTF16Unit> buffer(units, 0);
    const OSErr copied = zstrings->AsUnicodeCString(text.handle, buffer.data(), buffer.size());
    // The count includes the terminator, which must not enter the string: "ab" gives 3 units, and
    // end() - 1 keeps 2.
    if (copied == noErr)
        out = utf16ToUtf8(std::u16string(buffer.begin(), buffer.end() - 1));
    return copied;
}

OSErr readScriptFile(PIActionDescriptor descriptor, std::string& out)
{
    Auto_Handle alias;
    if (OSErr error = GetActionDescriptorSuite()->GetAlias(descriptor, kKeyActionFile, &alias.handle))
        return error;
    // Twice the handle's size in units holds any path the alias holds.
    const std::size_t units = static_cast<std::size_t>(GetHandleSuite()->GetSize(alias.handle)) * 2 + 1;
    std::vector<UTF16Unit> buffer(units, 0);
    if (OSErr error = GetAliasUtilitySuite()->GetWidePath(alias.handle, buffer.data(), buffer.size()))
        return error;
    // The string below is built up to the first zero, so the last unit is forced to zero to keep
    // that scan inside the buffer. A handle of 100 bytes gives 201 units, with index 200 as the
    // terminator.
    buffer.back() = 0;
    out = utf16ToUtf8(std::u16string(reinterpret_cast<const char16_t*>(buffer.data())));
    return noErr;
}

OSErr makeScriptDescriptor(const std::string& path, const std::u16string& parameters,
                           PIActionDescriptor& descriptor)
{
    descriptor = nullptr;
    const ActionDescriptorSuite* descriptors = GetActionDescriptorSuite();
    if (OSErr error = descriptors->Make(&descriptor))
        return error;
    Auto_Handle alias;
    OSErr result = PathToAlias(path, alias.handle);
    if (result == noErr)
        result = descriptors->PutAlias(descriptor, kKeyActionFile, alias.handle);
    // The file is required: without its alias the half-made descriptor is freed and nulled here,
    // so the caller has nothing to free after an error.
    if (result != noErr) {
        descriptors->Free(descriptor);
        descriptor = nullptr;
        return result;
    }
    ScopedZString text;
    const std::vector<UTF16Unit> units(parameters.begin(), parameters.end());
    // The parameters, unlike the file, may be missing: when no text can be made, the descriptor
    // still goes out with the file alone and the result is noErr. The length passed counts no
    // terminator.
    if (GetZStringSuite()->MakeFromUnicode(units.data(), units.size(), &text.handle) == noErr)
        descriptors->PutZString(descriptor, kKeyActionParameters, text.handle);
    return noErr;
}

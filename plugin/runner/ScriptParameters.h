#pragma once
// What a replayed step's descriptor carries: 'prmS', the parameters as JSON
// text, and 'File', the action file as an alias.
#include <string>

#include "base/values/OSErr.h"
#include "platform/photoshop/PITypes.h"

// Reads 'prmS' as UTF-8 into out. A host error is returned unchanged with out
// untouched; an empty text leaves out unchanged and returns 0.
OSErr readScriptParameters(PIActionDescriptor descriptor, std::string& out);

// Reads the path of 'File' as UTF-8 into out; a host error is returned
// unchanged with out untouched.
OSErr readScriptFile(PIActionDescriptor descriptor, std::string& out);

// Makes a descriptor holding 'File' (an alias of path) and, when the text
// can be made, 'prmS' (parameters). The caller frees the descriptor.
OSErr makeScriptDescriptor(const std::string& path, const std::u16string& parameters,
                           PIActionDescriptor& descriptor);

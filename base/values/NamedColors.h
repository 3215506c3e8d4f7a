#pragma once

#include <map>
#include <string>

// The read-only table of colour names (lower-case ASCII, no spaces) to their
// value as lower-case hexadecimal digits without "#". Built on first use; safe
// to read from several threads. "transparent" is not in it: the parser treats
// that word itself.
const std::map<std::string, std::string>& namedColors();

// Exact look-up of a name that the caller has already lower-cased and
// trimmed. Null when the name is unknown.
const std::string* findNamedColor(const std::string& name);

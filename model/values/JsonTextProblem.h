#pragma once
// Why a text is not a JSON document, in the words both programs use for an
// action file that cannot be read: "the file is empty" for a text of no
// bytes, else "not a JSON document at offset 539 (bytes counted from 0):
// Missing a comma or '}' after an object member." with the offset where the
// parse stopped ("An object names a member twice." at the repeated name).
#include <cstddef>
#include <string>

#include <rapidjson/error/error.h>

// The reason of a refused parse (parseJsonText) of a text of size bytes.
std::string jsonParseProblem(const rapidjson::ParseResult& result, std::size_t size);

// Parses text; empty when it is a JSON document (of any kind), else the
// reason.
std::string jsonTextProblem(const char* text, std::size_t size);

#pragma once
// The reply forms of the editor's services, read from what an exchange gave:
// the reply's bytes, or nothing when no reply came within the time-out. Each
// gives its form's default without an answer or for a reply too short for
// the form; a malformed text raises std::runtime_error ("Error reading
// string"), a number cut off "Not enough data to read arithmetic type".
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using ByteArray = std::vector<std::uint8_t>;
using EditorReply = std::optional<ByteArray>;

// int32 from at least 4 bytes: non-zero is true; else false.
bool int32FlagReply(const EditorReply& reply);
// int32 from at least 4 bytes; else the fallback.
std::int32_t int32Reply(const EditorReply& reply, std::int32_t fallback);
// int64 from at least 8 bytes; else the fallback.
std::int64_t int64Reply(const EditorReply& reply, std::int64_t fallback);
// One byte from at least 1 byte: non-zero is true; else false.
bool byteFlagReply(const EditorReply& reply);
// A text read from any answer, also a short one (which raises); no answer
// gives the empty text.
std::u16string textReply(const EditorReply& reply);
// A text read only from at least 4 bytes; else the empty text.
std::u16string textReplyOfFourBytes(const EditorReply& reply);
// A text read from any answer; nothing without one.
std::optional<std::u16string> answeredTextReply(const EditorReply& reply);

// 256: text folder, count16, the names. From at least 4 bytes the folder is
// assigned and each name appended as it is read (true); else nothing is
// stored (false).
bool librariesReply(const EditorReply& reply, std::u16string& folder, std::vector<std::u16string>& names);
// 260: count16, the paths, from at least 3 bytes; a path whose units are cut
// off ends the list, a path without its whole count raises.
std::vector<std::u16string> clipboardFileListReply(const EditorReply& reply);

// 526: found byte, number, start, end, from at least 2 bytes (a shorter
// remainder raises); nothing for a shorter reply or no answer.
struct ExtractedNumberReply
{
    bool found = false;
    std::int32_t number = -1;
    std::int32_t start = -1;
    std::int32_t end = -1;
};
std::optional<ExtractedNumberReply> extractNumberReply(const EditorReply& reply);

// 773: success byte, then the path in the trash; nothing without an answer.
struct FileDeleteReply
{
    bool deleted = false;
    std::u16string nameInTrash;
};
std::optional<FileDeleteReply> fileDeleteReply(const EditorReply& reply);

#pragma once
// The three run notifications to the editor. Each is true only when a reply
// of at least 4 bytes with a non-zero first int32 came; callers may ignore it.
#include <cstdint>
#include <string>

bool notifyScriptStarted(std::int32_t scriptNumber, const std::u16string& filePath,
                         const std::u16string& actionName);
bool notifyScriptFinished(std::int32_t scriptNumber, const std::u16string& filePath,
                          const std::u16string& actionName);
bool notifyNodeStarted(std::int32_t scriptNumber, const std::u16string& nodeCaption);

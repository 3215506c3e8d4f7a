#include "photoshop/core/FailureReason.h"

#include <utility>

#include "base/catalogue/FailureReasonSink.h"
#include "photoshop/core/BuilderGuard.h"
#include "photoshop/core/MissingKeyWords.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/DescriptorCodes.h"

void TellFailureReason(NodeInterface* node, const std::string& reason)
{
    if (reason.empty())
        return;
    if (auto* sink = dynamic_cast<FailureReasonSink*>(node))
        sink->reportFailureReason(reason);
}

void ReportToNode(NodeInterface* node, OSErr result, const std::string& reason)
{
    if (result != noErr)
        TellFailureReason(node, reason);
    ReportToNode(node, result);
}

namespace {

thread_local std::string t_refusedGetReason;

} // namespace

std::string TakeRefusedGetReason()
{
    return std::exchange(t_refusedGetReason, std::string());
}

void KeepRefusedGetReason(std::string reason)
{
    t_refusedGetReason = std::move(reason);
}

namespace {

// A code's four characters without the trailing spaces.
std::string codeText(std::uint32_t code)
{
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8)
        text += static_cast<char>((code >> shift) & 0xFF);
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

} // namespace

std::string KeyWords(DescriptorKeyID key)
{
    try {
        char text[256] = {};
        if (GetActionControlSuite()->TypeIDToStringID(key, text, sizeof text) == noErr && text[0])
            return text;
    } catch (...) {
    }
    return codeText(key);
}

OSErr RefusedGet(OSErr error, std::string reason)
{
    KeepRefusedGetReason(std::move(reason));
    return error;
}

namespace {

struct ClassWords
{
    DescriptorClassID code;
    const char* words;
};

constexpr ClassWords kClassWords[] = {
    {kClassLayer, "the layer"},
    {kClassBackgroundLayer, "the background layer"},
    {kClassDocument, "the document"},
    {kClassChannel, "the channel"},
    {kClassHistoryState, "the history state"},
    {kClassSnapshot, "the snapshot"},
    {kClassGuide, "the guide"},
    {kClassPath, "the path"},
    {kClassActionSet, "the action set"},
    {kClassAction, "the action"},
    {kClassApplication, "the application"},
};

} // namespace

void KeepMissingKeyReason(DescriptorKeyID key, DescriptorClassID asked)
{
    if (const char* words = missingKeyWords(key, asked)) {
        KeepRefusedGetReason(words);
        return;
    }
    if (const char* effect = effectWords(key)) {
        KeepRefusedGetReason(std::string("the layer's style has no ") + effect);
        return;
    }
    std::string whose;
    for (const ClassWords& row : kClassWords)
        if (row.code == asked)
            whose = std::string(" for ") + row.words;
    KeepRefusedGetReason("the image editor's answer" + whose + " " + kUnwordedKeyMark + " (\"" +
                         KeyWords(key) + "\")");
}

std::string EffectWordsOf(DescriptorKeyID key)
{
    const char* effect = effectWords(key);
    return effect ? std::string(effect) : "\"" + KeyWords(key) + "\" effect";
}

std::string FailureTextOf(PIActionDescriptor result)
{
    if (!result)
        return {};
    try {
        const ActionDescriptorSuite* s = GetActionDescriptorSuite();
        bool has = false;
        DescriptorTypeID type = 0;
        std::uint32_t length = 0;
        if (s->HasKey(result, kKeyMessage, &has) != noErr || !has ||
            s->GetType(result, kKeyMessage, &type) != noErr || type != kTypeText ||
            s->GetStringLength(result, kKeyMessage, &length) != noErr)
            return {};
        std::string text(std::size_t(length) + 1, '\0');
        if (s->GetString(result, kKeyMessage, text.data(), length + 1) != noErr)
            return {};
        text.resize(text.find('\0'));
        return text;
    } catch (...) {
        return {};
    }
}

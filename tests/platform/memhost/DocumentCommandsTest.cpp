// Commands that act on a document, played with no document open: the host
// refuses each of them as an image editor does, whether it models the
// command or only records it, and still accepts what needs no document.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/memhost/HostFixture.h"
#include "platform/memhost/MemHost.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

template<class Suite> const Suite* suite(MemHost& host, const char* name, std::int32_t version)
{
    const void* s = nullptr;
    EXPECT_EQ(host.basicSuite()->AcquireSuite(name, version, &s), noErr);
    return static_cast<const Suite*>(s);
}

// The 'null' target of a case: a class, an enumerated element or nothing.
struct Target
{
    const char* desiredClass = nullptr; // a code in single quotes, else a text id
    const char* enumerated = nullptr;   // a menu item's text id, or "'Trgt'" (the target)
};

struct Case
{
    const char* event; // a code in single quotes, else a text id
    Target target;
    bool needsDocument;
};

DescriptorTypeID idOf(MemHost& host, const std::string& text)
{
    if (text.size() != 6 || text.front() != '\'' || text.back() != '\'')
        return host.stringId(text);
    DescriptorTypeID code = 0;
    for (const char c : text.substr(1, 4))
        code = (code << 8) | static_cast<std::uint8_t>(c);
    return code;
}

OSErr play(MemHost& host, const Case& c)
{
    const auto* descriptors =
        suite<ActionDescriptorSuite>(host, kActionDescriptorSuiteName, kActionDescriptorSuiteVersion);
    const auto* references =
        suite<ActionReferenceSuite>(host, kActionReferenceSuiteName, kActionReferenceSuiteVersion);
    const auto* control =
        suite<ActionControlSuite>(host, kActionControlSuiteName, kActionControlSuiteVersion);
    PIActionDescriptor d = nullptr;
    EXPECT_EQ(descriptors->Make(&d), noErr);
    if (c.target.desiredClass) {
        PIActionReference r = nullptr;
        EXPECT_EQ(references->Make(&r), noErr);
        const DescriptorClassID desiredClass = idOf(host, c.target.desiredClass);
        if (!c.target.enumerated)
            EXPECT_EQ(references->PutClass(r, desiredClass), noErr);
        else if (std::string(c.target.enumerated) == "'Trgt'")
            EXPECT_EQ(references->PutEnumerated(r, desiredClass, kEnumTypeOrdinal, kEnumTarget), noErr);
        else
            EXPECT_EQ(references->PutEnumerated(r, desiredClass, kEnumTypeMenuItem,
                                                host.stringId(c.target.enumerated)),
                      noErr);
        EXPECT_EQ(descriptors->PutReference(d, kKeyNull, r), noErr);
        references->Free(r);
    }
    PIActionDescriptor result = nullptr;
    const OSErr e = control->Play(&result, idOf(host, c.event), d, kDialogSilent);
    if (result)
        descriptors->Free(result);
    descriptors->Free(d);
    return e;
}

const std::vector<Case> kCases = {
    // Commands the host only records.
    {"'GsnB'", {}, true},
    {"'CnvS'", {}, true},
    {"'ImgS'", {}, true},
    {"'Crop'", {}, true},
    {"trim", {}, true},
    {"'CpTL'", {}, true},
    {"newPlacedLayer", {}, true},
    {"placedLayerEditContents", {}, true},
    {"nextKeyframe", {}, true},
    {"'Algn'", {"'Lyr '", "'Trgt'"}, true},
    // Commands it models for some targets and accepted for the others.
    {"'Fl  '", {}, true},
    {"'Flip'", {"'Dcmn'", "'Trgt'"}, true},
    {"'move'", {"'Lyr '", "'Trgt'"}, true},
    {"'Mk  '", {"sceneSection"}, true},
    {"'slct'", {"'Mn  '", "timelineDeleteTimeline"}, true},
    {"'slct'", {"'Mn  '", "animationNewLayerPerFrame"}, true},
    {"'slct'", {"'Mn  '", "timelineLiftWorkArea"}, true},
    // What needs no document.
    {"'slct'", {"'Mn  '", "toggleProofColors"}, false},
    // A menu item is judged by its command's row, not by how its text id
    // begins.
    {"'slct'", {"'Mn  '", "timelineOfNoRow"}, false},
    {"'Xmpl'", {}, false},
    {"exampleEvent", {"'Clr '"}, false},
};

std::string nameOf(const Case& c)
{
    return std::string(c.event) + (c.target.desiredClass ? std::string(" of ") + c.target.desiredClass : "") +
           (c.target.enumerated ? std::string(" ") + c.target.enumerated : "");
}

TEST(MemHostDocumentCommands, RefusedWithoutADocumentAndPlayedWithOne)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(nameOf(c));
        {
            MemHost host;
            const OSErr e = play(host, c);
            if (c.needsDocument)
                EXPECT_EQ(e, kHostErrNoDocument);
            else
                EXPECT_EQ(e, noErr);
            // Refused or not, the play is recorded with its answer.
            const std::vector<PlayRecord> plays = host.plays();
            ASSERT_EQ(plays.size(), 1u);
            EXPECT_EQ(plays[0].result, e);
        }
        {
            MemHost host;
            std::string error;
            ASSERT_TRUE(loadHostFixture(host, R"({"documents": [{"name": "Poster",
                "layers": [{"name": "Background", "background": true}, {"name": "A"}], "selected": ["A"]}]})",
                                        error))
                << error;
            EXPECT_NE(play(host, c), kHostErrNoDocument);
        }
    }
}

// With no document open, a command that refuses something else first keeps
// that order: what it lacks is told before that there is no document; the
// rest is refused for the missing document, also a document the target
// names that the host has not.
TEST(MemHostDocumentCommands, WhatACommandRefusesFirstComesBeforeTheMissingDocument)
{
    MemHost host;
    const auto* descriptors =
        suite<ActionDescriptorSuite>(host, kActionDescriptorSuiteName, kActionDescriptorSuiteVersion);
    const auto* references =
        suite<ActionReferenceSuite>(host, kActionReferenceSuiteName, kActionReferenceSuiteVersion);
    const auto* control = suite<ActionControlSuite>(host, kActionControlSuiteName, kActionControlSuiteVersion);
    // The 'null' reference that fill builds.
    const auto target = [&](PIActionDescriptor d, const std::function<void(PIActionReference)>& fill) {
        PIActionReference r = nullptr;
        ASSERT_EQ(references->Make(&r), noErr);
        fill(r);
        EXPECT_EQ(descriptors->PutReference(d, kKeyNull, r), noErr);
        references->Free(r);
    };
    const struct
    {
        const char* name;
        DescriptorEventID event;
        std::function<void(PIActionDescriptor)> fill;
        OSErr answer;
    } cases[] = {
        {"a save without its file", kEventSave, [](PIActionDescriptor) {}, kHostErrBadParameter},
        {"a place without its file", kEventPlace, [](PIActionDescriptor) {}, kHostErrBadParameter},
        {"the transform of the selection", kEventTransform,
         [&](PIActionDescriptor d) {
             target(d, [&](PIActionReference r) { references->PutProperty(r, kClassChannel, kKeySelection); });
         },
         kHostErrNoDocument},
        {"a layer mask without 'At  '", kEventMake,
         [&](PIActionDescriptor d) { EXPECT_EQ(descriptors->PutClass(d, kKeyNew, kClassChannel), noErr); },
         kHostErrNoDocument},
        {"an alpha channel", kEventMake,
         [&](PIActionDescriptor d) {
             PIActionDescriptor channel = nullptr;
             ASSERT_EQ(descriptors->Make(&channel), noErr);
             EXPECT_EQ(descriptors->PutObject(d, kKeyNew, kClassChannel, channel), noErr);
             descriptors->Free(channel);
         },
         kHostErrNoDocument},
        {"the rotation of a document the host has not", kEventRotate,
         [&](PIActionDescriptor d) {
             target(d, [&](PIActionReference r) { references->PutIdentifier(r, kClassDocument, 99); });
         },
         kHostErrNoDocument},
    };
    for (const auto& c : cases) {
        PIActionDescriptor d = nullptr;
        ASSERT_EQ(descriptors->Make(&d), noErr);
        c.fill(d);
        PIActionDescriptor result = nullptr;
        EXPECT_EQ(control->Play(&result, c.event, d, kDialogSilent), c.answer) << c.name;
        if (result)
            descriptors->Free(result);
        descriptors->Free(d);
    }
}

TEST(MemHostDocumentCommands, AnInjectedFaultComesFirst)
{
    MemHost host;
    host.injectFault(HostFault::onEvent(HostCall::EventExecution, fourCharCode("GsnB"), kHostErrInjected));
    EXPECT_EQ(play(host, {"'GsnB'", {}, true}), kHostErrInjected);
    EXPECT_EQ(play(host, {"'GsnB'", {}, true}), kHostErrNoDocument);
}

} // namespace

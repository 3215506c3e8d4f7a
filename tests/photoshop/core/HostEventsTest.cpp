/*
 * Plays descriptor events into the in-memory host and checks the effect by reading layers and
 * documents back. The first tests cover the host's own events for setting, locking, hiding,
 * showing and making. The last two register handlers for made-up events and check which of them
 * answers a play, and what each one sees when a play is handed on. Handlers are registered under
 * the host's lock, in a block that ends before the first play. They hold locals of the test by
 * reference, so the plays have to happen inside the test body.
 */
#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorReaders.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/LayerInfoReaders.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "tests/photoshop/core/HostTestSupport.h"

namespace {

// Gives each test one document with two layers, second above first, and keeps their identifiers.
// The identifiers stay usable when a new layer shifts the indexes.
class HostEventsTest : public HostTest
{
protected:
    void SetUp() override
    {
        // Has to come first, since host is used on the next line.
        HostTest::SetUp();
        HostDocument& doc = host->documents().addDocument(u"Doc");
        first = doc.addLayer(u"First");
        second = doc.addLayer(u"Second");
    }
    // Plays event with 'null' = the layer by identifier and the filled rest.
    OSErr playOn(DescriptorEventID event, std::int32_t layer,
                 const std::function<void(Auto_PIActionDescriptor&)>& fill)
    {
        Auto_PIActionDescriptor d;
        Auto_PIActionReference r;
        r.putIdentifier(kClassLayer, static_cast<std::uint32_t>(layer));
        d.putReference(fourCharCode("null"), r.get());
        // Runs after 'null' is in place, so fill adds the event's own keys beside the target. An
        // empty fill plays the event with the target alone.
        fill(d);
        // The play needs a node for its result, but the callers look only at the returned status
        // and read the effect from the layer.
        RecordingNode node;
        return PlayDescriptorEvent(event, d, kDialogSilent, &node);
    }
    std::int32_t first = 0, second = 0;
};

} // namespace

TEST_F(HostEventsTest, SetChangesTheLayerPropertiesItHolds)
{
    // The properties travel in different forms: a string, percentages under a character code and
    // under a string ID, and enumerations given by string and by code. One play has to apply them
    // all.
    ASSERT_EQ(playOn(fourCharCode("setd"), second,
                     [&](Auto_PIActionDescriptor& d) {
                         Auto_PIActionDescriptor to;
                         to.putString(fourCharCode("Nm  "), "Renamed");
                         to.putUnitFloat(fourCharCode("Opct"), kUnitPercent, 50.0);
                         to.putUnitFloatByStringID("fillOpacity", kUnitPercent, 100.0);
                         to.putEnumeratedStringValue(fourCharCode("Md  "), fourCharCode("BlnM"),
                                                     "linearBurn");
                         to.putEnumerated(fourCharCode("Clr "), fourCharCode("Clr "), fourCharCode("Grn "));
                         d.putObject(fourCharCode("T   "), kClassLayer, to);
                     }),
              noErr);
    std::string name;
    EXPECT_EQ(GetStringPropertyOfElement(LayerTarget::byIdentifier(second), kClassLayer, fourCharCode("Nm  "),
                                         name),
              noErr);
    EXPECT_EQ(name, "Renamed");
    double opacity = 0, fill = 0;
    EXPECT_EQ(PsGetLayerOpacity(LayerTarget::byIdentifier(second), opacity), noErr);
    // Opacity is kept in 255 steps, so 50 % becomes 128 and reads back as 128 / 255 = 50.196 %.
    // The fill of 100 % is 255 of 255 and can be compared exactly.
    EXPECT_NEAR(opacity, 50.2, 0.01); // 128 of 255
    EXPECT_EQ(PsGetLayerFillOpacity(LayerTarget::byIdentifier(second), fill), noErr);
    EXPECT_DOUBLE_EQ(fill, 100.0);
    std::int32_t mode = 0, label = 0;
    EXPECT_EQ(PsGetLayerBlendMode(LayerTarget::byIdentifier(second), mode), noErr);
    EXPECT_EQ(mode, 6); // Linear Burn, index 5
    EXPECT_EQ(PsGetLayerColorLabel(LayerTarget::byIdentifier(second), label), noErr);
    EXPECT_EQ(label, 4);
    // The other layer is untouched.
    EXPECT_EQ(PsGetLayerColorLabel(LayerTarget::byIdentifier(first), label), noErr);
    // label still held 4 from the read before, so 0 has to come from the first layer itself.
    EXPECT_EQ(label, 0);
}

TEST_F(HostEventsTest, ApplyLockingChangesTheNamedLocksAndProtectNoneClearsThem)
{
    // Plays one applyLocking event that holds just the given locks, which lets the tests below
    // tell a lock that was left out from one set to false.
    const auto lock = [&](std::initializer_list<std::pair<const char*, bool>> keys) {
        // The event is known by a string ID, so its number is asked from the host at run time and
        // not built with fourCharCode.
        return playOn(host->stringId("applyLocking"), first, [&](Auto_PIActionDescriptor& d) {
            Auto_PIActionDescriptor locking;
            for (const auto& k : keys)
                locking.putBooleanByStringID(k.first, k.second);
            d.putObjectByStringIDs("layerLocking", "layerLocking", locking);
        });
    };
    LayerLocks locks;
    // These are references into locks, so each PsGetLayerLocking below refreshes them without a
    // new assignment.
    const bool &t = locks.transparency, &c = locks.composite, &p = locks.position, &all = locks.all;
    ASSERT_EQ(lock({{"protectTransparency", true}, {"protectPosition", true}}), noErr);
    ASSERT_EQ(PsGetLayerLocking(LayerTarget::byIdentifier(first), locks), noErr);
    EXPECT_TRUE(t);
    EXPECT_FALSE(c);
    EXPECT_TRUE(p);
    // Only the position lock is named; transparency keeps the value from the first play.
    ASSERT_EQ(lock({{"protectPosition", false}}), noErr);
    ASSERT_EQ(PsGetLayerLocking(LayerTarget::byIdentifier(first), locks), noErr);
    EXPECT_TRUE(t);
    EXPECT_FALSE(p);
    // protectNone set to true clears the transparency lock although that lock is not named.
    ASSERT_EQ(lock({{"protectNone", true}}), noErr);
    ASSERT_EQ(PsGetLayerLocking(LayerTarget::byIdentifier(first), locks), noErr);
    EXPECT_FALSE(t);
    ASSERT_EQ(lock({{"protectAll", true}}), noErr);
    ASSERT_EQ(PsGetLayerLocking(LayerTarget::byIdentifier(first), locks), noErr);
    EXPECT_TRUE(all);
}

TEST_F(HostEventsTest, HideAndShowTakeAListOfReferences)
{
    ASSERT_EQ(playOn(fourCharCode("Hd  "), first, [](Auto_PIActionDescriptor&) {}), noErr);
    // Starts as true so that false must come from the read. The second half relies on the same
    // trick the other way round, with visible left at false.
    bool visible = true;
    EXPECT_EQ(PsGetLayerVisibility(LayerTarget::byIdentifier(first), visible), noErr);
    EXPECT_FALSE(visible);
    Auto_PIActionDescriptor d;
    Auto_PIActionList list;
    Auto_PIActionReference r;
    r.putIdentifier(kClassLayer, static_cast<std::uint32_t>(first));
    // The reference sits in a list under 'null' here, where playOn puts it there directly; the
    // event has to accept both.
    GetActionListSuite()->PutReference(list.get(), r.get());
    d.putList(fourCharCode("null"), list);
    RecordingNode node;
    EXPECT_EQ(PlayDescriptorEvent(fourCharCode("Shw "), d, kDialogSilent, &node), noErr);
    EXPECT_EQ(PsGetLayerVisibility(LayerTarget::byIdentifier(first), visible), noErr);
    EXPECT_TRUE(visible);
    // A set without its 'T   ' object is refused.
    EXPECT_EQ(playOn(fourCharCode("setd"), first, [](Auto_PIActionDescriptor&) {}), kHostErrBadParameter);
}

TEST_F(HostEventsTest, MakeAddsALayerAboveTheCurrentOneAndSelectsIt)
{
    // The new layer's place depends on the current layer, so the selection is fixed before the
    // play. With first at index 0, the new layer lands at 1 and second moves from 1 to 2.
    host->documents().active()->selectOnly(first);
    Auto_PIActionDescriptor d;
    Auto_PIActionReference r;
    // A class reference names no existing layer; it tells the event what kind of thing to make.
    r.putClass(kClassLayer);
    d.putReference(fourCharCode("null"), r.get());
    Auto_PIActionDescriptor with;
    with.putString(fourCharCode("Nm  "), "Made");
    with.putUnitFloat(fourCharCode("Opct"), kUnitPercent, 20.0);
    d.putObject(fourCharCode("Usng"), kClassLayer, with);
    RecordingNode node;
    ASSERT_EQ(PlayDescriptorEvent(fourCharCode("Mk  "), d, kDialogSilent, &node), noErr);
    std::int32_t made = 0, index = 0;
    // Index -1 asks for the current layer. The name check below thus also proves the selection:
    // had first stayed current, its name would be read instead of "Made".
    EXPECT_EQ(PsGetLayerID(LayerTarget::byIndex(-1), made), noErr);
    EXPECT_EQ(PsGetLayerIndex(LayerTarget::byIdentifier(made), index), noErr);
    EXPECT_EQ(index, 1); // between First (0) and Second, now 2
    EXPECT_EQ(PsGetLayerIndex(LayerTarget::byIdentifier(second), index), noErr);
    EXPECT_EQ(index, 2);
    std::string name;
    EXPECT_EQ(
        GetStringPropertyOfElement(LayerTarget::byIdentifier(made), kClassLayer, fourCharCode("Nm  "), name),
        noErr);
    EXPECT_EQ(name, "Made");
    double opacity = 0;
    EXPECT_EQ(PsGetLayerOpacity(LayerTarget::byIdentifier(made), opacity), noErr);
    // 20 % is exactly 51 of 255, so no tolerance is needed, unlike 50 %.
    EXPECT_DOUBLE_EQ(opacity, 20.0);
}

TEST_F(HostEventsTest, MakeAddsADocumentWithOrWithoutBackground)
{
    struct Case
    {
        DescriptorEnumID fill;
        bool background;
    };
    // The fill decides the kind of the single layer: 'Wht ' makes a background, 'Trns' an ordinary
    // layer.
    for (const Case c : {Case{fourCharCode("Wht "), true}, Case{fourCharCode("Trns"), false}}) {
        Auto_PIActionDescriptor d;
        Auto_PIActionDescriptor doc;
        doc.putString(fourCharCode("Nm  "), "New");
        doc.putUnitFloat(fourCharCode("Wdth"), kUnitPoints, 360.0);
        doc.putUnitFloat(fourCharCode("Hght"), kUnitPoints, 180.0);
        doc.putUnitFloat(fourCharCode("Rslt"), kUnitDensity, 144.0);
        doc.putEnumerated(fourCharCode("Fl  "), fourCharCode("Fl  "), c.fill);
        doc.putInteger(fourCharCode("Dpth"), 16);
        // The new document is described under 'Nw  ' and the play has no 'null' target, unlike the
        // making of a layer.
        d.putObject(fourCharCode("Nw  "), fourCharCode("Dcmn"), doc);
        RecordingNode node;
        ASSERT_EQ(PlayDescriptorEvent(fourCharCode("Mk  "), d, kDialogSilent, &node), noErr);
        // Starts as the opposite of the expected answer, so a read that writes nothing fails the
        // check.
        bool has = !c.background;
        PsHasBackgroundLayer(has);
        EXPECT_EQ(has, c.background);
        // The fixture's own document exists already, so finding "New" here shows that a made
        // document becomes the active one.
        const HostDocument& made = *host->documents().active();
        EXPECT_EQ(made.name, u"New");
        EXPECT_EQ(made.widthPoints, 360.0);
        EXPECT_EQ(made.resolution, 144.0);
        EXPECT_EQ(made.depth, 16);
        EXPECT_EQ(made.layers.size(), 1u);
    }
}

// A play goes to the most particular row of its target's first element: by
// form and value, by form, by class, then by form for any class; what no
// row takes goes to the rows by what its keys hold (an object, a class, a
// reference to a property), key by key in the order of their codes, then to
// the event's own handler.
TEST_F(HostEventsTest, TheRowOfTheTargetsFirstElementAnswersMostParticularFirst)
{
    const DescriptorEventID event = fourCharCode("tsTe");
    const DescriptorKeyID mask = fourCharCode("msK ");
    const DescriptorKeyID shown = fourCharCode("shW ");
    const DescriptorKeyID used = fourCharCode("usD ");
    std::string answered;
    // Makes a handler that leaves its name in answered and reports success, which ends the search
    // for a row. The name is captured as a pointer, which is fine for the string literals passed
    // in.
    const auto row = [&answered](const char* name) {
        return [&answered, name](MemHost&, const HostDescriptor*, HostDescriptor&) {
            answered = name;
            return noErr;
        };
    };
    {
        auto guard = host->lock();
        host->registerTargetEventHandler(event, kClassChannel, kFormEnumerated, mask, row("value"));
        // Takes properties of the channel class, whichever they are, and passes them on. Once it
        // has done so the class row below is not tried: the case "a property passed on" ends at
        // "own" and not at "class".
        host->registerTargetEventHandler(event, kClassChannel, kFormProperty, 0,
                                         [](MemHost&, const HostDescriptor*, HostDescriptor&) {
                                             return kHostEventPassedOn;
                                         });
        host->registerTargetEventHandler(event, kClassChannel, 0, 0, row("class"));
        // Class 0 in effect: this row is for an index into whatever class has no better row. An
        // index into a channel goes to "class", an index into a layer comes here.
        host->registerFormEventHandler(event, kFormIndex, 0, row("any index"));
        host->registerObjectEventHandler(event, kKeyTo, kClassOffset, row("offset"));
        host->registerClassValueEventHandler(event, kKeyNew, kClassChannel, row("new class"));
        host->registerPropertyEventHandler(event, kKeyNull, shown, row("null's property"));
        host->registerPropertyEventHandler(event, kKeyUsing, used, row("using's property"));
        host->registerEventHandler(event, row("own"));
    }
    const auto offset = [](DescriptorWriter& w) { w.putObject(kKeyTo, kClassOffset, Auto_PIActionDescriptor()); };
    const auto newChannelClass = [](DescriptorWriter& w) { w.putClass(kKeyNew, kClassChannel); };
    // Builds a function that fills a reference with a property of the current layer. The property
    // comes first and is of kClassProperty, so none of the channel rows match it. It returns the
    // last put's result, which lets using_ hand it straight to putReference.
    const auto property = [](DescriptorKeyID key) {
        return [key](Auto_PIActionReference& r) {
            r.putProperty(kClassProperty, key);
            return r.putEnumerated(kClassLayer, kEnumTypeOrdinal, kEnumTarget);
        };
    };
    // The trailing underscore is there because using is a keyword.
    const auto using_ = [property](DescriptorKeyID key) {
        return [property, key](DescriptorWriter& w) { w.putReference(kKeyUsing, property(key)); };
    };
    // Wraps the same property reference in a list under a chosen key. The cases show that such a
    // list is looked into under 'null' but not under 'Usng'.
    const auto listOf = [property](DescriptorKeyID under, DescriptorKeyID key) {
        return [property, under, key](DescriptorWriter& w) {
            Auto_PIActionList list;
            Auto_PIActionReference r;
            property(key)(r);
            GetActionListSuite()->PutReference(list.get(), r.get());
            w.putList(under, list);
        };
    };
    // A null target leaves 'null' out of the play, and a null rest adds no further keys. answer is
    // the name of the row that has to have the last word.
    const struct
    {
        const char* name;
        std::function<void(Auto_PIActionReference&)> target;
        const char* answer;
        std::function<void(DescriptorWriter&)> rest = nullptr;
    } cases[] = {
        {"the value", [&](Auto_PIActionReference& r) { r.putEnumerated(kClassChannel, kClassChannel, mask); }, "value"},
        {"another value", [](Auto_PIActionReference& r) { r.putEnumerated(kClassChannel, kClassChannel, kClassLayer); },
         "class"},
        {"a property passed on", [](Auto_PIActionReference& r) { r.putProperty(kClassChannel, kKeySelection); }, "own"},
        {"the class before any class", [](Auto_PIActionReference& r) { r.putIndex(kClassChannel, 1); }, "class"},
        {"any class by index", [](Auto_PIActionReference& r) { r.putIndex(kClassLayer, 1); }, "any index"},
        {"no row", [](Auto_PIActionReference& r) { r.putIdentifier(kClassLayer, 3); }, "own"},
        {"no target", nullptr, "own"},
        {"a target's row before the object's", [](Auto_PIActionReference& r) { r.putIndex(kClassChannel, 1); },
         "class", offset},
        {"passed on to the object's row", [](Auto_PIActionReference& r) { r.putProperty(kClassChannel, kKeySelection); },
         "offset", offset},
        {"the object's row without a target", nullptr, "offset", offset},
        {"a class value's row", nullptr, "new class", newChannelClass},
        {"a target's row before the class value's", [](Auto_PIActionReference& r) { r.putIndex(kClassChannel, 1); },
         "class", newChannelClass},
        {"an object is not the class value's row", nullptr, "own",
         [](DescriptorWriter& w) { w.putObject(kKeyNew, kClassChannel, Auto_PIActionDescriptor()); }},
        {"a class value is not the object's row", nullptr, "own",
         [](DescriptorWriter& w) { w.putClass(kKeyTo, kClassOffset); }},
        {"a property its class passes on goes to the property's row",
         [&](Auto_PIActionReference& r) { r.putProperty(kClassChannel, shown); }, "null's property"},
        {"a property of no class's row", [&](Auto_PIActionReference& r) { property(shown)(r); }, "null's property"},
        {"another property is not the row's", [&](Auto_PIActionReference& r) { property(used)(r); }, "own"},
        {"a property's row without a target", nullptr, "using's property", using_(used)},
        {"a target's row before a property's", [](Auto_PIActionReference& r) { r.putIndex(kClassChannel, 1); },
         "class", using_(used)},
        {"'Nw  ' before 'Usng'", nullptr, "new class",
         [&](DescriptorWriter& w) {
             // Keys are compared by their codes: 'N' is 0x4E, 'U' is 0x55 and lower-case 'n' is
             // 0x6E. 'Nw  ' is therefore tried before 'Usng', and 'Usng' before 'null'.
             newChannelClass(w);
             using_(used)(w);
         }},
        {"'Usng' before 'null'", [&](Auto_PIActionReference& r) { property(shown)(r); }, "using's property",
         using_(used)},
        {"'T   ' before 'Usng'", nullptr, "offset",
         [&](DescriptorWriter& w) {
             // 'Usng' is put first here and 'T   ' still answers, as 'T' (0x54) sorts before 'U'
             // (0x55). The order of the puts does not matter.
             using_(used)(w);
             offset(w);
         }},
        {"a list under 'null' names the property", nullptr, "null's property", listOf(kKeyNull, shown)},
        {"a list under another key does not", nullptr, "own", listOf(kKeyUsing, used)},
    };
    for (const auto& c : cases) {
        // Without this, a play that reached no row could pass on the name left by the case before.
        answered.clear();
        Auto_PIActionDescriptor d;
        if (c.target) {
            Auto_PIActionReference r;
            c.target(r);
            d.putReference(fourCharCode("null"), r.get());
        }
        if (c.rest) {
            DescriptorWriter writer(d);
            c.rest(writer);
            // The lambdas in rest ignore what the writer returns, so a failed put is caught here,
            // before the play can give a misleading answer.
            ASSERT_EQ(writer.status(), noErr) << c.name;
        }
        RecordingNode node;
        EXPECT_EQ(PlayDescriptorEvent(event, d, kDialogSilent, &node), noErr) << c.name;
        EXPECT_EQ(answered, c.answer) << c.name;
    }
}

// A row that takes part of a play hands the rest on: the rows after it and
// the event's own handler see the rest, the observers the play as it came,
// and the next play its own descriptor again.
TEST_F(HostEventsTest, ARowThatTakesPartOfAPlayHandsTheRestOnToTheRowsAfterIt)
{
    const DescriptorEventID event = fourCharCode("tsTr");
    std::vector<std::string> seen;
    // Lists the keys inside the object under 'T   ', or gives an empty string when there is no
    // descriptor or no such object.
    const auto keysOf = [](const HostDescriptor* d) {
        std::string keys;
        const HostValue* to = d ? d->find(kKeyTo) : nullptr;
        for (const DescriptorKeyID key : to && to->object ? to->object->keys() : std::vector<DescriptorKeyID>()) {
            keys += keys.empty() ? "" : " ";
            // Takes the code apart from its highest byte down. Codes keep their padding, so 'Nm  '
            // and 'Opct' joined by one space read "Nm   Opct", with three spaces in the middle.
            for (int shift = 24; shift >= 0; shift -= 8)
                keys += static_cast<char>((key >> shift) & 0xff);
        }
        return keys;
    };
    {
        auto guard = host->lock();
        host->registerTargetEventHandler(event, kClassChannel, 0, 0,
                                         [&](MemHost& h, const HostDescriptor* d, HostDescriptor&) {
                                             seen.push_back("row: " + keysOf(d));
                                             // d is const and the observers still have to see it
                                             // whole, so the row changes copies: it drops the name
                                             // from a copy of the object and puts that into a copy
                                             // of the play.
                                             HostDescriptor to = *d->find(kKeyTo)->object;
                                             to.erase(kKeyName);
                                             HostDescriptor rest = *d;
                                             rest.put(kKeyTo, HostValue::objectValue(kClassChannel, to));
                                             // Hands rest to the rows that follow in place of the
                                             // original play.
                                             return h.passOn(rest);
                                         });
        // Passes on without a new descriptor, so the event's own handler gets what this row got:
        // the reduced play the first time, the full one the second.
        host->registerObjectEventHandler(event, kKeyTo, kClassChannel,
                                         [&](MemHost&, const HostDescriptor* d, HostDescriptor&) {
                                             seen.push_back("object: " + keysOf(d));
                                             return kHostEventPassedOn;
                                         });
        host->registerEventHandler(event, [&](MemHost&, const HostDescriptor* d, HostDescriptor& result) {
            seen.push_back("own: " + keysOf(d));
            result.put(kKeyName, HostValue::string(u"answered"));
            return noErr;
        });
        host->observeEvents([&](MemHost&, DescriptorEventID played, const HostDescriptor* d) {
            // Observers are not bound to one event, so plays of others are filtered out.
            if (played == event)
                seen.push_back("observer: " + keysOf(d));
        });
    }
    // The first play has a channel target and goes through the row that cuts the name out. The
    // second has no target, skips that row, and shows that nothing of the first play's rest is
    // left over.
    for (const bool onChannel : {true, false}) {
        Auto_PIActionDescriptor d;
        DescriptorWriter w(d);
        if (onChannel)
            w.putReference(kKeyNull, [](Auto_PIActionReference& r) { return r.putIndex(kClassChannel, 1); });
        w.putObject(kKeyTo, kClassChannel, [](DescriptorWriter& to) {
            to.putString(kKeyName, "Alpha").putInteger(kKeyOpacity, 40);
        });
        ASSERT_EQ(w.status(), noErr);
        RecordingNode node;
        EXPECT_EQ(PlayDescriptorEvent(event, d, kDialogSilent, &node), noErr);
    }
    // The first four entries belong to the play on the channel, the last three to the play without
    // a target. In both, the observer comes after the handlers and sees both keys.
    EXPECT_EQ(seen, (std::vector<std::string>{"row: Nm   Opct", "object: Opct", "own: Opct", "observer: Nm   Opct",
                                              "object: Nm   Opct", "own: Nm   Opct", "observer: Nm   Opct"}));
}

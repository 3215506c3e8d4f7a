/*
 * Checks the functions that read one property of one layer, running them against a small in-memory
 * document. The fixture gives one grouped layer unusual values and selects it, so the same layer
 * can be reached by its id or as the current one. The tests pass a target by index, identifier or
 * name and compare both the returned code and the output argument. Host call counts show when a
 * reader answers without asking the host. Injected faults and a resolver that leaves keys out show
 * what a failed read does to the outputs.
 */
#include "photoshop/core/LayerInfoReaders.h"
#include "tests/photoshop/core/HostTestSupport.h"

namespace {

class LayerInfoReadersTest : public HostTest
{
protected:
    // Without a background, bottom to top: Plain, [Group: Inner], Dissolved.
    void SetUp() override
    {
        // The base creates the host, so it has to run before anything here touches host.
        HostTest::SetUp();
        HostDocument& doc = host->documents().addDocument(u"Doc");
        plain = doc.addLayer(u"Plain");
        group = doc.beginGroup(u"Group");
        inner = doc.addLayer(u"Inner");
        // Both opacities are stored on a scale of 0 to 255 and read back as percentages: 128 /
        // 2.55 is about 50.2 and 51 / 2.55 is 20. Different values keep a mix-up of the two
        // readers from passing.
        doc.layerById(inner)->opacity = 128;
        doc.layerById(inner)->fillOpacity = 51;
        doc.layerById(inner)->colorLabel = fourCharCode("Vlt ");
        doc.layerById(inner)->locks.position = true;
        doc.layerById(inner)->locks.all = true;
        doc.endGroup();
        dissolved = doc.addLayer(u"Dissolved");
        doc.layerById(dissolved)->blendMode = HostId::fourCC(fourCharCode("Dslv"));
        doc.layerById(dissolved)->visible = false;
        // With this selection an index of -1 in the tests below means the inner layer.
        doc.selectOnly(inner);
    }
    // Dereferences the active document without a check, so it can be used only while the fixture's
    // document is open.
    HostDocument& doc() { return *host->documents().active(); }
    std::int32_t plain = 0, group = 0, inner = 0, dissolved = 0;
};

} // namespace

TEST_F(LayerInfoReadersTest, IndexAndIdentifierComeFromTheArgumentsWhenTheyCan)
{
    std::int32_t out = 0;
    // An index of 5 becomes 4 by subtraction alone, and identifier 12 is handed back without a
    // check that such a layer exists. The call count of 0 proves it, and is taken before the reads
    // below that need the host.
    EXPECT_EQ(PsGetLayerIndex(LayerTarget::byIndex(5), out), noErr);
    EXPECT_EQ(out, 4);
    EXPECT_EQ(PsGetLayerID(LayerTarget::byIdentifier(12), out), noErr);
    EXPECT_EQ(out, 12);
    EXPECT_EQ(host->callCount(HostCall::ControlGet), 0);
    // Otherwise the host's item index minus 1: the inner layer is third from
    // the bottom (the end marker is second).
    EXPECT_EQ(PsGetLayerIndex(LayerTarget::byIdentifier(inner), out), noErr);
    EXPECT_EQ(out, 2);
    EXPECT_EQ(PsGetLayerIndex(LayerTarget::byName("Dissolved"), out), noErr);
    EXPECT_EQ(out, 4);
    EXPECT_EQ(PsGetLayerID(LayerTarget::byIndex(-1), out), noErr);
    EXPECT_EQ(out, inner);
    EXPECT_EQ(PsGetLayerID(LayerTarget::byName("Plain"), out), noErr);
    EXPECT_EQ(out, plain);
}

TEST_F(LayerInfoReadersTest, ParentVisibilityAndOpacities)
{
    std::int32_t parent = 0;
    EXPECT_EQ(PsGetLayerParentID(LayerTarget::byIdentifier(inner), parent), noErr);
    EXPECT_EQ(parent, group);
    // The group lies at the top level, and a layer without a parent is answered with -1 and noErr
    // rather than with an error.
    EXPECT_EQ(PsGetLayerParentID(LayerTarget::byIdentifier(group), parent), noErr);
    EXPECT_EQ(parent, -1);
    bool visible = true;
    EXPECT_EQ(PsGetLayerVisibility(LayerTarget::byName("Dissolved"), visible), noErr);
    EXPECT_FALSE(visible);

    struct Case
    {
        std::int32_t layer;
        double opacity;
        double fill;
    };
    for (const Case c : {Case{plain, 100.0, 100.0}, Case{inner, 128 / 2.55, 20.0}}) {
        // No expected percentage is negative, so an output the reader failed to write cannot match
        // by accident.
        double opacity = -1, fill = -1;
        EXPECT_EQ(PsGetLayerOpacity(LayerTarget::byIdentifier(c.layer), opacity), noErr);
        EXPECT_EQ(PsGetLayerFillOpacity(LayerTarget::byIdentifier(c.layer), fill), noErr);
        EXPECT_DOUBLE_EQ(opacity, c.opacity);
        EXPECT_DOUBLE_EQ(fill, c.fill);
    }
    double half = 0;
    EXPECT_EQ(PsGetLayerOpacity(LayerTarget::byIndex(-1), half), noErr);
    EXPECT_NEAR(half, 50.2, 0.01);
}

TEST_F(LayerInfoReadersTest, BlendModesUseThePassThroughNumbering)
{
    struct Case
    {
        const char* name;
        std::int32_t mode;
    };
    // A new group reads as 0, which moves an ordinary layer to 1 and the 'Dslv' layer from SetUp
    // to 2.
    for (const Case c : {Case{"Group", 0}, Case{"Plain", 1}, Case{"Dissolved", 2}}) {
        // Starts at -9 because -1 is a real answer: it stands for a mode the reader does not know.
        std::int32_t mode = -9;
        EXPECT_EQ(PsGetLayerBlendMode(LayerTarget::byName(c.name), mode), noErr) << c.name;
        EXPECT_EQ(mode, c.mode) << c.name;
    }
    // An unknown mode is a successful read that yields -1, so callers have to check the value as
    // well as the code.
    doc().layerById(plain)->blendMode = HostId::fourCC(fourCharCode("Xxxx"));
    std::int32_t mode = 0;
    EXPECT_EQ(PsGetLayerBlendMode(LayerTarget::byIdentifier(plain), mode), noErr);
    EXPECT_EQ(mode, -1);
    // A blend mode can also arrive as a string id instead of a four-character code, and has to be
    // mapped too.
    doc().layerById(plain)->blendMode = HostId::text("linearLight");
    EXPECT_EQ(PsGetLayerBlendMode(LayerTarget::byIdentifier(plain), mode), noErr);
    EXPECT_EQ(mode, 17);
}

TEST_F(LayerInfoReadersTest, ColorLabelsAndLocks)
{
    std::int32_t label = -1;
    EXPECT_EQ(PsGetLayerColorLabel(LayerTarget::byIdentifier(inner), label), noErr);
    EXPECT_EQ(label, 6);
    EXPECT_EQ(PsGetLayerColorLabel(LayerTarget::byIdentifier(plain), label), noErr);
    EXPECT_EQ(label, 0);

    // Taken in the order of the references below, these starting values are the opposite of what
    // is expected, so a flag the reader does not write fails its check.
    LayerLocks locks{true, true, false, true, false};
    // These are references into locks, not copies: they show what the reader wrote, and the
    // assignment further down resets the struct through them.
    bool &transparency = locks.transparency, &composite = locks.composite, &position = locks.position,
         &autonest = locks.artboardAutonest, &all = locks.all;
    EXPECT_EQ(PsGetLayerLocking(LayerTarget::byIndex(-1), locks), noErr);
    EXPECT_FALSE(transparency);
    EXPECT_FALSE(composite);
    EXPECT_TRUE(position);
    EXPECT_FALSE(autonest);
    EXPECT_TRUE(all);

    // A failing read ends the reader; what was read before stays.
    host->injectFault(HostFault::on(HostCall::DescriptorGetBoolean, OSErr(-60), 3));
    // The plain layer has no locks, so a flag that was read turns false and one that was not stays
    // true. The third read fails, hence two false flags, while position and all keep their preset.
    transparency = composite = position = autonest = all = true;
    EXPECT_EQ(
        PsGetLayerLocking(LayerTarget::byIdentifier(plain), locks),
        OSErr(-60));
    EXPECT_FALSE(transparency);
    EXPECT_FALSE(composite);
    EXPECT_TRUE(position);
    EXPECT_TRUE(all);
    expectNoLeaks();
}

TEST_F(LayerInfoReadersTest, AnUnknownKindIsAnErrorForEveryReader)
{
    std::int32_t i = 7;
    bool b = true;
    double d = 7.0;
    // Kind 3 lies outside the kinds 0, 1 and 2 that a target can have. The other fields are filled
    // in, so the kind alone causes the error.
    EXPECT_EQ(PsGetLayerIndex({3, 1, 1, ""}, i), kErrParm);
    EXPECT_EQ(PsGetLayerID({3, 1, 1, ""}, i), kErrParm);
    EXPECT_EQ(PsGetLayerParentID({3, 1, 1, ""}, i), kErrParm);
    EXPECT_EQ(PsGetLayerBlendMode({3, 1, 1, ""}, i), kErrParm);
    EXPECT_EQ(PsGetLayerColorLabel({3, 1, 1, ""}, i), kErrParm);
    EXPECT_EQ(PsGetLayerVisibility({3, 1, 1, ""}, b), kErrParm);
    // The opacity readers fail the same way rather than answer 0 % as if read.
    EXPECT_EQ(PsGetLayerOpacity({3, 1, 1, ""}, d), kErrParm);
    EXPECT_EQ(PsGetLayerFillOpacity({3, 1, 1, ""}, d), kErrParm);
    LayerLocks locks;
    EXPECT_EQ(PsGetLayerLocking({3, 1, 1, ""}, locks), kErrParm);
    EXPECT_EQ(i, 7);
    EXPECT_EQ(d, 7.0);
    // The kind is rejected before the host is asked for anything.
    EXPECT_EQ(host->callCount(HostCall::ControlGet), 0);
}

TEST_F(LayerInfoReadersTest, NamesThatMatchNoLayerAndFailedConversionsAreReturned)
{
    std::int32_t i = 7;
    EXPECT_EQ(PsGetLayerParentID(LayerTarget::byName("Missing"), i), kHostErrNoSuchElement);
    host->injectFault(HostFault::onStringId("parentLayerID", OSErr(-61)));
    EXPECT_EQ(PsGetLayerParentID(LayerTarget::byIdentifier(inner), i), OSErr(-61));
    EXPECT_EQ(i, 7);
    // The single get belongs to the missing name. The failed string conversion ended the second
    // call before it reached the host's get.
    EXPECT_EQ(host->callCount(HostCall::ControlGet), 1);
}

namespace {

// Layers whose answers hold nothing but their identifier.
class BareLayerResolver : public ElementResolver
{
public:
    // Accepts whatever reference it is given, so targets by index, identifier and name all resolve
    // and the readers get as far as looking for their key.
    OSErr resolve(MemHost&, const ReferenceElement&, const ResolvedElement*, ResolvedElement& out) override
    {
        out.elementClass = fourCharCode("Lyr ");
        return noErr;
    }
    OSErr properties(MemHost&, const ResolvedElement&, HostDescriptor& out) override
    {
        out.put(fourCharCode("LyrI"), HostValue::integer32(1));
        return noErr;
    }
};

} // namespace

// A reader that read nothing it exists to read does not report success: a
// key the host leaves out is an error by every kind, and nothing is written.
TEST_F(LayerInfoReadersTest, KeysTheHostLeavesOutAreAnErrorAndWriteNothing)
{
    // From here on layer references are answered by this resolver, which the host now owns, and
    // not from the fixture's document.
    host->registerResolver(fourCharCode("Lyr "), std::make_unique<BareLayerResolver>());
    for (std::int32_t kind : {0, 1, 2}) {
        SCOPED_TRACE(kind);
        // Both numbers and the name are filled in, so the same target is usable whichever kind is
        // being tried.
        const LayerTarget target{kind, 3, 3, "Plain"};
        std::int32_t index = 7, parent = 7, mode = 7, label = 7;
        bool visible = true, lock = true;
        double opacity = 7.0;
        // Kind 0 is the target by index, whose answer is computed from the argument and needs no
        // key from the host.
        if (kind != 0) {
            EXPECT_EQ(PsGetLayerIndex(target, index), kErrParm);
        }
        EXPECT_EQ(PsGetLayerParentID(target, parent), kErrParm);
        EXPECT_EQ(PsGetLayerBlendMode(target, mode), kErrParm);
        EXPECT_EQ(PsGetLayerColorLabel(target, label), kErrParm);
        EXPECT_EQ(PsGetLayerVisibility(target, visible), kErrParm);
        LayerLocks locks{lock, lock, lock, lock, lock};
        EXPECT_EQ(PsGetLayerLocking(target, locks), kErrParm);
        // Folds the five flags into one: lock stays true only if the failed read left all of them
        // untouched.
        lock = locks.transparency && locks.composite && locks.position && locks.artboardAutonest && locks.all;
        EXPECT_EQ(PsGetLayerOpacity(target, opacity), kErrParm);
        EXPECT_EQ(index, 7);
        EXPECT_EQ(parent, 7);
        EXPECT_EQ(mode, 7);
        EXPECT_EQ(label, 7);
        EXPECT_TRUE(visible);
        EXPECT_TRUE(lock);
        EXPECT_EQ(opacity, 7.0);
    }
    expectNoLeaks();
}

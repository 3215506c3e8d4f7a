// The one put of a target into a reference: by index, by identifier, by name,
// or the current element when the kind's number is negative or the kind is
// unknown.
#include "photoshop/core/LayerTarget.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "platform/memhost/HostDescriptorText.h"
#include "tests/photoshop/core/HostTestSupport.h"

// Puts each row's target into a fresh reference and compares the text of what the host then holds;
// no event is played.
TEST_F(HostTest, PutLayerTargetFollowsTheElementReferenceRule)
{
    struct Case
    {
        const char* name;
        LayerTarget target;
        DescriptorClassID type;
        const char* reference;
    };
    // The braced rows give kind, index, identifier and name in that order. Kind 1 with identifier
    // -1 must give the current document although index 4 and name "x" are filled in, and kind 3
    // falls back to the current layer. Zero still counts as a position, so the fallback begins
    // below it.
    const Case cases[] = {
        {"by index", LayerTarget::byIndex(3), kClassLayer, "'Lyr ' index 3"},
        {"index 0 is the background, not the current layer", LayerTarget::byIndex(0), kClassLayer,
         "'Lyr ' index 0"},
        {"negative index", LayerTarget::byIndex(-2), kClassLayer, "'Lyr ' enumerated 'Ordn' 'Trgt'"},
        {"by identifier", LayerTarget::byIdentifier(12), kClassLayer, "'Lyr ' identifier 12"},
        {"negative identifier", LayerTarget::byIdentifier(-1), kClassLayer,
         "'Lyr ' enumerated 'Ordn' 'Trgt'"},
        {"by name, empty too", LayerTarget::byName(""), kClassLayer, "'Lyr ' name \"\""},
        {"by name", LayerTarget::byName("Ünder"), kClassDocument, "'Dcmn' name \"Ünder\""},
        {"the current layer", LayerTarget::current(), kClassLayer, "'Lyr ' enumerated 'Ordn' 'Trgt'"},
        {"an unknown kind", {3, 4, 5, "x"}, kClassLayer, "'Lyr ' enumerated 'Ordn' 'Trgt'"},
        {"the kind decides, not the fields set",
         {1, 4, -1, "x"},
         kClassDocument,
         "'Dcmn' enumerated 'Ordn' 'Trgt'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Auto_PIActionReference reference;
        ASSERT_EQ(PutLayerTarget(reference, c.target, c.type), noErr);
        // The whole text is compared, so anything printed besides the one expected element fails
        // the row too.
        EXPECT_EQ(valueText(HostValue::referenceValue(*host->referenceOf(reference.get())), host.get()),
                  std::string("obj \n  ") + c.reference + "\n");
    }
    expectNoLeaks();
}

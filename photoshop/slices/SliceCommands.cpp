/*
 * Builds action descriptors for slice work in the image editor (make, set, select, divide, move,
 * align, delete and so on) and plays them silently, except that a divide can ask for the host's
 * dialog. A command names its target first, under kKeyNull: the slice class, the selected slices
 * or all slices, and then adds its arguments. Commands on the selection mostly go through
 * playOnSelected and so depend on an earlier select having chosen the slices. Three option tables
 * declare the inputs for setting info, selecting and dividing; an entry's descriptor key, where it
 * has one, lets the matching command write that value straight from the table.
 */
#include "photoshop/slices/SliceCommands.h"

#include <limits>

#include "base/catalogue/InputDeclaration.h"
#include "base/values/Color.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/LayerArrangement.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "platform/photoshop/PITypes.h"

namespace {

// The slice type of a layer-based slice is the layer class's code.
constexpr DescriptorEnumID kLayerSliceType = kClassLayer;

// Names whichever slices are selected when the host plays the command, not a fixed slice, so the
// same descriptor acts on different slices as the selection changes.
OSErr putSelectedSlices(Auto_PIActionReference& r)
{
    return r.putEnumerated(kIdSlice, kEnumTypeOrdinal, kEnumTarget);
}

// Names the class and no particular slice. It suits commands that create a slice or find one by a
// point, where no existing slice can be named yet.
OSErr putSliceClass(Auto_PIActionReference& r)
{
    return r.putClassByStringID(kIdSlice);
}

// Writes the edges in pixels as a rectangle object under kKeyAt, into the slice object being
// built. Both making a slice and changing its bounds use it, so a change here affects both. The
// edges go out as given: nothing here orders them or rejects an empty rectangle.
void putRectangle(DescriptorWriter& w, std::int32_t top, std::int32_t left, std::int32_t bottom,
                  std::int32_t right)
{
    w.putObject(kKeyAt, kClassRectangle, [&](DescriptorWriter& r) {
        r.putUnitFloat(kKeyTop, kUnitPixels, top);
        r.putUnitFloat(kKeyLeft, kUnitPixels, left);
        r.putUnitFloat(kKeyBottom, kUnitPixels, bottom);
        r.putUnitFloat(kKeyRight, kUnitPixels, right);
    });
}

// A command on the selected slices whose descriptor holds nothing more.
OSErr playOnSelected(DescriptorKey event, NodeInterface* node,
                     const std::function<void(DescriptorWriter&)>& rest = {})
{
    return PlayWritten<BuilderGuard::Whole>(event, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, putSelectedSlices);
        // An empty std::function throws when called, so commands that pass nothing, such as delete
        // and combine, rely on this test.
        if (rest)
            rest(w);
    });
}

// Options 0 to 5 are left, horizontal centers, right, top, vertical centers, bottom; anything else
// falls back to left instead of failing. The numbering differs from distributionOf: option 3 is
// top here but left there.
DescriptorEnumID alignmentOf(std::int32_t option)
{
    const DescriptorEnumID values[] = {kEnumAlignLeft, kEnumAlignHorizontalCenters, kEnumAlignRight,
                                       kEnumAlignTop,  kEnumAlignVerticalCenters,   kEnumAlignBottom};
    return option >= 0 && option < 6 ? values[option] : kEnumAlignLeft;
}

// Starts with the vertical positions, unlike alignmentOf, and adds two even spacings: 6 vertically
// and 7 horizontally. A value outside 0 to 7 becomes top.
DescriptorEnumID distributionOf(std::int32_t option)
{
    const DescriptorEnumID values[] = {kEnumAlignTop,
                                       kEnumAlignVerticalCenters,
                                       kEnumAlignBottom,
                                       kEnumAlignLeft,
                                       kEnumAlignHorizontalCenters,
                                       kEnumAlignRight,
                                       kEnumDistributeVertically,
                                       kEnumDistributeHorizontally};
    return option >= 0 && option < 8 ? values[option] : kEnumAlignTop;
}

// Mode 1 divides by count and mode 2 by size. 0, or a value outside the list, leaves that
// direction undivided.
bool dividesBy(std::int32_t mode)
{
    return mode == 1 || mode == 2;
}

} // namespace

// The edges come as top, left, bottom, right, while PsSetSliceBounds takes left, top, right,
// bottom. All are plain integers, so the compiler won't notice a mix-up. The slice is made with
// the user type.
OSErr PsMakeSlice(std::int32_t top, std::int32_t left, std::int32_t bottom, std::int32_t right,
                  NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventMake, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, putSliceClass);
        w.putObject(kKeyUsing, kIdSlice, [&](DescriptorWriter& slice) {
            slice.putEnumerated(kKeyType, kIdSliceType, kIdUser);
            putRectangle(slice, top, left, bottom, right);
        });
    });
}

OSErr PsMakeLayerBasedSlice(const LayerTarget& layer, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventMake, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, putSliceClass);
        w.putObject(kKeyUsing, kIdSlice, [&](DescriptorWriter& slice) {
            slice.putEnumerated(kKeyType, kIdSliceType, kLayerSliceType);
            // The layer reference takes the place of a rectangle, so no bounds are sent for this
            // kind of slice.
            slice.putReference(kClassLayer, layer);
        });
    });
}

// Sends only the rectangle inside the slice object; type, name and the other settings are not part
// of the command.
OSErr PsSetSliceBounds(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                       NodeInterface* node)
{
    return playOnSelected(kEventSet, node, [&](DescriptorWriter& w) {
        w.putObject(kKeyTo, kIdSlice,
                    [&](DescriptorWriter& slice) { putRectangle(slice, top, left, bottom, right); });
    });
}

// The list positions are values PsSetSliceInfo tests by number: 1 is "Image", and backgrounds run
// from 0 "None" to 4 "Other", so reordering a list changes what is sent. Entries with a descriptor
// key are written by putFields; the slice type, background type and color have none because that
// function translates them by hand.
const OptionTable& SliceInfoOptions::table()
{
    static const OptionTable fields = {
        {listInput(SliceType, "Slice Type:", "slice_type").options({"No Image", "Image"})},
        {stringInput(CellText, "Text Displayed in Cell:", "text_cell"), kIdHtmlText},
        {stringInput(Name, "Name:", "text_name"), kKeyName},
        {stringInput(Url, "URL:", "text_url"), kKeyUrl},
        {stringInput(TargetFrame, "Target:", "text_target"), kKeyTargetFrame},
        {stringInput(Message, "Message Text:", "text_message"), kKeyMessage},
        {stringInput(AltTag, "Alt Tag:", "text_alt"), kIdAltTag},
        {listInput(BackgroundType, "Slice Background Type:", "back_type")
             .options({"None", "Matte", "White", "Black", "Other"})
             .separatorsAt({1, 3, 6})},
        {colorInput(BackgroundColor, "Background Color:", "back_color").byDefault(Color(0, 0, 0))},
    };
    return fields;
}

OSErr PsSetSliceInfo(const OptionValues& values, NodeInterface* node)
{
    using F = SliceInfoOptions;
    const std::int32_t backgroundType = values.integer(F::BackgroundType);
    return playOnSelected(kEventSet, node, [&](DescriptorWriter& w) {
        w.putObject(kKeyTo, kIdSlice, [&](DescriptorWriter& slice) {
            // Only 1 means an image slice; any other value is sent as no image.
            slice.putEnumerated(kIdSliceImageType, kIdSliceImageType,
                                values.integer(F::SliceType) == 1 ? DescriptorKey(kEnumImage)
                                                                  : DescriptorKey(kIdNoImage));
            // These texts are handed over whatever the slice type is, so the cell text goes along
            // with an image slice and the URL with a no-image one.
            values.putFields(slice, {F::CellText, F::Name, F::Url, F::TargetFrame, F::Message, F::AltTag});
            // Stays in force for type 0 and for numbers outside the list, in which case no
            // background color is written either.
            DescriptorKey background = kEnumNone;
            switch (backgroundType) {
            case 1:
                background = kIdMatte;
                break;
            // White, black and other share one host type, kEnumOtherColor, and differ only in the
            // color sent with it. Type 3, for example, sends 0, 0, 0 and ignores the color input,
            // which counts only for type 4.
            case 2:
            case 3:
            case 4: {
                const Color white(255, 255, 255);
                const Color black(0, 0, 0);
                const Color& color = values.color(F::BackgroundColor);
                // Rebuilt from red, green and blue alone, so nothing else the chosen Color may
                // carry reaches the descriptor.
                const Color sent(color.red(), color.green(), color.blue());
                slice.putRgbColor(kIdSliceBackgroundColor, backgroundType == 2   ? white
                                                           : backgroundType == 3 ? black
                                                                                 : sent);
                background = kEnumOtherColor;
                break;
            }
            default:
                break;
            }
            slice.putEnumerated(kIdSliceBackgroundType, kIdSliceBackgroundType, background);
        });
    });
}

// Both coordinates start at 0 and have no practical upper limit, because the largest double is the
// top of the range.
const OptionTable& SelectSliceOptions::table()
{
    const auto coordinate = [](int field, const char* caption, const char* key, const char* tooltip) {
        return decimalInput(field, caption, key)
            .byDefault(0.0)
            .range(0.0, std::numeric_limits<double>::max())
            .step(1.0)
            .units(" px")
            .tooltip(tooltip);
    };
    static const OptionTable fields = {
        {coordinate(X, "X:", "x", "X coordinate of canvas to select slice.")},
        {coordinate(Y, "Y:", "y", "Y coordinate of canvas to select slice.")},
        {booleanInput(AddToSelection, "Add to selection:", "add_to_sel")
             .tooltip("If this checkbox is checked, the selected slices won't be deselected when "
                      "you select a new slice.")},
    };
    return fields;
}

// The slice is found by position: the target names just the class, and the point under kKeyAt, in
// pixels, tells the host where to look. X is the horizontal and Y the vertical part. The table's
// lower limit of 0 is not checked again here.
OSErr PsSelectSlice(const OptionValues& values, NodeInterface* node)
{
    const double x = values.decimal(SelectSliceOptions::X);
    const double y = values.decimal(SelectSliceOptions::Y);
    const bool addToSelection = values.boolean(SelectSliceOptions::AddToSelection);
    return PlayWritten<BuilderGuard::Whole>(kEventSelect, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, putSliceClass);
        w.putObject(kKeyAt, kClassPoint, [&](DescriptorWriter& point) {
            point.putUnitFloat(kKeyHorizontal, kUnitPixels, x);
            point.putUnitFloat(kKeyVertical, kUnitPixels, y);
        });
        // Written even when false, so the descriptor states outright whether the current selection
        // is kept.
        w.putBoolean(kIdAddToSelection, addToSelection);
    });
}

OSErr PsDeleteSlice(NodeInterface* node)
{
    return playOnSelected(kEventDelete, node);
}

// Targets all slices by ordinal instead of the selected ones, so the current selection plays no
// part; this is why it doesn't go through playOnSelected.
OSErr PsDeleteAllSlices(NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventDelete, kDialogSilent, node, [](DescriptorWriter& w) {
        w.putReference(kKeyNull, [](Auto_PIActionReference& r) {
            return r.putEnumerated(kIdSlice, kEnumTypeOrdinal, kEnumAll);
        });
    });
}

OSErr PsMoveSlice(std::int32_t order, NodeInterface* node)
{
    return playOnSelected(kEventMove, node, [&](DescriptorWriter& w) {
        // The destination is itself a slice reference, with an ordinal saying where in the stack
        // to go. stackingOrdinalOf translates the order number, so slices share that numbering
        // with the layer arrangement code.
        w.putReference(kKeyTo, [&](Auto_PIActionReference& r) {
            return r.putEnumerated(kIdSlice, kEnumTypeOrdinal, stackingOrdinalOf(order));
        });
    });
}

// Counts run from 1 to 100 and sizes from 1 to 4000, both starting at 1. Dividing horizontally
// uses the "down" keys, since its pieces lie one below another, and dividing vertically the
// "across" keys. The two type lists carry no key: they only decide which number PsDivideSlice
// writes.
const OptionTable& DivideSliceOptions::table()
{
    const auto divideType = [](int field, const char* caption, const char* key) {
        return listInput(field, caption, key).options({"None", "Slices count", "Slice size"});
    };
    const auto number = [](int field, const char* caption, const char* key, std::int32_t highest) {
        return integerInput(field, caption, key).byDefault(1).range(1, highest).step(1);
    };
    static const OptionTable fields = {
        {divideType(HorizontalType, "Divide Horizontally:", "h_div_type")},
        {number(HorizontalCount, "Horizontal Count:", "h_count", 100), kIdSlicesDown},
        {number(HorizontalSize, "Horizontal Size:", "h_size", 4000), kIdPixelsDown},
        {divideType(VerticalType, "Divide Vertically:", "v_div_type")},
        {number(VerticalCount, "Vertical Count:", "v_count", 100), kIdSlicesAcross},
        {number(VerticalSize, "Vertical Size:", "v_size", 4000), kIdPixelsAcross},
    };
    return fields;
}

OSErr PsDivideSlice(std::int32_t showDialog, const OptionValues& values, NodeInterface* node)
{
    using F = DivideSliceOptions;
    const std::int32_t horizontal = values.integer(F::HorizontalType);
    const std::int32_t vertical = values.integer(F::VerticalType);
    // With neither direction divided there is nothing to ask of the host, so the call succeeds
    // without playing anything, and no dialog appears even if one was requested. The node is told
    // here because PlayWritten, which is otherwise given it, is not reached.
    if (!dividesBy(horizontal) && !dividesBy(vertical)) {
        ReportToNode(node, noErr);
        return noErr;
    }
    // The count or the size of one direction, as its type says.
    const auto putDirection = [&](DescriptorWriter& w, std::int32_t type, int count, int size) {
        // At most one number is written per direction. With horizontal type 1, count 3 and
        // vertical type 0, the descriptor gets kIdSlicesDown = 3 and nothing for the size or the
        // vertical direction.
        if (type == 1)
            values.putField(w, count);
        else if (type == 2)
            values.putField(w, size);
    };
    return PlayWritten<BuilderGuard::Whole>(kIdDivide, showDialog != 0 ? kDialogDisplay : kDialogSilent, node,
                                            [&](DescriptorWriter& w) {
                                                w.putReference(kKeyNull, putSelectedSlices);
                                                putDirection(w, horizontal, F::HorizontalCount, F::HorizontalSize);
                                                putDirection(w, vertical, F::VerticalCount, F::VerticalSize);
                                            });
}

// Turns the selected slices into user slices by setting their type to the same value PsMakeSlice
// gives new ones. No bounds are sent with it.
OSErr PsPromoteSlice(NodeInterface* node)
{
    return playOnSelected(kEventSet, node, [](DescriptorWriter& w) {
        w.putObject(kKeyTo, kIdSlice,
                    [](DescriptorWriter& slice) { slice.putEnumerated(kKeyType, kIdSliceType, kIdUser); });
    });
}

OSErr PsAlignSlices(std::int32_t option, NodeInterface* node)
{
    return playOnSelected(kEventAlign, node, [&](DescriptorWriter& w) {
        w.putEnumerated(kKeyUsing, kEnumTypeAlignment, alignmentOf(option));
    });
}

// Uses the same key and enumeration type as PsAlignSlices; the event and the option numbering are
// what tell the two apart.
OSErr PsDistributeSlices(std::int32_t option, NodeInterface* node)
{
    return playOnSelected(kEventDistribute, node, [&](DescriptorWriter& w) {
        w.putEnumerated(kKeyUsing, kEnumTypeAlignment, distributionOf(option));
    });
}

OSErr PsCombineSlices(NodeInterface* node)
{
    return playOnSelected(kIdCombine, node);
}

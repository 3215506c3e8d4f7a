/*
 * Reads, creates and edits artboards through action descriptors, converting between the position
 * and size that callers use and the four edges that the descriptor stores. The read helpers work
 * from the outside in: a layer's artboard property first, then the rectangle or colour object
 * inside it. The getter uses them to fill its options, and the editor uses the rectangle part to
 * complete an edit that sets only some of the values. Both write commands share one rectangle
 * writer and build their descriptor in a callback given to PlayWritten. The background type shifts
 * by one on its way in and out.
 */
#include "photoshop/layers/Artboards.h"

#include <cmath>
#include <initializer_list>
#include <limits>

#include "base/catalogue/InputDeclaration.h"
#include "base/catalogue/Int32Arithmetic.h"
#include "photoshop/core/Auto_PIActionDescriptor.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorReader.h"
#include "photoshop/core/DescriptorReaders.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/DialogChoice.h"
#include "photoshop/core/FailureReason.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

using Artboard = ArtboardOptions;

// Holds edges, not sizes: width is right minus left and height is bottom minus top. All edges
// start at 0, so an unread rectangle is empty.
struct Rectangle
{
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

// The "artboardRect" of an artboard descriptor: its four edges as doubles.
OSErr readRectangle(PIActionDescriptor artboard, Rectangle& out)
{
    // The steps below take rectKey by reference, so resolving it has to come first in the chain;
    // the lookup then sees the resolved key instead of 0.
    DescriptorKeyID rectKey = 0;
    Auto_PIActionDescriptor rect(false);
    std::uint32_t rectClass = 0;
    // The edges go into a local first, so a missing edge halfway through leaves the caller's
    // rectangle as it was.
    Rectangle read;
    // The reader is made on a descriptor that has no handle yet. The step below fills the handle,
    // and the four edge reads depend on it.
    DescriptorReader reader(rect);
    reader.resolve(kIdArtboardRect, rectKey)
        .step([&] { return GetDescriptorValue(artboard, rectKey, &rect.handle, &rectClass); })
        .getFloat(kKeyTop, read.top)
        .getFloat(kKeyLeft, read.left)
        .getFloat(kKeyBottom, read.bottom)
        .getFloat(kKeyRight, read.right);
    if (reader.ok())
        out = read;
    return reader.status();
}

// The "artboard" property of the layer target names.
OSErr readArtboard(const LayerTarget& target, Auto_PIActionDescriptor& artboard)
{
    // Receives the class that the call hands back; the result does not depend on it.
    std::uint32_t artboardClass = 0;
    // The property is named by a string ID, which has to be turned into a runtime key before the
    // layer can be asked for it.
    return DescriptorKey(kIdArtboard).with([&](DescriptorKeyID artboardKey) {
        return GetElementProperty(target, kClassLayer, artboardKey, &artboard.handle, &artboardClass);
    });
}

// A colour component as it was written: a double or an integer.
OSErr readComponent(PIActionDescriptor colour, DescriptorKeyID key, std::int32_t& out)
{
    DescriptorTypeID type = 0;
    double value = 0.0;
    DescriptorReader reader(colour);
    // The stored type is asked for first because an integer and a double need different getters. A
    // missing key fails here and out keeps its value.
    if (!reader.step([&] { return GetActionDescriptorSuite()->GetType(colour, key, &type); }).ok())
        return reader.status();
    if (type == kTypeInteger)
        return reader.getInteger(key, out).status();
    // A type that is neither integer nor double becomes kErrBWer before the double is read.
    // Rounding goes to the nearest integer, with halves away from zero: 127.5 gives 128 and 127.4
    // gives 127.
    if (reader.step([&] { return type != kTypeFloat ? kErrBWer : noErr; }).getFloat(key, value).ok())
        out = static_cast<std::int32_t>(std::lround(value));
    return reader.status();
}

// Fills out in the order of keys, so out needs room for as many values as there are keys.
OSErr readComponents(PIActionDescriptor colour, std::initializer_list<DescriptorKeyID> keys, std::int32_t* out)
{
    DescriptorReader reader(colour);
    // The pointer advances inside the step, together with the read, so a component lands in the
    // slot that matches its key's position.
    for (DescriptorKeyID key : keys)
        reader.step([&] { return readComponent(colour, key, *out++); });
    return reader.status();
}

// The artboard's 'Clr ': RGB or CMYK; another class leaves color unchanged.
OSErr readColor(PIActionDescriptor artboard, Color& color)
{
    Auto_PIActionDescriptor colour(false);
    std::uint32_t colourClass = 0;
    // Four slots serve both colour classes: CMYK fills all of them, RGB the first three.
    std::int32_t c[4] = {};
    DescriptorReader reader(colour);
    reader.step([&] { return GetDescriptorValue(artboard, kKeyColor, &colour.handle, &colourClass); });
    // The class returned with the object selects the keys to read. If the object could not be
    // read, the class is still 0, neither branch runs and the read's error is returned.
    if (colourClass == kClassCmykColor) {
        if (reader
                .step([&] {
                    return readComponents(colour.get(), {kKeyCyan, kKeyMagenta, kKeyYellow, kKeyBlack}, c);
                })
                .ok())
            color = Color(CmykColor{c[0], c[1], c[2], c[3], 255});
    } else if (colourClass == kClassRgbColor) {
        // The colour is assigned only after every component was read, so a failure never leaves a
        // mixture of old and new components.
        if (reader.step([&] { return readComponents(colour.get(), {kKeyRed, kKeyGreen, kKeyBlue}, c); }).ok())
            color = Color(c[0], c[1], c[2]);
    }
    return reader.status();
}

// Shared by the make and edit commands, so both write the same four keys and the same class. It
// takes finished edges; callers add the size to the position beforehand.
void putRectangle(DescriptorWriter& w, const Rectangle& r)
{
    w.putObject(kIdArtboardRect, kIdClassFloatRect, [&](DescriptorWriter& rect) {
        rect.putFloat(kKeyLeft, r.left).putFloat(kKeyTop, r.top).putFloat(kKeyRight, r.right).putFloat(kKeyBottom, r.bottom);
    });
}

} // namespace

const OptionTable& NewArtboardOptions::table()
{
    // lowest() is the most negative double, whereas min() would be the smallest positive one and
    // would rule out negative positions.
    constexpr double kLowest = std::numeric_limits<double>::lowest();
    constexpr double kHighest = std::numeric_limits<double>::max();
    // The default size 0 lies below the minimum 1, as saved actions expect.
    static const OptionTable fields = {
        {stringInput(Name, "Name:", "name")},
        {decimalInput(Left, "X:", "x").range(kLowest, kHighest).step(0.01)},
        {decimalInput(Top, "Y:", "y").range(kLowest, kHighest).step(0.01)},
        {decimalInput(Width, "Width:", "width").byDefault(0.0).range(1.0, kHighest).step(0.01)},
        {decimalInput(Height, "Height:", "height").byDefault(0.0).range(1.0, kHighest).step(0.01)},
        {booleanInput(FromLayers, "Artboard from Layers:", "from_layers")},
    };
    return fields;
}

OSErr PsMakeArtboard(bool dialog, const OptionValues& values, NodeInterface* node)
{
    using F = NewArtboardOptions;
    const std::string& name = values.text(F::Name);
    // The inputs give a position and a size, the descriptor wants edges: left 100 with width 300
    // is sent as left 100 and right 400.
    const double left = values.decimal(F::Left);
    const double top = values.decimal(F::Top);
    const double width = values.decimal(F::Width);
    const double height = values.decimal(F::Height);
    const bool fromLayers = values.boolean(F::FromLayers);
    return PlayWritten<BuilderGuard::Whole>(kEventMake, dialogOptionOf(dialog), node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, [](Auto_PIActionReference& r) { return r.putClassByStringID(kIdArtboardSection); });
        if (fromLayers)
            w.putReference(kKeyFrom, LayerTarget::current());
        w.putObject(kKeyUsing, kIdArtboardSection, [&](DescriptorWriter& artboard) { artboard.putString(kKeyName, name); });
        // The rectangle stands beside 'Usng', not inside it.
        putRectangle(w, {left, top, left + width, top + height});
    });
}

const OptionTable& ArtboardOptions::table()
{
    constexpr double kLowest = std::numeric_limits<double>::lowest();
    constexpr double kHighest = std::numeric_limits<double>::max();
    static const OptionTable fields = {
        {decimalInput(X, "X:", "x").range(kLowest, kHighest).step(1.0)},
        {decimalInput(Y, "Y:", "y").range(kLowest, kHighest).step(1.0)},
        // The defaults 0 lie below the minimum 1, as saved actions expect.
        {decimalInput(Width, "Width:", "width").byDefault(0.0).range(1.0, kHighest).step(1.0)},
        {decimalInput(Height, "Height:", "height").byDefault(0.0).range(1.0, kHighest).step(1.0)},
        OptionField(listInput(BackgroundType, "Color:", "color_type")
                        .options({"White", "Black", "Transparent", "Other"}))
            .output("color_type", "Color Type"),
        OptionField(colorInput(CustomColor, "Custom Color:", "custom_color").byDefault(Color(255, 255, 255)),
                    DescriptorTypeID(0), Color())
            .output("color"),
    };
    return fields;
}

OSErr PsEditArtboard(const ArtboardOptions& edit, NodeInterface* node)
{
    // Counts on X, Y, Width and Height being four consecutive fields starting at X. Another field
    // placed between them would break this test.
    const bool anyEdge = edit.anySet(Artboard::X, 4);
    // This return comes before PlayWritten, so the refusal has to be reported here; otherwise the
    // node would hear nothing.
    if (!anyEdge && !edit.isSet(Artboard::BackgroundType) && !edit.isSet(Artboard::CustomColor)) {
        ReportToNode(node, kErrParm, "no artboard option is ticked to set");
        return kErrParm;
    }
    return PlayWritten<BuilderGuard::Whole>(kIdEditArtboardEvent, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, LayerTarget::current());
        w.putObject(kIdArtboard, kIdArtboard, [&](DescriptorWriter& artboard) {
            if (anyEdge) {
                Rectangle current;
                // The current rectangle is needed only for values that are not set. With all four
                // set the read is skipped and the zeros in current are never used.
                if (!(edit.isSet(Artboard::X) && edit.isSet(Artboard::Y) && edit.isSet(Artboard::Width) &&
                      edit.isSet(Artboard::Height)))
                    artboard.step([&] {
                        // The read runs as a step of the writer, so its failure counts as a failed
                        // write and the event is not played with made-up edges.
                        Auto_PIActionDescriptor read(false);
                        return DescriptorReader(read)
                            .step([&] { return readArtboard(LayerTarget::current(), read); })
                            .step([&] { return readRectangle(read.get(), current); })
                            .status();
                    });
                Rectangle r;
                const auto setOr = [&](int field, double kept) {
                    return edit.isSet(field) ? edit.decimal(field) : kept;
                };
                // Position comes before size because right and bottom are built on the new left
                // and top. With current edges 100 and 400 and only X set to 50, left becomes 50,
                // the kept width is 300 and right becomes 350.
                r.left = setOr(Artboard::X, current.left);
                r.top = setOr(Artboard::Y, current.top);
                r.right = r.left + setOr(Artboard::Width, current.right - current.left);
                r.bottom = r.top + setOr(Artboard::Height, current.bottom - current.top);
                putRectangle(artboard, r);
            }
            if (edit.isSet(Artboard::CustomColor))
                artboard.putRgbColor(kKeyColor, edit.color(Artboard::CustomColor));
            // The list index counts from 0 and the stored type from 1, so Transparent, index 2, is
            // written as 3.
            if (edit.isSet(Artboard::BackgroundType))
                artboard.putInteger(kIdArtboardBackgroundType,
                                    int32::addHeld(edit.integer(Artboard::BackgroundType), 1));
        });
    });
}

OSErr PsGetArtboardOptions(const LayerTarget& target, ArtboardOptions& options)
{
    Auto_PIActionDescriptor artboard(false);
    Rectangle r;
    std::int32_t type = 0;
    DescriptorReader reader(artboard);
    reader.step([&] { return readArtboard(target, artboard); }).step([&] {
        return readRectangle(artboard.get(), r);
    });
    // Nothing has been stored in options up to here, so a failed property or rectangle read leaves
    // them untouched.
    if (!reader.ok())
        return reader.status();
    options.decimal(Artboard::X) = r.left;
    options.decimal(Artboard::Y) = r.top;
    options.decimal(Artboard::Width) = r.right - r.left;
    options.decimal(Artboard::Height) = r.bottom - r.top;
    if (!reader.getInteger(kIdArtboardBackgroundType, type).ok())
        return reader.status();
    // Undoes the shift made when editing: a stored 1 becomes index 0, White.
    options.integer(Artboard::BackgroundType) = type - 1;
    // The colour is read straight into the option, so an unhandled colour class leaves there
    // whatever the caller had.
    return readColor(artboard.get(), options.color(Artboard::CustomColor));
}

#include "photoshop/layers/Artboards.h"

#include <cmath>
#include <initializer_list>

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
    DescriptorKeyID rectKey = 0;
    Auto_PIActionDescriptor rect(false);
    std::uint32_t rectClass = 0;
    Rectangle read;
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
    std::uint32_t artboardClass = 0;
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
    if (!reader.step([&] { return GetActionDescriptorSuite()->GetType(colour, key, &type); }).ok())
        return reader.status();
    if (type == kTypeInteger)
        return reader.getInteger(key, out).status();
    if (reader.step([&] { return type != kTypeFloat ? kErrBWer : noErr; }).getFloat(key, value).ok())
        out = static_cast<std::int32_t>(std::lround(value));
    return reader.status();
}

OSErr readComponents(PIActionDescriptor colour, std::initializer_list<DescriptorKeyID> keys, std::int32_t* out)
{
    DescriptorReader reader(colour);
    for (DescriptorKeyID key : keys)
        reader.step([&] { return readComponent(colour, key, *out++); });
    return reader.status();
}

// The artboard's 'Clr ': RGB or CMYK; another class leaves color unchanged.
OSErr readColor(PIActionDescriptor artboard, Color& color)
{
    Auto_PIActionDescriptor colour(false);
    std::uint32_t colourClass = 0;
    std::int32_t c[4] = {};
    DescriptorReader reader(colour);
    reader.step([&] { return GetDescriptorValue(artboard, kKeyColor, &colour.handle, &colourClass); });
    if (colourClass == kClassCmykColor) {
        if (reader
                .step([&] {
                    return readComponents(colour.get(), {kKeyCyan, kKeyMagenta, kKeyYellow, kKeyBlack}, c);
                })
                .ok())
            color = Color(CmykColor{c[0], c[1], c[2], c[3], 255});
    } else if (colourClass == kClassRgbColor) {
        if (reader.step([&] { return readComponents(colour.get(), {kKeyRed, kKeyGreen, kKeyBlue}, c); }).ok())
            color = Color(c[0], c[1], c[2]);
    }
    return reader.status();
}

void putRectangle(DescriptorWriter& w, const Rectangle& r)
{
    w.putObject(kIdArtboardRect, kIdClassFloatRect, [&](DescriptorWriter& rect) {
        rect.putFloat(kKeyLeft, r.left).putFloat(kKeyTop, r.top).putFloat(kKeyRight, r.right).putFloat(kKeyBottom, r.bottom);
    });
}

} // namespace

OSErr PsMakeArtboard(bool dialog, const std::string& name, double left, double top, double width, double height,
                     bool fromLayers, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventMake, dialogOptionOf(dialog), node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, [](Auto_PIActionReference& r) { return r.putClassByStringID(kIdArtboardSection); });
        if (fromLayers)
            w.putReference(kKeyFrom, LayerTarget::current());
        w.putObject(kKeyUsing, kIdArtboardSection, [&](DescriptorWriter& artboard) { artboard.putString(kKeyName, name); });
        // The rectangle stands beside 'Usng', not inside it.
        putRectangle(w, {left, top, left + width, top + height});
    });
}

OSErr PsEditArtboard(const ArtboardEdit& edit, NodeInterface* node)
{
    const bool anyEdge = edit.setLeft || edit.setTop || edit.setWidth || edit.setHeight;
    if (!anyEdge && !edit.setBackgroundType && !edit.setColor) {
        ReportToNode(node, kErrParm, "no artboard option is ticked to set");
        return kErrParm;
    }
    return PlayWritten<BuilderGuard::Whole>(kIdEditArtboardEvent, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, LayerTarget::current());
        w.putObject(kIdArtboard, kIdArtboard, [&](DescriptorWriter& artboard) {
            if (anyEdge) {
                Rectangle current;
                if (!(edit.setLeft && edit.setTop && edit.setWidth && edit.setHeight))
                    artboard.step([&] {
                        Auto_PIActionDescriptor read(false);
                        return DescriptorReader(read)
                            .step([&] { return readArtboard(LayerTarget::current(), read); })
                            .step([&] { return readRectangle(read.get(), current); })
                            .status();
                    });
                Rectangle r;
                r.left = edit.setLeft ? edit.left : current.left;
                r.top = edit.setTop ? edit.top : current.top;
                r.right = r.left + (edit.setWidth ? edit.width : current.right - current.left);
                r.bottom = r.top + (edit.setHeight ? edit.height : current.bottom - current.top);
                putRectangle(artboard, r);
            }
            if (edit.setColor)
                artboard.putRgbColor(kKeyColor, edit.color);
            if (edit.setBackgroundType)
                artboard.putInteger(kIdArtboardBackgroundType, int32::addHeld(edit.backgroundType, 1));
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
    if (!reader.ok())
        return reader.status();
    options.left = r.left;
    options.top = r.top;
    options.width = r.right - r.left;
    options.height = r.bottom - r.top;
    if (!reader.getInteger(kIdArtboardBackgroundType, type).ok())
        return reader.status();
    options.backgroundType = type - 1;
    return readColor(artboard.get(), options.color);
}

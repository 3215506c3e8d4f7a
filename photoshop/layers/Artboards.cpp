#include "photoshop/layers/Artboards.h"

#include <cmath>
#include <initializer_list>

#include "base/catalogue/Int32Arithmetic.h"
#include "photoshop/core/Auto_PIActionDescriptor.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorReaders.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/DialogChoice.h"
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
    if (OSErr e = StringIDToTypeID(kIdArtboardRect, rectKey))
        return e;
    Auto_PIActionDescriptor rect(false);
    std::uint32_t rectClass = 0;
    if (OSErr e = GetDescriptorValue(artboard, rectKey, &rect.handle, &rectClass))
        return e;
    Rectangle read;
    const std::pair<DescriptorKeyID, double*> edges[] = {
        {kKeyTop, &read.top}, {kKeyLeft, &read.left}, {kKeyBottom, &read.bottom}, {kKeyRight, &read.right}};
    for (const auto& [key, value] : edges)
        if (OSErr e = GetActionDescriptorSuite()->GetFloat(rect.get(), key, value))
            return e;
    out = read;
    return noErr;
}

// The "artboard" property of the layer target names.
OSErr readArtboard(const LayerTarget& target, Auto_PIActionDescriptor& artboard)
{
    DescriptorKeyID artboardKey = 0;
    if (OSErr e = StringIDToTypeID(kIdArtboard, artboardKey))
        return e;
    std::uint32_t artboardClass = 0;
    return GetElementProperty(target, kClassLayer, artboardKey, &artboard.handle, &artboardClass);
}

// A colour component as it was written: a double or an integer.
OSErr readComponent(PIActionDescriptor colour, DescriptorKeyID key, std::int32_t& out)
{
    const ActionDescriptorSuite* suite = GetActionDescriptorSuite();
    DescriptorTypeID type = 0;
    if (OSErr e = suite->GetType(colour, key, &type))
        return e;
    if (type == kTypeInteger)
        return suite->GetInteger(colour, key, &out);
    if (type != kTypeFloat)
        return kErrBWer;
    double value = 0.0;
    if (OSErr e = suite->GetFloat(colour, key, &value))
        return e;
    out = static_cast<std::int32_t>(std::lround(value));
    return noErr;
}

OSErr readComponents(PIActionDescriptor colour, std::initializer_list<DescriptorKeyID> keys, std::int32_t* out)
{
    for (DescriptorKeyID key : keys)
        if (OSErr e = readComponent(colour, key, *out++))
            return e;
    return noErr;
}

// The artboard's 'Clr ': RGB or CMYK; another class leaves color unchanged.
OSErr readColor(PIActionDescriptor artboard, Color& color)
{
    Auto_PIActionDescriptor colour(false);
    std::uint32_t colourClass = 0;
    if (OSErr e = GetDescriptorValue(artboard, kKeyColor, &colour.handle, &colourClass))
        return e;
    if (colourClass == kClassCmykColor) {
        std::int32_t c[4] = {};
        if (OSErr e = readComponents(colour.get(), {kKeyCyan, kKeyMagenta, kKeyYellow, kKeyBlack}, c))
            return e;
        color = Color(CmykColor{c[0], c[1], c[2], c[3], 255});
    } else if (colourClass == kClassRgbColor) {
        std::int32_t c[3] = {};
        if (OSErr e = readComponents(colour.get(), {kKeyRed, kKeyGreen, kKeyBlue}, c))
            return e;
        color = Color(c[0], c[1], c[2]);
    }
    return noErr;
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
        ReportToNode(node, kErrParm);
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
                        if (OSErr e = readArtboard(LayerTarget::current(), read))
                            return e;
                        return readRectangle(read.get(), current);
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
    if (OSErr e = readArtboard(target, artboard))
        return e;
    Rectangle r;
    if (OSErr e = readRectangle(artboard.get(), r))
        return e;
    options.left = r.left;
    options.top = r.top;
    options.width = r.right - r.left;
    options.height = r.bottom - r.top;
    DescriptorKeyID typeKey = 0;
    if (OSErr e = StringIDToTypeID(kIdArtboardBackgroundType, typeKey))
        return e;
    std::int32_t type = 0;
    if (OSErr e = GetActionDescriptorSuite()->GetInteger(artboard.get(), typeKey, &type))
        return e;
    options.backgroundType = type - 1;
    return readColor(artboard.get(), options.color);
}

// The script events of the in-memory host (HostScripting.h): recorded,
// answered with the configured result, never run.
#include "platform/memhost/DocumentEventSupport.h"
#include "platform/memhost/HostBuiltIns.h"
#include "platform/memhost/MemHost.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// The path of the alias under key, if the command holds one.
bool scriptFilePath(const HostDescriptor* d, DescriptorKeyID key, std::u16string& path)
{
    const HostValue* v = d ? d->find(key) : nullptr;
    // Either type is accepted, as both keep their location in text. On failure path is left
    // untouched.
    if (!v || (v->type != kTypeAlias && v->type != kTypePath))
        return false;
    path = v->text;
    return true;
}

OSErr runScript(MemHost& host, const HostDescriptor* d)
{
    HostScripting& scripting = host.application().scripting;
    std::u16string path;
    // Text takes precedence: a command holding both text and a file records only the text. A text
    // key of another type falls through to the file test.
    if (const HostValue* text = d ? d->find(kKeyJavaScriptText) : nullptr; text && text->type == kTypeText)
        scripting.texts.push_back(text->text);
    else if (scriptFilePath(d, kKeyJavaScriptFile, path))
        scripting.files.push_back(path);
    else
        return kHostErrBadParameter;
    // The command is recorded before the configured result is returned, so even a configured error
    // leaves its entry in the list.
    return scripting.result;
}

OSErr runUxpScript(MemHost& host, const HostDescriptor* d)
{
    std::u16string path;
    const auto targets = targetsOf(d);
    // The emptiness tests must come before front(), which is undefined on an empty container. Only
    // the first element of the first target is checked for the application class.
    if (!scriptFilePath(d, kKeyScriptFile, path) || targets.empty() || targets.front().elements.empty() ||
        targets.front().elements.front().desiredClass != kClassApplication)
        return kHostErrBadParameter;
    // This is the same list that runScript fills, so files from both events stand in it in the
    // order they were played.
    host.application().scripting.files.push_back(path);
    return host.application().scripting.result;
}

OSErr copyLayer(MemHost& host, const HostDescriptor* d, std::vector<std::int32_t>& copies)
{
    const auto targets = targetsOf(d);
    if (targets.empty())
        return kHostErrBadParameter;
    ResolvedElement layer;
    if (OSErr e = host.resolveElements(targets.front(), 0, layer))
        return e;
    // A target can resolve to something other than a layer, whose layerId must not be recorded.
    if (layer.elementClass != kClassLayer)
        return kHostErrBadParameter;
    // Repeats are kept: copying layer 7 twice records 7, 7.
    copies.push_back(layer.layerId);
    return noErr;
}

} // namespace

void registerScriptEvents(MemHost& host)
{
    host.registerEventHandler(kIdAdobeScriptAutomationScripts,
                              [](MemHost& h, const HostDescriptor* d, HostDescriptor&) { return runScript(h, d); });
    host.registerEventHandler(kIdRunJavaScript,
                              [](MemHost& h, const HostDescriptor* d, HostDescriptor&) { return runUxpScript(h, d); });
    // This event and the SVG one differ only in the list they pass to copyLayer, and neither
    // writes to the result descriptor.
    host.registerEventHandler(kIdCopyLayerCSS, [](MemHost& h, const HostDescriptor* d, HostDescriptor&) {
        return copyLayer(h, d, h.application().scripting.cssCopies);
    });
    host.registerEventHandler(kIdCopyLayerSVG, [](MemHost& h, const HostDescriptor* d, HostDescriptor&) {
        return copyLayer(h, d, h.application().scripting.svgCopies);
    });
}

#include "photoshop/scripts/ScriptBuilders.h"

#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/BuilderGuard.h"
#include "photoshop/core/DescriptorWriter.h"
#include "platform/photoshop/DescriptorCodes.h"

OSErr PsRunJavaScriptText(NodeInterface* node, const std::string& text)
{
    return PlayWritten<BuilderGuard::Whole>(kIdAdobeScriptAutomationScripts, kDialogSilent, node,
                                            [&](DescriptorWriter& w) { w.putString(kKeyJavaScriptText, text); });
}

OSErr PsRunJavaScriptFile(NodeInterface* node, const std::string& path)
{
    return PlayWritten<BuilderGuard::Whole>(kIdAdobeScriptAutomationScripts, kDialogSilent, node,
                                            [&](DescriptorWriter& w) { w.putCheckedAlias(kKeyJavaScriptFile, path); });
}

OSErr PsRunUpxScriptFile(NodeInterface* node, const std::string& path)
{
    return PlayWritten<BuilderGuard::Whole>(kIdRunJavaScript, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putCheckedAlias(kKeyScriptFile, path);
        w.putReference(kKeyNull, [](Auto_PIActionReference& r) { return r.putTarget(kClassApplication); });
    });
}

OSErr PsCopyLayerCss(NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kIdCopyLayerCSS, kDialogSilent, node,
                                            [](DescriptorWriter& w) { w.putReference(kKeyNull, LayerTarget::current()); });
}

OSErr PsCopyLayerSvg(NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kIdCopyLayerSVG, kDialogSilent, node,
                                            [](DescriptorWriter& w) { w.putReference(kKeyNull, LayerTarget::current()); });
}

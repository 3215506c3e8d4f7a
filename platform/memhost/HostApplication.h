#pragma once
// The image editor's application as the in-memory host answers it: its
// properties (reached with ('Prpr', key) then ('capp', 'Ordn', 'Trgt')), among
// them "fontList" and "presetManager", and the user's action sets ('ASet' by
// index, 'Actn' by index inside a set).
#include <optional>
#include <string>
#include <vector>

#include "platform/memhost/HostClipboard.h"
#include "platform/memhost/HostScripting.h"
#include "platform/memhost/HostValue.h"

class MemHost;

struct HostActionSet
{
    // No name or no count: the set's descriptor lacks 'Nm  ' or 'NmbC'.
    std::optional<std::u16string> name;
    bool hasCount = true;
    // An action without a name lacks 'Nm  '.
    std::vector<std::optional<std::u16string>> actions;
};

struct HostApplication
{
    HostDescriptor properties;
    std::vector<HostActionSet> actionSets;
    // False: a Get of the application's properties fails (kHostErrNoSuchElement),
    // as when the image editor gives no answer.
    bool answersGet = true;
    // The layer style 'CpFX' copied, for 'PaFX'.
    std::optional<HostDescriptor> copiedLayerStyle;
    // Scripts asked to run, recorded and never run.
    HostScripting scripting;
    // What Copy, Copy Merged and Cut last put there.
    HostClipboard clipboard;
};

struct HostFont
{
    std::u16string family;
    std::u16string style;
    std::u16string postScriptName;
};

// "fontList": an object with the three parallel lists "fontFamilyName",
// 'FntS' and "fontPostScriptName".
void setHostFonts(MemHost& host, const std::vector<HostFont>& fonts);
// One "presetManager" entry of the class (contours 'ShpC', patterns 'PttR',
// gradients 'Grdn') with its 'Nm  ' list, appended after those already there.
void addHostPresets(MemHost& host, DescriptorClassID presetClass, const std::vector<std::u16string>& names);

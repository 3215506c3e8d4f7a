#pragma once
// The image editor's application as the in-memory host answers it: its
// properties (reached with ('Prpr', key) then ('capp', 'Ordn', 'Trgt')), among
// them "fontList" and "presetManager", and the user's action sets with their
// actions (answered as HostActionSets.h says).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/memhost/HostClipboard.h"
#include "platform/memhost/HostHistory.h"
#include "platform/memhost/HostSaving.h"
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
    // 'Idnt' of the set and of its actions (HostActionSets.h); 0, or an
    // action past the list, is numbered by the host when first asked.
    std::int32_t id = 0;
    std::vector<std::int32_t> actionIds;
};

// One action the host played: the names of its set and of itself (empty
// where they have none).
struct HostPlayedAction
{
    std::u16string set;
    std::u16string action;
};

struct HostApplication
{
    HostDescriptor properties;
    std::vector<HostActionSet> actionSets;
    // False: 'Cnt ' of the action-set list is not answered (HostActionSets.h).
    bool actionSetsAnswerCount = true;
    // The actions 'Ply ' played, in order.
    std::vector<HostPlayedAction> playedActions;
    // False: a Get of the application's properties fails (kHostErrNoSuchElement),
    // as when the image editor gives no answer.
    bool answersGet = true;
    // The layer style 'CpFX' copied, for 'PaFX'.
    std::optional<HostDescriptor> copiedLayerStyle;
    // Scripts asked to run, recorded and never run.
    HostScripting scripting;
    // What Copy, Copy Merged and Cut last put there.
    HostClipboard clipboard;
    // What 'save' does and the files it wrote.
    HostSaving saving;
    // How many states the histories keep, and in how many bytes.
    HostHistoryPreferences historyPreferences;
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

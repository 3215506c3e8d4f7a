#pragma once
// Tables of command-node cases, each run through both programs' node models
// against the in-memory host: the node type by identifier, its inputs by key,
// the dialog value, and the one event it must play (event, dialog option and
// descriptor as text, platform/memhost/HostDescriptorText.h).
//
// Every case runs three times: in the editor's node model with the inputs as
// constants, in the editor's node model reloaded from what the first one
// saved, and in the plug-in's node model loaded from that same saved JSON.
// Each run must report 0 exactly once and play exactly the expected event. A
// key the node type does not declare fails the case. The typed value makers
// I, D, B and S (ValueNodeCases.h) write the inputs.
#include <string>
#include <utility>
#include <vector>

#include "catalogue/core/NodeDescription.h"
#include "platform/photoshop/ActionSuites.h"
#include "tests/catalogue/support/ValueNodeCases.h"

// An event as a four-character code or as a text id ("placedLayerEditContents").
struct PlayedEvent
{
    PlayedEvent(DescriptorEventID event)
        : code(event)
    {}
    PlayedEvent(const char* stringId)
        : stringId(stringId)
    {}
    DescriptorEventID code = 0;
    const char* stringId = nullptr;
};

struct CommandNodeCase
{
    std::string identifier;
    // Input constants by key; inputs left out keep their declared defaults.
    std::vector<std::pair<std::string, NodeValue>> inputs;
    // The caption check box (0 or 1), for node types with a dialog.
    int dialog = 0;
    PlayedEvent event;
    PIDialogPlayOptions options = kDialogSilent;
    std::string descriptor;
    // Keys of checkable inputs whose use-value box the case ticks.
    std::vector<std::string> ticked = {};
};

// hostFixture, when given, is the document fixture JSON (HostFixture.h) each
// run's host starts from, for commands that act on the documents it holds.
void expectCommandNodeCases(const std::vector<NodeDescription>& types, const std::vector<CommandNodeCase>& cases,
                            const std::string& hostFixture = {});

// A getter or test read through both programs' node models against whatever
// the caller's host holds: its inputs by key, and the value every output
// (by key) must give. The plug-in gives no value where a family's failed
// query hands none on: pluginOutputs names those (std::monostate) or any other
// value the plug-in gives differently.
struct QueryNodeCase
{
    std::string identifier;
    std::vector<std::pair<std::string, NodeValue>> inputs;
    std::vector<std::pair<std::string, NodeValue>> outputs;
    std::vector<std::pair<std::string, NodeValue>> pluginOutputs = {};
};

// Each case in the editor's node model, and in the plug-in's loaded from what
// the editor saved; every output is pulled once per program. The caller
// installs the host (AsynchronousHost) and its state first.
void expectQueryNodeCases(const std::vector<NodeDescription>& types, const std::vector<QueryNodeCase>& cases);

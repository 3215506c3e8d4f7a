#pragma once
// One action file run from its Start node in each program's node model
// against an in-memory host that starts from a document fixture
// (platform/memhost/HostFixture.h): the editor's reader loads it and a run
// context wires and runs its nodes as the editor's run contexts do; the
// plug-in's run engine loads and runs it as "Do It" does.
#include <QString>

#include <string>
#include <vector>

// What one program played and said.
struct ActionFileRun
{
    // Each play's event as its four characters, in order.
    std::vector<std::string> events;
    // Each play's descriptor as text (platform/memhost/HostDescriptorText.h).
    std::vector<std::string> descriptors;
    // The editor: each executed node's caption and result, and the query that
    // refused it a value; the plug-in: the lines of its report.
    std::vector<std::string> lines;
    // The plug-in: whether the run ended with an error.
    bool failed = false;
};

ActionFileRun runActionInEditor(const QString& path, const std::string& fixture);
ActionFileRun runActionInPlugin(const QString& path, const std::string& fixture);

#pragma once
// Set-up shared by the graph model, undo and scene tests: a registry holding
// the node types the tests build graphs from, and a canonical text of a whole
// graph for comparing states.
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

#include "editor/graph/BrindlewickGraphModel.h"

class BrindlewickRegistry;

namespace graphtest {

// Identifiers of the test node types besides the catalogue's wave-1 types
// ("StartNode", "Branch", "WhileLoop", "ForLoop", "IntegerSwitch",
// "GetValue", "SetVariable") and the neutral test types ("TestScaleInteger",
// "TestSumIntegers", "TestTagCommand").
// "TestFourIntegers": pure, Integer inputs "a", "b", "c", "d"; Integer
// output "sum" and Decimal output "mean".
extern const char* const kFourIntegers;
// "TestDecimal": pure, Decimal input "x"; Decimal output "y" and Integer
// output "rounded".
extern const char* const kDecimal;
// "TestReordered": Integer inputs "c", "a"; Integer output "sum".
extern const char* const kReordered;
// "TestRetyped": Decimal inputs "a" to "d"; Decimal output "sum".
extern const char* const kRetyped;
// "TestUnicode": one Integer input and one Integer output whose names
// (UTF-8 kUnicodeInput, kUnicodeOutput) Latin-1 cannot hold.
extern const char* const kUnicode;
extern const char* const kUnicodeInput;
extern const char* const kUnicodeOutput;

// The application, the parameter types and one registry with the types
// above (made once per test program).
std::shared_ptr<BrindlewickRegistry> testRegistry();

// A model over the test registry.
std::unique_ptr<BrindlewickGraphModel> makeModel();

// Adds a catalogue node at a position; InvalidNodeId when the type is not
// registered.
QtNodes::NodeId addNodeAt(BrindlewickGraphModel& model, const QString& type, QPointF position);

// A graph grown as an editor's graph grows, for the benchmarks: N "Scale
// Integer" nodes in a row, each connected as it is added (node i - 1 feeds
// its value input and, for every fourth node, node i - 3 its percent input:
// N - 1 + N / 4 connections), each connection checked with the full cycle
// walk first. The ids in order.
std::vector<QtNodes::NodeId> growChainGraph(BrindlewickGraphModel& model, int nodes);

// Every fact of the graph in one sorted text: nodes (id, type, position,
// size, state in the node's stream form), connections with their
// waypoints, comments. Equal texts mean equal graphs.
QString graphText(const BrindlewickGraphModel& model);

} // namespace graphtest

namespace graphtest {

// "TestRecording": pure, Integer input "value", Integer output "result".
// Its nodes append every connection call to eventLog() as
// "inputConnected <node> <port>" (and likewise for the other three calls).
extern const char* const kRecording;

// The shared log of the recording nodes; tests append the model's signals
// to it as well to check the order of both.
QStringList& eventLog();

} // namespace graphtest

namespace graphtest {

// Counts the emissions of one signal while it lives.
class EmissionCount
{
public:
    template<class Sender, class Signal> EmissionCount(Sender* sender, Signal signal)
    {
        QObject::connect(sender, signal, &m_receiver, [this] { ++m_count; });
    }

    int count() const { return m_count; }

private:
    QObject m_receiver;
    int m_count = 0;
};

} // namespace graphtest

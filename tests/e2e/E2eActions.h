#pragma once
// Action files for the end-to-end runs, written by the editor's own node
// registry and file classes, so the plug-in reads what the editor writes.
#include <QString>
#include <QVariant>
#include <QVector>
#include <utility>

#include <cstdint>

// Start -> For Loop from first to last with an empty body. last < first
// leaves the Start node alone, leading nowhere.
QString writeLoopAction(const QString& path, const QString& caption, std::int32_t first, std::int32_t last);

// Start -> For Loop from 1 to last whose Break is computed from its own
// Index (Compare Integers: Index = 2): a connection that closes a cycle,
// which both programs' readers leave out with a load warning.
QString writeSelfBreakingLoopAction(const QString& path, const QString& caption, std::int32_t last);

// Start -> Branch -> Branch -> ... (count Branch nodes, each on its True
// output): an action of count + 1 nodes that starts every node once.
QString writeBranchChainAction(const QString& path, const QString& caption, int count);

// Start -> For Loop from 1 to 2 whose body arranges the selected layers: two
// Photoshop commands ('move') that the image editor plays.
QString writeArrangeAction(const QString& path, const QString& caption);

// The same with the loop's last index taken from Get Layers Count: one
// 'move' per layer of the current document (the background aside).
QString writeArrangePerLayerAction(const QString& path, const QString& caption);

// One command node of a chain: its type id and the values of some of its
// inputs, by input id (a value the input's settings cannot take fails the
// test that writes it), and the checkable inputs whose use-value box it ticks
// (a setter changes only those).
struct ChainNode
{
    QString typeId;
    QVector<std::pair<QString, QVariant>> inputs;
    QVector<QString> ticked = {};
};

// Start -> nodes[0] -> nodes[1] -> ..., each command on the sequence output
// of the one before: an action that plays each command once, in order. A
// flow node leads on from its first output (a Branch's True, a loop's body,
// a switch's Default).
QString writeCommandChainAction(const QString& path, const QString& caption, const QVector<ChainNode>& nodes);

// A value node whose output feeds one input of a command of the chain: its
// type id and input values, the output's key, the command's position in the
// chain and the input's id. With intoFeed, the input is one of the value node
// of an earlier feed instead, `command` its position in the list of feeds: a
// getter whose number a conversion turns into a command's text. With
// fromCommand, no value node is made: the output is the one of the command at
// that position of the chain (a command with results).
struct ChainFeed
{
    QString getterTypeId;
    QVector<std::pair<QString, QVariant>> getterInputs;
    QString outputKey;
    int command;
    QString inputId;
    bool intoFeed = false;
    int fromCommand = -1;
};

// The same chain with each feed's value node linked into its command's (or
// earlier feed's) input: the command reads the value when it runs.
QString writeCommandChainAction(const QString& path, const QString& caption, const QVector<ChainNode>& nodes,
                                const QVector<ChainFeed>& feeds);

#pragma once

#include "files/actions/BaseActionFile.h"

// The old binary form of an action (".bwc"), read only by the system: a
// QDataStream in its default settings (big-endian). "BWC" as QString, int32
// version, six QStrings, int16 parameter count and size-framed settings,
// int16 variable count and size-framed variables, int32 definition count
// and the definitions' old form, int64 graph size and the old graph block
// ("ALG0", int32 version, then the records of the current block with
// short Latin-1 names and QDataStream node forms; no waypoints, no comments).
//
// Every read checks the stream: a file cut short fails with a clear error
// instead of reading on with zeros. The writer exists for fixtures and
// tests; nothing in the editor saves this form.
class BinaryNodesFile : public BaseActionFile
{
    Q_OBJECT

public:
    static constexpr quint32 kCurrentVersion = 252;
    static inline const QString kFileMagic = QStringLiteral("BWC");

    BinaryNodesFile();
    ~BinaryNodesFile() override;

    bool load(const QByteArray& bytes, bool readGraph, bool withWidgets, bool withPositions, bool withSizes,
              const QSet<QString>& specialNames) override;
    bool loadAlgorithm(const QByteArray& bytes, const CustomNodesMap& customNodes, bool withWidgets,
                       bool withPositions, bool withSizes, const QSet<QString>& specialNames) override;
    bool save(QByteArray& out, const QList<QSharedPointer<ParameterData>>& parameters,
              const QList<QSharedPointer<VariableData>>& variables, const CustomNodesMap& customNodes,
              const NodesMap& nodes, const PositionsMap& positions, const SizesMap& sizes,
              const ConnectionsMap& outConnections) override;
    bool saveAlgorithm(QByteArray& out, bool withPositions, bool withSizes, const NodesMap& nodes,
                       const PositionsMap& positions, const SizesMap& sizes,
                       const ConnectionsMap& outConnections) override;
    bool readName(const QByteArray& bytes) override;
    // Renames in place: magic, version and every byte after the name stay.
    bool writeName(QByteArray& bytes) override;

    quint32 version = kCurrentVersion;
    QByteArray algorithm;
};

// Replaces the definition's graph, held in the old graph form, by the same
// graph as a current graph block; the Inputs and Outputs nodes get the
// definition's ports before connections resolve. On failure the graph is
// emptied and the result is false. Nodes are made through the given registry
// (the process-wide one when null).
bool convertOldAlgorithm(CustomNodeInfo& definition, const CustomNodesMap& customNodes,
                         std::shared_ptr<BrindlewickRegistry> registry = nullptr);

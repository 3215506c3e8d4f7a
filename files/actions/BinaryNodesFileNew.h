#pragma once

#include "files/actions/BaseActionFile.h"

class BinaryStreamReader;

// The current binary form of an action (".bwb") and of a graph alone (the
// "ALG0" graph block, which custom-node definitions and libraries also keep
// their inner graphs in). Little-endian, no padding.
//
// File: "BWB", uint32 version (252), six info strings, uint16 parameter count
// and size-framed parameter settings, uint16 variable count and size-framed
// variable records, uint32 definition count and the definitions, int64 graph
// size and the graph block.
//
// Every count and size read is bounded by the bytes that remain, and every
// framed record is read within its frame and stepped over by its stated
// size. A load reports nothing until the whole of what it reads has been
// read: a damaged file gives false and no signal at all.
class BinaryNodesFileNew : public BaseActionFile
{
    Q_OBJECT

public:
    static constexpr quint32 kCurrentVersion = 252;
    static constexpr const char* kFileMagic = "BWB";
    static constexpr const char* kGraphMagic = "ALG0";
    // A graph block without the magic is read as this version from its start.
    static constexpr quint32 kUnmarkedGraphVersion = 100;
    // Version steps of the graph block.
    static constexpr quint32 kLibraryBlockSizeVersion = 220;
    static constexpr quint32 kSizesFlagVersion = 240;
    static constexpr quint32 kWaypointsVersion = 251;
    static constexpr quint32 kCommentsVersion = 252;
    // Limits of the counts and sizes in a graph block.
    static constexpr quint32 kMaxNodeCount = 1u << 20;           // a count must stay below it
    static constexpr quint32 kMaxBlockSize = 100u * (1u << 20);  // at most
    static constexpr quint32 kMaxGroupCount = 100u * (1u << 20); // at most
    static constexpr quint32 kMaxPointCount = 1u << 20;          // at most
    static constexpr quint32 kMaxCommentCount = 1u << 20;        // at most
    static constexpr quint16 kMaxParameterCount = 1024;

    explicit BinaryNodesFileNew(QObject* parent = nullptr);
    ~BinaryNodesFileNew() override;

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
    bool writeName(QByteArray& bytes) override;
    // Also refuses a graph block whose header does not read (one cut short
    // before its first record), as the full load does.
    bool loadWithoutNodes(const QByteArray& bytes) override;

    // The version of the last loaded file; 252 before any load.
    quint32 version = kCurrentVersion;
    // The graph block of the last load.
    QByteArray algorithm;

private:
    // Reads magic and version; false when they are not a file of this form.
    static bool readHeader(BinaryStreamReader& in, quint32& fileVersion);
    bool readGraphBlock(const QByteArray& bytes, const CustomNodesMap& customNodes, bool withWidgets,
                        bool withPositions, bool withSizes, const QSet<QString>& specialNames);
};

#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QFlags>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointF>
#include <QSet>
#include <QSharedPointer>
#include <QString>

#include <optional>
#include <vector>

#include "canvas/Definitions.h"
#include "model/customnodes/PortInfo.h"

class BaseNodeParameterSettings;
class BinaryStreamReader;
class QThread;
class CustomNodeInfo;
class VariableData;

// Custom-node definitions by name.
using CustomNodesMap = QMap<QString, QSharedPointer<CustomNodeInfo>>;

// The definition of a custom node: its identity and texts, its inputs
// (parameter settings) and outputs (variable records), the variables of its
// inner graph and the inner graph as an "ALG0" graph block. Shared by
// QSharedPointer between the registry, the editor and every node made from
// it, so a change reaches them all.
//
// The variables are either parsed (variables holds them) or still the byte
// block they were read as (variablesBlock); readers of libraries and binary
// actions keep the block until the variables are needed.
class CustomNodeInfo : public QObject
{
    Q_OBJECT

public:
    enum ModificationType
    {
        NameModified = 0x01,
        CaptionModified = 0x02,
        DescriptionModified = 0x04,
        InputsModified = 0x08,
        OutputsModified = 0x10,
        VariablesModified = 0x20,
        AlgorithmModified = 0x40,
    };
    Q_DECLARE_FLAGS(ModificationTypes, ModificationType)
    static constexpr int kAllParts = 0x7f;

    CustomNodeInfo();
    ~CustomNodeInfo() override;

    // Empties texts, sets, lists and blocks; library membership stays.
    void clear();
    void addInput(const QSharedPointer<BaseNodeParameterSettings>& settings);
    void addInputFromJson(const QJsonObject& json);
    void addOutput(const QSharedPointer<VariableData>& output);
    void addOutputFromJson(const QJsonObject& json);
    void addVariableFromJson(const QJsonObject& json);

    bool hasPortOfType(QtNodes::PortType kind, int valueType) const;
    std::vector<PortInfo> inputPortsInfo() const;
    std::vector<PortInfo> outputPortsInfo() const;

    // The parts in which other differs from this definition.
    ModificationTypes compare(const QSharedPointer<CustomNodeInfo>& other) const;
    // A new definition (owned by the caller) with copies of the masked parts.
    CustomNodeInfo* clone(ModificationTypes mask) const;
    void applyModification(const QSharedPointer<CustomNodeInfo>& other, ModificationTypes mask);
    bool variablesEqual(const CustomNodeInfo& other) const;

    // JSON form: "info", "inputs", "outputs", "variables", "algorithm". The
    // algorithm goes out to the caller, who converts it from and to the graph
    // block. Both refuse a definition without a name.
    bool fromJson(const QJsonObject& json, QJsonObject& algorithm);
    bool toJson(QJsonObject& json, const QJsonObject& algorithm);

    // Current binary form. readBinary throws std::runtime_error on truncated
    // data; the caller discards the definition then.
    bool readBinary(BinaryStreamReader& in, bool parseVariables, int version);
    bool writeBinary(QByteArray& out);
    // The current variables block: uint16 count, per variable uint32 size
    // and its binary form.
    bool readVariables(BinaryStreamReader& in);
    QByteArray variablesToBlock() const;

    // Old stream form (old action files and libraries).
    bool readBinaryOld(QDataStream& in, int version);
    bool writeBinaryOld(QDataStream& out);
    bool readVariablesFromStream(QDataStream& in);
    bool writeVariablesToStream(QDataStream& out) const;

    // Parses variablesBlock when the variables are not parsed yet.
    void ensureVariablesParsed();
    // Gives the definition and its output and variable records to thread,
    // from the thread they live on: a definition read on a worker thread is
    // handed over so to the thread that uses it.
    void moveRecordsToThread(QThread* thread);

    // Copies through the stream forms, so copies never share records; null
    // when the copy cannot be read back.
    static QSharedPointer<BaseNodeParameterSettings> copySettings(const BaseNodeParameterSettings& source);
    static QSharedPointer<VariableData> copyVariable(const VariableData& source);

    QString name;
    QString caption;
    QString description;
    QSet<int> inputTypes;
    QSet<int> outputTypes;
    QList<QSharedPointer<BaseNodeParameterSettings>> inputs;
    QList<QSharedPointer<VariableData>> outputs;
    QList<QSharedPointer<VariableData>> variables;
    QString libraryId;
    bool isLibraryNode = false;
    bool variablesParsed = false;
    QByteArray variablesBlock;
    QByteArray algorithm;
    // Where the editor's view of the inner graph was left; not saved, not
    // copied by clone.
    std::optional<QPointF> viewCenter;

private:
    void addInputCopy(const BaseNodeParameterSettings& source);
    void copyVariablesFrom(const CustomNodeInfo& other);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(CustomNodeInfo::ModificationTypes)
Q_DECLARE_METATYPE(CustomNodeInfo::ModificationTypes)

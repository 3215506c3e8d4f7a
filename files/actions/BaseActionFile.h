#pragma once

#include <QSharedPointer>
#include <QString>

#include <memory>

#include "files/actions/BaseNodesFile.h"

class ParameterData;
class VariableData;

// A file form of a whole action: its six info texts, parameters, variables,
// custom-node definitions and graph. The form is chosen by the file's suffix
// (actionFileForSuffix).
class BaseActionFile : public BaseNodesFile
{
    Q_OBJECT

public:
    explicit BaseActionFile(QObject* parent = nullptr);
    ~BaseActionFile() override;

    // Sets name from the bytes; false, name unchanged, when they hold none.
    virtual bool readName(const QByteArray& bytes) = 0;
    // Puts name into the bytes in place; false, bytes unchanged, on failure.
    virtual bool writeName(QByteArray& bytes) = 0;

    // Reads what a full load reads before it makes a node, and refuses what
    // it would refuse there: the framing, the texts, the inputs, the
    // variables, the custom-node definitions and whether the graph is there
    // to be read. Reports them as load does; makes no node.
    virtual bool loadWithoutNodes(const QByteArray& bytes);

    QString name;
    QString description;
    QString category;
    QString author;
    QString authorContacts;
    QString tags;

protected:
    // Reports what a load read before the graph, in file order.
    void reportLoaded(const QList<QSharedPointer<ParameterData>>& parameters,
                      const QList<QSharedPointer<VariableData>>& variables,
                      const QList<QSharedPointer<CustomNodeInfo>>& definitions);

signals:
    void parameterLoaded(QSharedPointer<ParameterData> parameter);
    void variableLoaded(QSharedPointer<VariableData> variable);
    void customNodeLoaded(QSharedPointer<CustomNodeInfo> customNode);
};

// The kind of action file a suffix selects (compared without regard to case):
// "bwb" the current binary form, "bwc" the old binary form, anything else
// JSON.
enum class ActionFileKind
{
    Json,
    Binary,
    OldBinary,
};

ActionFileKind actionFileKindForSuffix(const QString& suffix);
ActionFileKind actionFileKindForPath(const QString& path);

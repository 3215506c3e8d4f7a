#include "files/actions/BaseActionFile.h"

#include <QFileInfo>

BaseActionFile::BaseActionFile(QObject* parent)
    : BaseNodesFile(parent)
{}

BaseActionFile::~BaseActionFile() = default;

bool BaseActionFile::loadWithoutNodes(const QByteArray& bytes)
{
    return load(bytes, false, false, false, false, {});
}

void BaseActionFile::reportLoaded(const QList<QSharedPointer<ParameterData>>& parameters,
                                  const QList<QSharedPointer<VariableData>>& variables,
                                  const QList<QSharedPointer<CustomNodeInfo>>& definitions)
{
    for (const auto& parameter : parameters)
        emit parameterLoaded(parameter);
    for (const auto& variable : variables)
        emit variableLoaded(variable);
    for (const auto& definition : definitions)
        emit customNodeLoaded(definition);
}

ActionFileKind actionFileKindForSuffix(const QString& suffix)
{
    if (suffix.compare(QStringLiteral("bwb"), Qt::CaseInsensitive) == 0)
        return ActionFileKind::Binary;
    if (suffix.compare(QStringLiteral("bwc"), Qt::CaseInsensitive) == 0)
        return ActionFileKind::OldBinary;
    return ActionFileKind::Json;
}

ActionFileKind actionFileKindForPath(const QString& path)
{
    return actionFileKindForSuffix(QFileInfo(path).suffix());
}

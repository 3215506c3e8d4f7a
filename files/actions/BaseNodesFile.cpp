#include "files/actions/BaseNodesFile.h"

BaseNodesFile::BaseNodesFile(QObject* parent)
    : QObject(parent)
{}

BaseNodesFile::~BaseNodesFile() = default;

bool BaseNodesFile::fail(const QString& message)
{
    m_errorString = message;
    return false;
}

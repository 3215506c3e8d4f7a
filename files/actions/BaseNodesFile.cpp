#include "files/actions/BaseNodesFile.h"

#include "model/registry/BrindlewickRegistry.h"

BaseNodesFile::BaseNodesFile(QObject* parent)
    : QObject(parent)
{}

BaseNodesFile::~BaseNodesFile() = default;

bool BaseNodesFile::fail(const QString& message)
{
    m_errorString = message;
    return false;
}

std::shared_ptr<BrindlewickRegistry> BaseNodesFile::registry() const
{
    return m_registry ? m_registry : BrindlewickRegistry::instance();
}

#include "editor/shell/ApplicationIdentity.h"

#include "base/values/OSErr.h"

#include <QCoreApplication>
#include <QDir>
#include <QMetaType>
#include <QStandardPaths>

namespace ApplicationIdentity {

void apply()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Brindlewick Software"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("brindlewick.com"));
    QCoreApplication::setApplicationName(QStringLiteral("Brindlewick"));
}

void registerResultType()
{
    if (QMetaType::fromName("OSErr") != QMetaType::fromType<OSErr>())
        qRegisterMetaType<OSErr>("OSErr");
}

QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Brindlewick Software/Brindlewick");
}

bool ensureDataFolder()
{
    return QDir().mkpath(dataFolder());
}

QString logFilePath()
{
    return dataFolder() + QStringLiteral("/Brindlewick.log");
}

} // namespace ApplicationIdentity

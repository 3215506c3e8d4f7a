// bnl-autoimport <folder>
//
// Moves every readable "*.bnl" file (any case of the suffix, hidden files too)
// found directly in <folder> into the "AUTOIMPORT/" subfolder of the editor's
// libraries folder; the editor imports that subfolder the next time it loads
// its libraries. A file is copied first and removed only when the copy
// succeeded, and an existing library of the same name is never overwritten;
// the copy is made under a passing name and renamed into place whole.
// The tool prints nothing and always exits with 0: it is run unattended by
// installers and scripts, which have nothing to do with a failure.
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // Set before any standard location is asked for, so that the paths
    // resolve to the editor's own folders.
    QCoreApplication::setApplicationName(QStringLiteral("Brindlewick"));
    QCoreApplication::setOrganizationName(QStringLiteral("Brindlewick Software"));

    if (argc < 2)
        return 0;

    const QString sourceFolder = QString::fromUtf8(argv[1]);
    // Name filters of QDir match without regard to case unless asked to.
    QDirIterator walk(sourceFolder, {QStringLiteral("*.bnl")}, QDir::Files | QDir::Readable | QDir::Hidden);

    const QString librariesFolder = QDir::cleanPath(
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/Libraries"));
    const QString targetFolder = librariesFolder + QStringLiteral("/AUTOIMPORT/");
    if (!QDir().mkpath(targetFolder))
        return 0;

    while (walk.hasNext()) {
        walk.next();
        const QFileInfo file = walk.fileInfo();
        // Copied under a name the editor does not import, then renamed into
        // place whole, so that an editor loading its libraries meanwhile never
        // takes a file half copied. QFile::copy and QFile::rename refuse an
        // existing destination, which keeps both files.
        const QString target = targetFolder + file.fileName();
        const QString partial = targetFolder + QStringLiteral(".") + file.fileName() + QStringLiteral(".part");
        QFile::remove(partial);
        if (QFileInfo::exists(target) || !QFile::copy(file.filePath(), partial))
            continue;
        if (QFile::rename(partial, target))
            QFile::remove(file.filePath());
        else
            QFile::remove(partial);
    }
    return 0;
}

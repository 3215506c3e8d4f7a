#include "files/library/LibraryCollection.h"

#include "files/library/OldLibraryFile.h"

#include "files/library/LibrariesConfig.h"
#include "files/library/LibraryFile.h"
#include "files/stream/BinaryStreamReader.h"
#include "files/stream/FileReading.h"
#include "files/stream/FileSaving.h"
#include "model/registry/BrindlewickRegistry.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QThread>
#include <QUuid>
#include <QtDebug>

#include <algorithm>

namespace {

// Drawing a free file name or id gives up after this many tries.
constexpr int kMaxDraws = 1000;

QString unnamedLibraryName(int& counter)
{
    return QStringLiteral("<Unnamed Library %1>").arg(counter++);
}

// Adds one problem of a save to the text that reports them all.
void addProblem(QString* problems, const QString& problem)
{
    if (!problems)
        return;
    if (!problems->isEmpty())
        problems->append(QStringLiteral("; "));
    problems->append(problem);
}

// A library file's bytes read: header and nodes, each node flagged as a
// node of the library the header names; false with the reason for bytes
// that are not a library or a damaged one. Reads only the types registry,
// so that it may run on any thread once the registry is made.
bool parseLibrary(const QByteArray& bytes, LibraryFileHeader& header, QList<QSharedPointer<CustomNodeInfo>>& nodes,
                  QString& reason)
{
    try {
        BinaryStreamReader in(bytes);
        if (!libraryfile::readHeader(in, header)) {
            reason = QStringLiteral("it is not a library file");
            return false;
        }
        nodes = libraryfile::readNodes(in, header, header.id);
    } catch (const std::exception& e) {
        reason = QStringLiteral("it is damaged (%1)").arg(QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

// A whole library file read into memory: header and nodes; false with the
// reason for a file that cannot be read, is not a library or is damaged.
bool readLibraryFile(const QString& path, LibraryFileHeader& header, QList<QSharedPointer<CustomNodeInfo>>& nodes,
                     QString& reason)
{
    QByteArray bytes;
    const FileReading reading = readFileBounded(path, qint64(filebounds::kLibraryFile), bytes);
    if (!reading.read()) {
        reason = reading.reason;
        return false;
    }
    return parseLibrary(bytes, header, nodes, reason);
}

bool isOldLibraryFile(const QString& path)
{
    return QFileInfo(path).suffix().compare(QStringLiteral("cnl"), Qt::CaseInsensitive) == 0;
}

} // namespace

LibraryCollection::LibraryCollection(const QString& folder)
    : m_folder(folder.isEmpty() ? librariesFolderPath() : folder)
{}

void LibraryCollection::addToRegistry(const Library& library) const
{
    auto registry = BrindlewickRegistry::instance();
    registry->addLibrary(library.id, library.name);
    for (const auto& node : library.nodes)
        registry->addLibraryNode(library.id, node);
}

void LibraryCollection::loadLibraries()
{
    rows.clear();
    savedOrder.clear();
    libraries.clear();
    unreadable.clear();
    damagedList = {};
    BrindlewickRegistry::instance()->clearLibraries();
    LibraryConfigEntries entries;
    if (!readLibrariesConfig(m_folder, entries))
        entries = readDamagedList();
    int unnamed = 1;
    for (const auto& entry : entries) {
        LibraryFileHeader header;
        QList<QSharedPointer<CustomNodeInfo>> nodes;
        QString reason;
        if (!readLibraryFile(m_folder + entry.first, header, nodes, reason)) {
            qWarning().noquote() << "Library file" << entry.first << "skipped:" << reason;
            unreadable.append({entry.first, entry.second, reason, int(savedOrder.size())});
            continue;
        }
        savedOrder.append(header.id);
        auto library = QSharedPointer<Library>::create();
        library->id = header.id;
        library->fileName = entry.first;
        library->name = !entry.second.isEmpty()  ? entry.second
                        : !header.name.isEmpty() ? header.name
                                                 : unnamedLibraryName(unnamed);
        library->description = header.description;
        library->author = header.author;
        library->authorContacts = header.authorContacts;
        for (const auto& node : nodes)
            library->appendNode(node);
        library->modified = false;
        // A later file with the same id takes the entry over.
        if (libraries.contains(library->id)) {
            rows.removeAll(library->id);
        }
        libraries.insert(library->id, library);
        rows.append(library->id);
        addToRegistry(*library);
    }
    // What could be read of a damaged list replaces it, so that it is said
    // once; the damaged bytes are kept beside it.
    if (damagedList.damaged && !m_readOnly)
        saveAfterLoading(QStringLiteral("the list of libraries read from a damaged libs.cfg"));
    if (!m_readOnly) {
        removeUnlistedImportCopies();
        removeLeftOverSavesIn(m_folder);
    }
    importAutoImportFolder();
}

void LibraryCollection::removeUnlistedImportCopies() const
{
    QSet<QString> listed;
    for (const auto& library : libraries)
        listed.insert(library->fileName);
    for (const UnreadableLibrary& entry : unreadable)
        listed.insert(entry.fileName);
    const QStringList copies = QDir(m_folder).entryList({kImportedCopyPrefix + QStringLiteral("*.bnl")},
                                                        QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : copies) {
        if (listed.contains(name))
            continue;
        qInfo().noquote() << "Removed the library copy" << name << "that an import cut short left unlisted";
        QFile::remove(m_folder + name);
    }
}

LibraryConfigEntries LibraryCollection::readDamagedList()
{
    const QString path = m_folder + QStringLiteral("libs.cfg");
    QByteArray bytes;
    const FileReading reading = readFileBounded(path, qint64(filebounds::kConfigurationFile), bytes);
    if (reading.outcome == FileReadOutcome::Missing)
        return {};
    if (!reading.read()) {
        // Not a list at all (a FIFO, a folder, a file far too large): it is
        // set aside unread, so that the next save of the list does not take
        // its place, and the libraries the folder holds are found as for a
        // damaged one.
        damagedList.damaged = true;
        damagedList.unreadReason = reading.reason;
        if (!m_readOnly)
            damagedList.copy = moveUnreadFileAside(path);
        qWarning().noquote() << "The list of libraries" << path << "could not be read:" << reading.reason
                             << (damagedList.copy.isEmpty() ? QString() : "; it was moved to " + damagedList.copy);
        return librariesFoundBeside({});
    }
    const LibrariesConfigText text = parseLibrariesConfig(bytes);
    if (!text.damaged)
        return text.entries;
    damagedList.damaged = true;
    damagedList.copy = keepDamagedCopy(path, bytes);
    qWarning().noquote() << "The list of libraries" << path << "could not be read; a copy was kept as"
                         << damagedList.copy;
    damagedList.salvaged = int(text.entries.size());
    return librariesFoundBeside(text.entries);
}

LibraryConfigEntries LibraryCollection::librariesFoundBeside(LibraryConfigEntries entries)
{
    // The library files of the folder that the list no longer names, in the
    // order of their names.
    QStringList listed;
    for (const auto& entry : entries)
        listed << entry.first;
    QStringList found = QDir(m_folder).entryList({QStringLiteral("*.bnl")}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& name : found) {
        LibraryFileHeader header;
        QList<QSharedPointer<CustomNodeInfo>> nodes;
        QString reason;
        if (listed.contains(name) || !readLibraryFile(m_folder + name, header, nodes, reason))
            continue;
        entries.append(qMakePair(name, QString()));
        ++damagedList.found;
    }
    return entries;
}

bool LibraryCollection::saveAfterLoading(const QString& what)
{
    QString problems;
    if (saveLibraries(&problems))
        return true;
    qWarning().noquote() << "The libraries could not be saved after loading" << what << ":" << problems;
    return false;
}

void LibraryCollection::importAutoImportFolder()
{
    autoImportLeft.clear();
    autoImported = 0;
    m_autoImportLeftDigest.clear();
    m_autoImportLeftUnsaid = false;
    const QString folder = m_folder + kAutoImportFolder;
    if (m_readOnly)
        return;
    if (!QDir(folder).exists()) {
        weighLeftFiles(folder);
        return;
    }
    int unnamed = 1;
    QStringList imported;
    // Every entry of the folder is looked at, whatever its kind, so that what
    // stays there is named with its reason; only "*.bnl" entries are
    // imported, sub-folders are not entered.
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        const QString path = entries.next();
        const QString name = entries.fileName();
        // A copy that bnl-autoimport is still making (".<name>.part", renamed
        // into place once whole) is neither imported nor named.
        if (name.startsWith(QLatin1Char('.')) && name.endsWith(QStringLiteral(".part")))
            continue;
        if (!name.endsWith(QStringLiteral(".bnl"), Qt::CaseInsensitive)) {
            autoImportLeft.append({name, QStringLiteral("only library files (*.bnl) are imported from this folder")});
            continue;
        }
        QString why;
        if (importLibraryFile(path, unnamed, -1, int(ImportLibExistsAction::MergeReplace), &why))
            imported.append(path);
        else
            autoImportLeft.append({name, why});
    }
    autoImported = int(imported.size());
    // The imported libraries are listed in "libs.cfg" before their files go,
    // so that they stay when the program ends without another save. When
    // that fails every file stays, and the next start imports them again.
    if (imported.isEmpty() || saveAfterLoading(folder)) {
        // Only what was imported is removed; the folder goes once it is empty.
        for (const QString& path : imported)
            QFile::remove(path);
        QDir().rmdir(folder);
    }
    // Named in the order of their names, whatever order the folder gave.
    std::sort(autoImportLeft.begin(), autoImportLeft.end(),
              [](const LeftFile& a, const LeftFile& b) { return a.fileName < b.fileName; });
    weighLeftFiles(folder);
}

void LibraryCollection::weighLeftFiles(const QString& folder)
{
    QSettings settings;
    if (autoImportLeft.isEmpty()) {
        // Files left there later are said, whatever was said before.
        if (settings.contains(kAutoImportLeftSaidSetting))
            settings.remove(kAutoImportLeftSaidSetting);
        return;
    }
    QStringList lines;
    QCryptographicHash digest(QCryptographicHash::Sha256);
    for (const LeftFile& entry : autoImportLeft) {
        lines << entry.fileName + QStringLiteral(": ") + entry.reason;
        // A file is told apart from another of its name by its size and
        // modification time, read without opening it.
        const QFileInfo info(folder + entry.fileName);
        const QString size = QString::number(info.size());
        const QString modified = QString::number(info.lastModified().toMSecsSinceEpoch());
        // No name holds a NUL: the fields cannot run into each other.
        for (const QString& field : {entry.fileName, size, modified, entry.reason}) {
            digest.addData(field.toUtf8());
            digest.addData(QByteArrayView("\0", 1));
        }
    }
    m_autoImportLeftDigest = QString::fromLatin1(digest.result().toHex());
    m_autoImportLeftUnsaid = settings.value(kAutoImportLeftSaidSetting).toString() != m_autoImportLeftDigest;
    const QString said = m_autoImportLeftUnsaid ? QString() : QStringLiteral(" (said at an earlier start)");
    qWarning().noquote() << "Files left in" << QDir::toNativeSeparators(folder)
                         << "that were not imported:" << lines.join(QStringLiteral("; ")) + said;
}

void LibraryCollection::noteAutoImportLeftSaid()
{
    if (m_autoImportLeftDigest.isEmpty())
        return;
    QSettings().setValue(kAutoImportLeftSaidSetting, m_autoImportLeftDigest);
    m_autoImportLeftUnsaid = false;
}

QString LibraryCollection::newFileName(const QString& prefix) const
{
    for (int i = 0; i < kMaxDraws; ++i) {
        const QString name = prefix + QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".bnl");
        if (!QFileInfo::exists(m_folder + name))
            return name;
    }
    return {};
}

QString LibraryCollection::newLibraryId() const
{
    QString id;
    do {
        id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    } while (libraries.contains(id));
    return id;
}

bool LibraryCollection::needsSave() const
{
    if (rows != savedOrder)
        return true;
    for (const auto& library : libraries) {
        if (library->modified)
            return true;
    }
    return false;
}

bool LibraryCollection::saveLibraries(QString* problems)
{
    if (m_readOnly) {
        addProblem(problems, QStringLiteral("another Brindlewick keeps the folder %1, so nothing is saved here")
                                 .arg(QDir::toNativeSeparators(m_folder)));
        return false;
    }
    if (!QDir().mkpath(m_folder)) {
        addProblem(problems, QStringLiteral("the folder %1 cannot be made").arg(QDir::toNativeSeparators(m_folder)));
        return false;
    }
    bool complete = true;
    LibraryConfigEntries entries;
    QStringList listed;
    for (const QString& id : rows) {
        const QSharedPointer<Library> library = libraries.value(id);
        if (!library)
            continue;
        QString fileName = library->fileName;
        const bool isNew = fileName.isEmpty();
        if (isNew)
            fileName = newFileName();
        if (fileName.isEmpty()) {
            qWarning() << "No free file name for library" << library->name;
            addProblem(problems, QStringLiteral("%1: no free file name").arg(library->name));
            complete = false;
            continue;
        }
        if (isNew || library->modified) {
            LibraryFileHeader header;
            header.id = library->id;
            header.name = library->name;
            header.description = library->description;
            header.author = library->author;
            header.authorContacts = library->authorContacts;
            QString reason;
            if (saveFile(m_folder + fileName, libraryfile::write(header, library->nodes), &reason)) {
                library->fileName = fileName;
                library->modified = false;
            } else {
                qWarning().noquote() << "Library file" << fileName << "could not be written:" << reason;
                addProblem(problems, QStringLiteral("%1 (%2): %3").arg(library->name, fileName, reason));
                complete = false;
                if (isNew)
                    continue;
            }
        }
        entries.append(qMakePair(library->fileName, library->name));
        listed.append(id);
    }
    // The entries that could not be read stay where they were among the
    // others, so a file that comes back loads in its place.
    for (int i = 0; i < unreadable.size(); ++i) {
        const UnreadableLibrary& entry = unreadable[i];
        entries.insert(std::min<qsizetype>(entry.position + i, entries.size()),
                       qMakePair(entry.fileName, entry.caption));
    }
    QString reason;
    if (!saveFile(m_folder + QStringLiteral("libs.cfg"), librariesConfigDocument(entries), &reason)) {
        qWarning().noquote() << "The list of libraries could not be written to" << m_folder + QStringLiteral("libs.cfg")
                             << ":" << reason;
        addProblem(problems, QStringLiteral("libs.cfg: %1").arg(reason));
        return false;
    }
    savedOrder = listed;
    return complete;
}

int LibraryCollection::chooseExistsAction(int existsAction, const QString& importedName, const QString& path,
                                          const QString& listedName) const
{
    if (existsAction != int(ImportLibExistsAction::Ask))
        return existsAction;
    QSettings settings;
    const QVariant stored = settings.value(kExistsActionSetting);
    bool isNumber = false;
    const int storedAction = stored.toInt(&isNumber);
    if (stored.isValid() && isNumber && storedAction != int(ImportLibExistsAction::Ask))
        return storedAction;
    if (!m_question)
        return int(ImportLibExistsAction::Skip);
    bool doNotAskAgain = false;
    const int answer = m_question(importedName, QFileInfo(path).fileName(), listedName, doNotAskAgain);
    if (doNotAskAgain)
        settings.setValue(kExistsActionSetting, answer);
    return answer;
}

bool LibraryCollection::saveImported(const QByteArray& bytes, const QString& target, QString& reason) const
{
    QString why;
    if (saveFile(target, bytes, &why))
        return true;
    qWarning().noquote() << "Library file" << target << "could not be written:" << why;
    reason = QStringLiteral("it could not be copied into the libraries folder (%1)").arg(why);
    return false;
}

QString LibraryCollection::readOnlyImportRefusal() const
{
    return QStringLiteral("another Brindlewick keeps the libraries folder %1, so no library is imported here; close "
                          "that Brindlewick and start this one again to import libraries")
        .arg(QDir::toNativeSeparators(m_folder));
}

LibraryCollection::ImportRead LibraryCollection::readImport(const QString& path, QThread* owner)
{
    ImportRead read;
    read.path = path;
    read.old = isOldLibraryFile(path);
    // Only a regular file of at most a library's bound is read, and nothing
    // waits: a FIFO, a folder or a huge file is refused with its reason
    // before a byte of it is read.
    const FileReading reading = readFileBounded(path, qint64(filebounds::kLibraryFile), read.bytes);
    read.read = reading.read();
    read.refusal = reading.reason;
    // The old form is converted where it is taken in: its graphs are made
    // through the node registry, which only the collection's thread uses.
    if (!read.read || read.old)
        return read;
    // A refused parse leaves the nodes empty and says why in the refusal.
    (void)parseLibrary(read.bytes, read.header, read.nodes, read.refusal);
    for (const QSharedPointer<CustomNodeInfo>& node : read.nodes)
        node->moveRecordsToThread(owner);
    return read;
}

bool LibraryCollection::importLibraryFile(const QString& path, int& unnamedCounter, int position,
                                          int existsAction, QString* refusal)
{
    ImportRead read;
    read.path = path;
    // A read-only collection refuses before a byte is read.
    if (!m_readOnly)
        read = readImport(path, QThread::currentThread());
    return importRead(std::move(read), unnamedCounter, position, existsAction, refusal);
}

bool LibraryCollection::importRead(ImportRead read, int& unnamedCounter, int position, int existsAction,
                                   QString* refusal)
{
    const QString& path = read.path;
    // Its copy would land in the other editor's folder unlisted.
    if (m_readOnly) {
        if (refusal)
            *refusal = readOnlyImportRefusal();
        return false;
    }
    QString reason;
    const auto refuse = [&](const QString& why) {
        qWarning().noquote() << "Library file" << path << "not imported:" << why;
        if (refusal)
            *refusal = why;
        return false;
    };
    if (!QDir().mkpath(m_folder))
        return refuse(QStringLiteral("the libraries folder %1 cannot be made").arg(QDir::toNativeSeparators(m_folder)));
    const QString targetName = newFileName(kImportedCopyPrefix);
    const QString target = m_folder + targetName;
    if (targetName.isEmpty())
        return refuse(QStringLiteral("no free file name in the libraries folder"));
    // A file that could not be read, or was read as no library or a damaged
    // one, leaves no copy behind.
    if (!read.read || (!read.old && !read.refusal.isEmpty()))
        return refuse(read.refusal);
    if (read.old) {
        // The old form is converted into the new file; the source stays.
        QByteArray converted;
        if (!oldlibraryfile::convert(read.bytes, converted, reason))
            return refuse(reason);
        read.bytes = std::move(converted);
    }
    if (!saveImported(read.bytes, target, reason))
        return refuse(reason);

    // A converted old library is read as a library from the bytes just
    // written.
    if (read.old && !parseLibrary(read.bytes, read.header, read.nodes, reason)) {
        QFile::remove(target);
        return refuse(reason);
    }
    read.bytes.clear();
    LibraryFileHeader& header = read.header;
    const QList<QSharedPointer<CustomNodeInfo>>& nodes = read.nodes;
    // The nodes are flagged with the id they are filed under below.
    QString id = header.id;
    if (header.name.isEmpty())
        header.name = unnamedLibraryName(unnamedCounter);

    int choice = -2;
    if (libraries.contains(id)) {
        choice = chooseExistsAction(existsAction, header.name, path, libraries.value(id)->name);
        switch (static_cast<ImportLibExistsAction>(choice)) {
        case ImportLibExistsAction::Replace:
            break;
        case ImportLibExistsAction::AddDuplicate:
            id = newLibraryId();
            break;
        case ImportLibExistsAction::MergeSkip:
        case ImportLibExistsAction::MergeReplace: {
            const QSharedPointer<Library> listed = libraries.value(id);
            auto registry = BrindlewickRegistry::instance();
            for (const auto& node : nodes) {
                const QSharedPointer<CustomNodeInfo> existing = listed->findNode(node->name);
                if (!existing) {
                    // Registered at once, so the merged node can be used
                    // without reloading the libraries. A listener of the
                    // registry may append it to the library itself.
                    registry->addLibraryNode(listed->id, node);
                    if (listed->findNode(node->name) != node)
                        listed->appendNode(node);
                } else if (choice == int(ImportLibExistsAction::MergeReplace)) {
                    existing->applyModification(node,
                                                CustomNodeInfo::ModificationTypes(CustomNodeInfo::kAllParts));
                    listed->modified = true;
                }
            }
            QFile::remove(target);
            setLibrariesModified(true);
            return true;
        }
        default:
            QFile::remove(target);
            return false;
        }
    }

    auto library = QSharedPointer<Library>::create();
    library->id = id;
    library->fileName = targetName;
    library->setName(header.name);
    library->setDescription(header.description);
    library->setAuthor(header.author);
    library->setAuthorContacts(header.authorContacts);
    for (const auto& node : nodes) {
        node->libraryId = id;
        library->appendNode(node);
    }
    if (choice != int(ImportLibExistsAction::AddDuplicate))
        library->modified = false;

    if (choice == int(ImportLibExistsAction::Replace)) {
        const qsizetype row = rows.indexOf(id);
        if (row >= 0 && row < savedOrder.size() && savedOrder[row] == id)
            savedOrder[row].clear();
        removeLibrary(id);
    }
    addToRegistry(*library);
    libraries.insert(id, library);
    if (position < 0 || position > rows.size())
        rows.append(id);
    else
        rows.insert(position, id);
    setLibrariesModified(true);
    return true;
}

bool LibraryCollection::exportLibrary(const QString& libraryId, const QString& displayName, const QString& path,
                                      QString* reason) const
{
    const QSharedPointer<Library> library = libraries.value(libraryId);
    if (!library) {
        if (reason)
            *reason = QStringLiteral("no such library");
        return false;
    }
    LibraryFileHeader header;
    header.id = library->id;
    header.name = displayName;
    header.description = library->description;
    header.author = library->author;
    header.authorContacts = library->authorContacts;
    return saveFile(path, libraryfile::write(header, library->nodes), reason);
}

QSharedPointer<Library> LibraryCollection::addNewLibrary(const QString& name)
{
    auto library = QSharedPointer<Library>::create();
    library->id = newLibraryId();
    library->setName(name);
    libraries.insert(library->id, library);
    rows.append(library->id);
    BrindlewickRegistry::instance()->addLibrary(library->id, library->name);
    return library;
}

void LibraryCollection::removeLibrary(const QString& libraryId)
{
    const QSharedPointer<Library> library = libraries.take(libraryId);
    if (!library)
        return;
    if (!library->fileName.isEmpty())
        QFile::remove(m_folder + library->fileName);
    auto registry = BrindlewickRegistry::instance();
    for (const auto& node : library->nodes)
        registry->removeLibraryNode(libraryId, node->name);
    registry->removeLibrary(libraryId);
    rows.removeAll(libraryId);
}

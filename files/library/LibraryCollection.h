#pragma once

#include <QList>
#include <QMap>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <functional>

#include "files/library/LibrariesConfig.h"
#include "files/library/Library.h"
#include "files/library/LibraryFile.h"

class QThread;

// What to do with an imported library whose id is already listed.
enum class ImportLibExistsAction : int
{
    Ask = -1,
    Skip = 0,
    Replace = 1,
    AddDuplicate = 2,
    MergeSkip = 3,
    MergeReplace = 4,
};

// The libraries of the editor with their files: loading every library listed
// in "libs.cfg" (and the "AUTOIMPORT/" folder after it), saving the modified
// ones and the list, importing and exporting library files. The registry's
// library tables follow every change. The Libraries window shows and edits
// this collection; its list order is rows.
//
// Files are written whole and atomically, so a crash during a save leaves
// the previous file. A listed library file that cannot be read (missing,
// unreadable, damaged) is left out with its reason in `unreadable`, the others
// load, and its entry stays in "libs.cfg" at its place until the user drops it
// (forgetUnreadable): a file that comes back loads at the next start. A
// "libs.cfg" that cannot be read as a list is kept beside it as a copy, and
// what can be read takes its place (damagedList). Libraries that the
// "AUTOIMPORT/" folder brings are listed in "libs.cfg" before the folder is
// removed.
//
// An import copies the library into the folder under a name of its own kind
// ("imported-" and a fresh id); its caller lists it in "libs.cfg" at once.
// Such a copy that "libs.cfg" does not name is what an import killed before
// that listing left behind, and the next load removes it, so that a pass
// over "AUTOIMPORT/" cut short does not leave copies that every later pass
// adds to. A read-only collection imports nothing.
class LibraryCollection
{
public:
    // A "libs.cfg" entry whose file could not be read at the last load.
    struct LeftFile
    {
        QString fileName;
        QString reason;
    };
    struct UnreadableLibrary
    {
        QString fileName;
        QString caption;
        QString reason;
        // How many listed libraries came before it in "libs.cfg".
        int position = 0;
    };

    // A "libs.cfg" that the last load found damaged (cut short, spoilt or
    // empty): its bytes were kept as copy, and the libraries that could be
    // read were listed anew, salvaged from the text or found in the folder.
    struct DamagedList
    {
        bool damaged = false;
        // Empty when the copy could not be written.
        QString copy;
        // Why the list could not be read at all (it was then moved to copy
        // unread); empty for one read but not understood.
        QString unreadReason;
        int salvaged = 0;
        int found = 0;
    };

    // A library file read for an import, before anything of the collection
    // changes: readImport makes it on any thread, importRead takes it in.
    struct ImportRead
    {
        QString path;
        // An old library (".cnl"), converted only when it is taken in.
        bool old = false;
        // The file was read whole into bytes; else refusal says why.
        bool read = false;
        QByteArray bytes;
        // A new-form library read is also parsed on the reading thread:
        // header and nodes, or refusal saying why the bytes are no library
        // or a damaged one.
        LibraryFileHeader header;
        QList<QSharedPointer<CustomNodeInfo>> nodes;
        QString refusal;
    };

    // Asks which ImportLibExistsAction to take for an imported library whose
    // id is listed: (imported name, imported file name, listed name, out "do
    // not ask again") -> the action (0..4).
    using ExistsQuestion = std::function<int(const QString&, const QString&, const QString&, bool&)>;

    static inline const QString kExistsActionSetting =
        QStringLiteral("librariesWindow/importLibExistsAction");
    static inline const QString kAutoImportFolder = QStringLiteral("AUTOIMPORT/");
    // What of the files left in "AUTOIMPORT/" was said last (a digest of
    // their names, sizes, modification times and reasons).
    static inline const QString kAutoImportLeftSaidSetting = QStringLiteral("librariesWindow/autoImportLeftSaid");
    // The start of the file name of every copy an import makes.
    static inline const QString kImportedCopyPrefix = QStringLiteral("imported-");

    // The folder ends in a separator; librariesFolderPath() by default.
    explicit LibraryCollection(const QString& folder = QString());

    void setExistsQuestion(ExistsQuestion question) { m_question = std::move(question); }
    // A read-only collection (another editor keeps the folder) saves nothing
    // and leaves the "AUTOIMPORT/" folder to that editor.
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool readOnly() const { return m_readOnly; }
    const QString& folder() const { return m_folder; }

    void loadLibraries();
    // Writes the modified libraries and "libs.cfg"; false when something could
    // not be written (the libraries not written stay modified, a file that
    // could not be written keeps its old bytes), with each file's reason in
    // problems when given.
    bool saveLibraries(QString* problems = nullptr);
    // True when a library was added or merged. position < 0 appends. An old
    // library (".cnl") is converted into the new form on the way in. False
    // when it was not, with refusal (when given) saying why in words a user
    // reads (a read-only collection, a file that is not a regular one, too
    // large, not a library, damaged, or could not be copied), or left as it
    // was when the user chose to skip it.
    bool importLibraryFile(const QString& path, int& unnamedCounter, int position, int existsAction,
                           QString* refusal = nullptr);
    // The same in two steps, so that a window can read the file on a thread
    // of its own: readImport touches nothing of any collection and gives
    // the nodes it read to the owner thread (it needs the types registry
    // made); importRead, on the collection's thread, does all the rest, in
    // the order and with the refusals of importLibraryFile.
    static ImportRead readImport(const QString& path, QThread* owner);
    bool importRead(ImportRead read, int& unnamedCounter, int position, int existsAction, QString* refusal = nullptr);
    // Why a read-only collection imports nothing, in words a user reads.
    QString readOnlyImportRefusal() const;
    // Writes the library's file to path under the given display name; false
    // with the reason when it could not be written.
    bool exportLibrary(const QString& libraryId, const QString& displayName, const QString& path,
                       QString* reason = nullptr) const;
    // A new empty library under a fresh id, named (so marked modified, with no
    // file until the next save), listed last and registered.
    QSharedPointer<Library> addNewLibrary(const QString& name);
    // Deletes the library's file and drops it from the list and the registry.
    void removeLibrary(const QString& libraryId);
    // Whether the list order or a library changed since the last load or save.
    bool needsSave() const;
    // Drops the unreadable entries: the next save lists only the libraries.
    void forgetUnreadable() { unreadable.clear(); }
    // Whether the last load left something to tell the user: libraries it
    // could not read, a damaged list, files left in the folder of imports.
    bool loadHasNotices() const
    {
        return !unreadable.isEmpty() || damagedList.damaged || autoImportLeftUnsaid();
    }
    // Whether the files the last load's pass left in "AUTOIMPORT/" are other
    // than those said at an earlier start (another file, or one of them
    // changed: its size, modification time or reason), so that the start
    // says them; false when none was left.
    bool autoImportLeftUnsaid() const { return !autoImportLeft.isEmpty() && m_autoImportLeftUnsaid; }
    // Notes, in the editor's settings, that autoImportLeft was said: the
    // same files left there are not said again.
    void noteAutoImportLeftSaid();

    QMap<QString, QSharedPointer<Library>> libraries;
    // Library ids in display order.
    QStringList rows;
    // The ids in list order as last loaded or saved.
    QStringList savedOrder;
    // The entries of "libs.cfg" that the last load could not read, in file
    // order; saves keep them listed.
    QList<UnreadableLibrary> unreadable;
    // What the last load found of a damaged "libs.cfg".
    DamagedList damagedList;
    // The entries the last load's pass over "AUTOIMPORT/" left there, with
    // why each was not imported; the folder stays while it holds any.
    QList<LeftFile> autoImportLeft;
    // How many library files the last load's pass over "AUTOIMPORT/"
    // imported.
    int autoImported = 0;

private:
    QString newFileName(const QString& prefix = QString()) const;
    // Removes the import copies of the folder that are not listed.
    void removeUnlistedImportCopies() const;
    // Saves the bytes of an imported library at target; false, logged, with
    // the reason when they could not be written.
    bool saveImported(const QByteArray& bytes, const QString& target, QString& reason) const;
    QString newLibraryId() const;
    int chooseExistsAction(int existsAction, const QString& importedName, const QString& path,
                           const QString& listedName) const;
    void addToRegistry(const Library& library) const;
    void importAutoImportFolder();
    // Whether autoImportLeft was said at an earlier start: its digest
    // against the one noted then (forgotten once nothing is left).
    void weighLeftFiles(const QString& folder);
    // The entries followed by the readable library files of the folder that
    // they do not name, in the order of their names.
    LibraryConfigEntries librariesFoundBeside(LibraryConfigEntries entries);
    // The entries of a "libs.cfg" that could not be read as a list: what its
    // text still holds, then the library files of the folder it does not
    // name; damagedList says what was found.
    LibraryConfigEntries readDamagedList();
    // Saves while loading; false, logged with the reasons, when it fails.
    bool saveAfterLoading(const QString& what);

    // The digest of autoImportLeft as the pass found it, and whether it
    // differs from the one said last.
    QString m_autoImportLeftDigest;
    bool m_autoImportLeftUnsaid = false;
    QString m_folder;
    ExistsQuestion m_question;
    bool m_readOnly = false;
};

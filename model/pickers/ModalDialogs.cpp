/*
 * Opens file and folder choosers through one replaceable object. Callers reach it with current(),
 * which returns whatever the shared holder in installed() points to; install() swaps that pointer.
 * The default implementation passes a setup callback to ModalDialogRunner and reduces the returned
 * list to its first entry.
 */
#include "model/pickers/ModalDialogs.h"

#include "model/editors/ModalDialogRunner.h"

#include <QFileDialog>

namespace {

class ToolkitDialogs : public ModalDialogs
{
public:
    std::optional<QString> chooseFile(const FileDialogRequest& request) override
    {
        const QStringList chosen = ModalDialogRunner::chooseFiles(nullptr, [&](QFileDialog& dialog) {
            dialog.setWindowTitle(request.title);
            dialog.setLabelText(QFileDialog::FileName, request.fileNameLabel);
            dialog.setNameFilter(request.nameFilter);
            dialog.setFileMode(request.anyFile ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
            if (!request.directory.isEmpty())
                dialog.setDirectory(request.directory);
            if (!request.selectedFile.isEmpty())
                dialog.selectFile(request.selectedFile);
        });
        // An empty list becomes nullopt, so callers can tell a cancelled dialog from a chosen path
        // without testing for an empty string.
        if (chosen.isEmpty())
            return std::nullopt;
        return chosen.first();
    }

    QString chooseFolder(const QString& caption, const QString& startFolder) override
    {
        const QStringList chosen = ModalDialogRunner::chooseFiles(nullptr, [&](QFileDialog& dialog) {
            dialog.setWindowTitle(caption);
            dialog.setDirectory(startFolder);
            dialog.setFileMode(QFileDialog::Directory);
            dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
        });
        return chosen.isEmpty() ? QString() : chosen.first();
    }
};

// Returned by reference so that install() can replace the pointer itself; the toolkit default is
// created on first use.
std::shared_ptr<ModalDialogs>& installed()
{
    static std::shared_ptr<ModalDialogs> dialogs = std::make_shared<ToolkitDialogs>();
    return dialogs;
}

} // namespace

ModalDialogs::~ModalDialogs() = default;

// Do not keep this reference across install(), which gives up the holder's share of the old
// object.
ModalDialogs& ModalDialogs::current()
{
    return *installed();
}

void ModalDialogs::install(std::shared_ptr<ModalDialogs> dialogs)
{
    installed() = dialogs ? std::move(dialogs) : std::make_shared<ToolkitDialogs>();
}

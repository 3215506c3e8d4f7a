// Export: the current action written to a file of the user's choice, in the
// form of that file's suffix, with its library nodes made its own on request.
#include "editor/main/MainWindow.h"

#include "editor/main/ActionExport.h"
#include "editor/main/ActionTreeModel.h"
#include "model/editors/ModalDialogRunner.h"
#include "editor/widgets/MessageBoxText.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QListView>
#include <QMessageBox>
#include <QSettings>

namespace {

// Returns a reference to the one stored chooser, so that setExportFileChooser can assign through
// it. The default, a save dialog, is built on the first call, even when that call comes from the
// setter, which then replaces it.
MainWindow::ExportFileChooser& exportFileChooser()
{
    static MainWindow::ExportFileChooser chooser = [](QWidget* parent, const QString& folder,
                                                      const QString& filters) {
        const QStringList chosen = ModalDialogRunner::chooseFiles(parent, [&](QFileDialog& dialog) {
            dialog.setWindowTitle(MainWindow::tr("Export actions"));
            dialog.setDirectory(folder);
            dialog.setNameFilter(filters);
            // Lets the user name a file that does not exist yet.
            dialog.setFileMode(QFileDialog::AnyFile);
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setViewMode(QFileDialog::Detail);
        });
        // An empty string stands for a canceled dialog; onActionExport relies on this.
        return chosen.isEmpty() ? QString() : chosen.first();
    };
    return chooser;
}

} // namespace

void MainWindow::setExportFileChooser(ExportFileChooser chooser)
{
    exportFileChooser() = std::move(chooser);
}

QString MainWindow::actionFileFilters()
{
    // Qt separates filters with two semicolons. The first entry shows both suffixes, and the
    // others one each.
    return QStringList{tr("Brindlewick Files (%1)").arg(QStringLiteral("*.bwb *.bwf")),
                       tr("Brindlewick Binary File (%1)").arg(QStringLiteral("*.bwb")),
                       tr("Brindlewick Source File (%1)").arg(QStringLiteral("*.bwf"))}
        .join(QStringLiteral(";;"));
}

// Works in a fixed order: choose the target, load the source into memory, optionally integrate
// library nodes, save, then warn about nodes left out. An early return before the save leaves the
// target unwritten.
void MainWindow::onActionExport()
{
    const QString source = m_model->fileName(m_actionsView->currentIndex());
    if (source.isEmpty())
        return;
    QSettings settings;
    const QString target =
        exportFileChooser()(this, settings.value(QStringLiteral("main/LastFileDir")).toString(), actionFileFilters());
    // Returning before the settings are written keeps the remembered folder when the user cancels.
    // A load or save that fails later does not undo the new folder.
    if (target.isEmpty())
        return;
    // The target's folder exists (the dialog chose in it), so its canonical
    // path is never empty, also for a new file.
    settings.setValue(QStringLiteral("main/LastFileDir"), QFileInfo(target).dir().canonicalPath());

    // The whole source is read before the target is touched, so exporting
    // onto the source's own path keeps the action.
    ActionExport action;
    QString error;
    if (!action.load(source, error)) {
        // showMessage shows its text as HTML, so the path and the error are escaped; otherwise a
        // file name holding "&" or "<" could be read as markup.
        showMessage(QMessageBox::Warning, tr("Export actions"),
                    tr("The action file (%1) could not be read, so nothing was exported: %2")
                        .arg(QDir::toNativeSeparators(source).toHtmlEscaped(), error.toHtmlEscaped()));
        return;
    }
    // Stays empty when the action uses no library nodes or the user declines integration, so the
    // closing warning appears only after an integration that could not convert some nodes.
    QStringList missing;
    if (action.usesLibraryNodes()) {
        QMessageBox question(QMessageBox::Question, windowTitle(),
                             tr("This action uses library nodes. Do you want to integrate them into this action by "
                                "converting them to custom nodes?"),
                             QMessageBox::Yes | QMessageBox::No, this);
        question.setInformativeText(tr("Without integration, this action may not work properly if the computer "
                                       "running the action does not have libraries with the appropriate library "
                                       "nodes installed."));
        showTextsAsPlain(question);
        question.setDefaultButton(QMessageBox::Yes);
        // Any answer but Yes still exports the action, with its library nodes as they are.
        // Integration changes the loaded copy, so it has to come before the save.
        if (ModalDialogRunner::exec(question) == QMessageBox::Yes)
            missing = action.integrateLibraryNodes();
    }
    if (!action.save(target, error)) {
        showMessage(QMessageBox::Warning, tr("Export actions"),
                    tr("The action could not be written to %1: %2")
                        .arg(QDir::toNativeSeparators(target).toHtmlEscaped(), error.toHtmlEscaped()));
        return;
    }
    // Told only after a successful save, because the text says the nodes were exported. It is a
    // notice, not a failure: the file is already written.
    if (!missing.isEmpty())
        showMessage(QMessageBox::Warning, tr("Export actions"),
                    tr("These library nodes are not installed here and were exported as library nodes: %1")
                        .arg(missing.join(QStringLiteral(", ")).toHtmlEscaped()));
}

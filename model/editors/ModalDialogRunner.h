#pragma once
#include <QStringList>

#include <functional>

class QDialog;
class QFileDialog;
class QWidget;

// The one place where the editor runs a modal dialog (message boxes, colour
// dialogs, the gradient dialog, the text dialog of String rows, the
// parameters prompt) and makes and runs a file dialog. By default it calls
// QDialog::exec; tests install a runner that fills the dialog and closes it
// with a result, so no event loop blocks.
//
// What the toolkit makes on its own while a dialog opens and runs (a file
// dialog's threads, each with its event loop's wake-up channel, and its
// folder watch) never finds the descriptor table full: the program's
// reserve (platform/system/DescriptorReserve.h) is freed for the dialog and
// taken back after it. A file dialog that would find too few descriptors
// free even so is not made: a box says why, and the choice is as if
// cancelled. Paints need no descriptor at all (the program draws its windows
// without the X server's shared memory, whose reply carries one).
class ModalDialogRunner
{
public:
    using Runner = std::function<int(QDialog&)>;

    // Runs the dialog and answers its result (QDialog::Accepted or Rejected).
    static int exec(QDialog& dialog);
    // Makes a file dialog on parent, lets configure set it up (caption,
    // folder, filters, modes), runs it and gives the files chosen; none when
    // it was cancelled or could not be opened.
    static QStringList chooseFiles(QWidget* parent, const std::function<void(QFileDialog&)>& configure);
    // A file to save to, as QFileDialog::getSaveFileName asks for it; empty
    // when cancelled.
    static QString chooseFileToSave(QWidget* parent, const QString& caption, const QString& folder,
                                    const QString& filter);
    // Fills the toolkit's shared pool of threads, on which the raster engine
    // draws large areas, and keeps its threads for good: each of them makes
    // its event loop's wake-up pipe when it starts, and one started later, at
    // a full descriptor table, would end the program. Called once, after the
    // application object is made.
    static void fillThreadPool();
    // Replaces the runner; an empty function restores QDialog::exec.
    static void setRunner(Runner runner);

private:
    static Runner& runner();
};

// Installs a runner for the lifetime of the object (tests).
class ScopedModalDialogRunner
{
public:
    explicit ScopedModalDialogRunner(ModalDialogRunner::Runner runner)
    {
        ModalDialogRunner::setRunner(std::move(runner));
    }
    ~ScopedModalDialogRunner() { ModalDialogRunner::setRunner({}); }
    ScopedModalDialogRunner(const ScopedModalDialogRunner&) = delete;
    ScopedModalDialogRunner& operator=(const ScopedModalDialogRunner&) = delete;
};

#pragma once
#include <functional>

class QDialog;

// The one place where the value editors run a modal dialog (colour dialogs,
// the gradient dialog, the text dialog of String rows). By default it calls
// QDialog::exec; tests install a runner that fills the dialog and closes it
// with a result, so no event loop blocks.
class ModalDialogRunner
{
public:
    using Runner = std::function<int(QDialog&)>;

    // Runs the dialog and answers its result (QDialog::Accepted or Rejected).
    static int exec(QDialog& dialog);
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

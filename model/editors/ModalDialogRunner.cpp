#include "model/editors/ModalDialogRunner.h"

#include <QDialog>

int ModalDialogRunner::exec(QDialog& dialog)
{
    if (runner())
        return runner()(dialog);
    return dialog.exec();
}

void ModalDialogRunner::setRunner(Runner newRunner)
{
    runner() = std::move(newRunner);
}

ModalDialogRunner::Runner& ModalDialogRunner::runner()
{
    static Runner current;
    return current;
}

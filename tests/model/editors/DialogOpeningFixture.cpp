// An object that makes and runs a file dialog itself, outside the runner:
// the dialog_openings check names it.
#include <QFileDialog>

QStringList chooseWithoutTheRunner(QWidget* parent)
{
    QFileDialog dialog(parent);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

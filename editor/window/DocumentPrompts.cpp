#include "editor/window/DocumentPrompts.h"

#include "model/editors/ModalDialogRunner.h"
#include "editor/widgets/MessageBoxText.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace {

// A message box at least 400 pixels wide, so that short texts do not make
// a cramped box.
void widen(QMessageBox& box)
{
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(400, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(),
                      0, 1, grid->columnCount());
}

void showNotice(QWidget* parent, QMessageBox::Icon icon, const QString& text, const QString& informativeText)
{
    QMessageBox box(parent);
    box.setIcon(icon);
    box.setText(text);
    box.setInformativeText(informativeText);
    showTextsAsPlain(box);
    box.addButton(QMessageBox::Ok);
    widen(box);
    ModalDialogRunner::exec(box);
}

} // namespace

DocumentPrompts::~DocumentPrompts() = default;

QString DialogDocumentPrompts::saveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                            const QString& filter)
{
    return ModalDialogRunner::chooseFileToSave(parent, caption, folder, filter);
}

DocumentPrompts::Choice DialogDocumentPrompts::askToSave(QWidget* parent, const QString& text,
                                                         const QString& informativeText, bool warning)
{
    QMessageBox box(parent);
    if (warning)
        box.setIcon(QMessageBox::Warning);
    box.setText(text);
    if (!informativeText.isEmpty())
        box.setInformativeText(informativeText);
    showTextsAsPlain(box);
    QPushButton* save = box.addButton(QObject::tr("Save"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QObject::tr("Don't Save"), QMessageBox::DestructiveRole);
    box.addButton(QObject::tr("Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    widen(box);
    ModalDialogRunner::exec(box);
    if (box.clickedButton() == save)
        return Choice::Save;
    if (box.clickedButton() == discard)
        return Choice::Discard;
    return Choice::Cancel;
}

void DialogDocumentPrompts::showError(QWidget* parent, const QString& text, const QString& informativeText)
{
    showNotice(parent, QMessageBox::Critical, text, informativeText);
}

void DialogDocumentPrompts::showWarning(QWidget* parent, const QString& text, const QString& informativeText)
{
    showNotice(parent, QMessageBox::Warning, text, informativeText);
}

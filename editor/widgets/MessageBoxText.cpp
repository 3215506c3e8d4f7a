#include "editor/widgets/MessageBoxText.h"

#include <QLabel>
#include <QMessageBox>

namespace {

void setFormat(QMessageBox& box, Qt::TextFormat format)
{
    box.setTextFormat(format);
    // The informative text has no format of its own in the box's interface;
    // its label is told directly. Both wrap, as a box's texts always do.
    for (const char* name : {"qt_msgbox_label", "qt_msgbox_informativelabel"})
        if (auto* label = box.findChild<QLabel*>(QLatin1String(name))) {
            label->setTextFormat(format);
            label->setWordWrap(true);
        }
}

} // namespace

void showTextsAsHtml(QMessageBox& box)
{
    setFormat(box, Qt::RichText);
}

void showTextsAsPlain(QMessageBox& box)
{
    setFormat(box, Qt::PlainText);
}

QMessageBox* openWarningBox(QWidget* parent, const QString& title, const QString& text, Qt::TextFormat format)
{
    auto* box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    setFormat(*box, format);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return box;
}

#pragma once
// Message boxes show their texts in the form they are written in, never in
// a form guessed from the text. Qt guesses by default: a text that holds no
// tag is taken as plain, so the names escaped in it show as "&quot;" and
// "&lt;", and a plain text whose name holds "<b>" is taken as markup.
// Call once the box's text and informative text are set.
#include <QtCore/qnamespace.h>

class QMessageBox;
class QString;
class QWidget;

// The texts are HTML: names escaped, lines broken with <br>.
void showTextsAsHtml(QMessageBox& box);
// The texts are read as they are, names and all.
void showTextsAsPlain(QMessageBox& box);

// A warning box over parent with an OK button that does not block and is
// deleted when closed; its texts shown as format (RichText or PlainText).
QMessageBox* openWarningBox(QWidget* parent, const QString& title, const QString& text, Qt::TextFormat format);

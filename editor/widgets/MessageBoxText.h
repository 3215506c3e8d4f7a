#pragma once
// Message boxes show their texts in the form they are written in, never in
// a form guessed from the text. Qt guesses by default: a text that holds no
// tag is taken as plain, so the names escaped in it show as "&quot;" and
// "&lt;", and a plain text whose name holds "<b>" is taken as markup.
// Call once the box's text and informative text are set.
class QMessageBox;

// The texts are HTML: names escaped, lines broken with <br>.
void showTextsAsHtml(QMessageBox& box);
// The texts are read as they are, names and all.
void showTextsAsPlain(QMessageBox& box);

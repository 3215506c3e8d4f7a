#pragma once
#include <QString>

class QWidget;

// The one rule that dark windows and dialogs put under their own sheet:
// light text on the editor's grey.
QString darkWidgetStyleSheet();
// The application's shared dark sheet, always appended after a window's own
// rules. Its first half (from "/*Colors*/") holds only colours, its second
// half borders, sizes, paddings and images.
QString sharedDarkStyleSheet();
// Sets the widget's style sheet to the text followed by the shared dark sheet.
void applyDarkStyleSheet(QWidget* widget, const QString& text);

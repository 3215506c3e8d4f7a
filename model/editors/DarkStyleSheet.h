#pragma once
#include <QString>

class QWidget;

// The base sheet of the editor's dark dialogs.
QString darkWidgetStyleSheet();
// The application's shared dark colour sheet, appended after a widget's own
// sheet by applyDarkStyleSheet.
QString sharedDarkColorSheet();
// Sets the widget's style sheet to the text followed by the shared dark sheet.
void applyDarkStyleSheet(QWidget* widget, const QString& text);

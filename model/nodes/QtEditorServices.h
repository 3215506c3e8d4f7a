#pragma once
// Installs the editor's services of the shared catalogue code (EditorServices)
// backed by Qt: QEasingCurve, QRandomGenerator64::system, QColor's colour
// models and QString's number texts. Idempotent; the
// prototype builder calls it before the first catalogue node exists.
void installQtEditorServices();

#pragma once
// Installs the editor's services of the shared catalogue code (EditorServices)
// backed by Qt: QEasingCurve and QRandomGenerator64::system. Idempotent; the
// prototype builder calls it before the first catalogue node exists.
void installQtEditorServices();

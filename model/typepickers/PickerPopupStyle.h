#pragma once

class QTreeView;

// The tree popups of the type and value-source pickers: no frame, no edit
// triggers, alternating rows, whole rows selected, no root decoration, all
// entries expanded and none collapsible, no header, and their dark style
// sheet.
void setUpPickerPopup(QTreeView* view);

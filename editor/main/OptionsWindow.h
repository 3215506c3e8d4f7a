#pragma once
#include <QDialog>

class QCheckBox;
class QComboBox;

// The dialog of the main window's two preferences: grouping the Photoshop
// steps of a run, and what a double click on an action does. It reads and
// writes the settings itself.
class OptionsWindow : public QDialog
{
    Q_OBJECT
public:
    explicit OptionsWindow(QWidget* parent);

    QCheckBox* groupCheckBox() const { return m_group; }
    QComboBox* doubleClickComboBox() const { return m_doubleClick; }

    // A stored double-click mode outside 0 to 2 counts as 0.
    static int storedDoubleClickMode();
    static bool storedGroupPhotoshopActions();

public slots:
    void onAccept();

private:
    QCheckBox* m_group = nullptr;
    QComboBox* m_doubleClick = nullptr;
};

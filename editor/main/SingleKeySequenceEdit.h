#pragma once
#include <QKeySequenceEdit>

// A key sequence edit that holds exactly one key combination: every key
// press replaces what it held with the combination just pressed.
class SingleKeySequenceEdit : public QKeySequenceEdit
{
    Q_OBJECT
public:
    explicit SingleKeySequenceEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

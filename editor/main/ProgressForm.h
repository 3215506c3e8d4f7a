#pragma once
#include <QWidget>

class QDialogButtonBox;
class QLabel;
class QProgressBar;
class QVBoxLayout;

// The small window open while an action runs in Photoshop: the node that is
// executing, a busy bar and Cancel. Closing it by Cancel or by the window's
// own close emits userClosedForm, which the main window turns into a cancel
// request; the main window clears the user-close flag before it closes the
// form itself at the end of a run. The form deletes itself when closed.
class ProgressForm : public QWidget
{
    Q_OBJECT

public:
    explicit ProgressForm(QWidget* parent);

    // Set while a close is the user's.
    bool userClose = true;

    QVBoxLayout* verticalLayout = nullptr;
    QLabel* labelInfo = nullptr;
    QProgressBar* progressBar = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

signals:
    void userClosedForm();

protected:
    void closeEvent(QCloseEvent* event) override;
};

#pragma once
#include <QKeySequence>
#include <QString>
#include <QWidget>

class QDialogButtonBox;
class QLabel;
class QPushButton;
class SingleKeySequenceEdit;

// The "Set Keyboard Shortcut" window: one action's global shortcut, edited
// as a single key combination. It warns when another action has the
// combination and hands every applied change to the main window. It is not
// modal: it follows the main window's current action while it is open.
// Closing it hides it.
class SetShortcutWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SetShortcutWidget(QWidget* parent);

    // Shows the action in the window: its caption and its shortcut as
    // applied, nothing modified.
    void loadAction(const QString& fileName, const QString& caption, const QKeySequence& shortcut);

    const QString& actionFileName() const { return m_actionFileName; }
    const QString& actionCaption() const { return m_actionCaption; }
    const QKeySequence& appliedShortcut() const { return m_appliedShortcut; }
    const QKeySequence& currentShortcut() const { return m_currentShortcut; }
    bool isModified() const { return m_modified; }
    SingleKeySequenceEdit* keyEdit() const { return m_keyEdit; }
    QPushButton* applyButton() const;
    QLabel* captionLabel() const { return m_captionLabel; }
    // The warning and the caption of the action that has the combination.
    QLabel* warningLabel() const { return m_warningLabel; }
    QLabel* conflictLabel() const { return m_conflictLabel; }
    // The clear button inside the key editor's line edit.
    QAction* clearAction() const { return m_clearAction; }

signals:
    // Asks whether another action has the sequence; used and caption are
    // set by the receiver when one does.
    void isShortcutAlreadyUsed(const QKeySequence& sequence, bool& used, QString& caption);
    // The sequence (empty: none) is to be the action's shortcut.
    void applyChanges(const QKeySequence& sequence, const QString& actionFileName);
    void windowClosed();

public slots:
    void onAccept();
    void onReject();
    void onApply();
    void onKeySequenceChanged(const QKeySequence& sequence);
    void onClearShortcut();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void showConflict(const QString& caption);

    QString m_actionFileName;
    QString m_actionCaption;
    QKeySequence m_appliedShortcut;
    QKeySequence m_currentShortcut;
    bool m_modified = false;
    QLabel* m_captionLabel = nullptr;
    QLabel* m_warningLabel = nullptr;
    QLabel* m_conflictLabel = nullptr;
    SingleKeySequenceEdit* m_keyEdit = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    QAction* m_clearAction = nullptr;
};

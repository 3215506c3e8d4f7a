/*
 * Builds the shortcut window and keeps two sequences apart: the one last applied and the one now
 * in the key editor. loadAction sets both alike; each later edit goes through
 * onKeySequenceChanged, which works out m_modified, enables Apply and asks by signal whether
 * another action uses the sequence. The warning does not hold the user back: onApply emits the
 * sequence whether or not a conflict shows. Ok applies a pending edit and closes, Cancel closes
 * without emitting a change, and windowClosed follows either way.
 */
#include "editor/main/SetShortcutWidget.h"

#include "editor/main/SingleKeySequenceEdit.h"
#include "model/editors/DarkStyleSheet.h"

#include <QAction>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

SetShortcutWidget::SetShortcutWidget(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("Set Keyboard Shortcut"));
    setWindowIcon(QIcon(QStringLiteral(":/Icons/keyboard-100.png")));
    setMinimumWidth(300);
    setStyleSheet(sharedDarkStyleSheet());

    auto* layout = new QVBoxLayout(this);
    auto* actionRow = new QHBoxLayout;
    auto* actionLabel = new QLabel(tr("Action:"), this);
    actionLabel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    m_captionLabel = new QLabel(this);
    actionRow->addWidget(actionLabel);
    actionRow->addWidget(m_captionLabel);
    layout->addLayout(actionRow);

    auto* warningRow = new QHBoxLayout;
    m_warningLabel = new QLabel(tr("Keyboard shortcut already applied to action: "), this);
    m_warningLabel->setStyleSheet(QStringLiteral("QLabel { color: rgb(255, 175, 175); };"));
    m_conflictLabel = new QLabel(tr("<NONE>"), this);
    m_conflictLabel->setTextFormat(Qt::PlainText);
    m_conflictLabel->setStyleSheet(QStringLiteral("QLabel { color: rgb(255, 175, 175); font-weight: bold; };"));
    warningRow->addWidget(m_warningLabel);
    warningRow->addWidget(m_conflictLabel);
    layout->addLayout(warningRow);

    auto* keyRow = new QHBoxLayout;
    keyRow->addWidget(new QLabel(tr("Hotkey:"), this));
    m_keyEdit = new SingleKeySequenceEdit(this);
    keyRow->addWidget(m_keyEdit);
    layout->addLayout(keyRow);
    // The line edit is found by the object name Qt gives it inside QKeySequenceEdit. If no child
    // has that name, m_clearAction stays null and the window works without a clear button.
    if (auto* line = m_keyEdit->findChild<QLineEdit*>(QStringLiteral("qt_keysequenceedit_lineedit"))) {
        m_clearAction = line->addAction(QIcon(QStringLiteral(":/Icons/clear-100.png")), QLineEdit::TrailingPosition);
        m_clearAction->setToolTip(tr("Clear"));
        connect(m_clearAction, &QAction::triggered, this, &SetShortcutWidget::onClearShortcut);
    }
    layout->addStretch();

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
    layout->addWidget(m_buttons);
    applyButton()->setEnabled(false);
    connect(m_buttons->button(QDialogButtonBox::Ok), &QPushButton::clicked, this, &SetShortcutWidget::onAccept);
    connect(m_buttons->button(QDialogButtonBox::Cancel), &QPushButton::clicked, this, &SetShortcutWidget::onReject);
    connect(applyButton(), &QPushButton::clicked, this, &SetShortcutWidget::onApply);
    connect(m_keyEdit, &QKeySequenceEdit::keySequenceChanged, this, &SetShortcutWidget::onKeySequenceChanged);

    // A null caption hides the warning row, so the placeholder text is not seen at first.
    showConflict(QString());
}

QPushButton* SetShortcutWidget::applyButton() const
{
    return m_buttons->button(QDialogButtonBox::Apply);
}

void SetShortcutWidget::loadAction(const QString& fileName, const QString& caption, const QKeySequence& shortcut)
{
    m_actionFileName = fileName;
    m_actionCaption = caption;
    m_appliedShortcut = shortcut;
    m_currentShortcut = shortcut;
    m_modified = false;
    m_captionLabel->setText(caption);
    {
        // Showing the stored shortcut is no change by the user.
        const QSignalBlocker blocker(m_keyEdit);
        m_keyEdit->setKeySequence(shortcut);
    }
    showConflict(QString());
    applyButton()->setEnabled(false);
}

void SetShortcutWidget::showConflict(const QString& caption)
{
    const bool shown = !caption.isNull();
    if (shown)
        m_conflictLabel->setText(caption);
    m_warningLabel->setVisible(shown);
    m_conflictLabel->setVisible(shown);
    // The warning is wider than the window may be: it grows to show it whole.
    if (shown && width() < sizeHint().width())
        resize(sizeHint().width(), height());
}

void SetShortcutWidget::onKeySequenceChanged(const QKeySequence& sequence)
{
    // With Ctrl+K applied, typing Ctrl+J sets m_modified; typing Ctrl+K again clears it and hides
    // the warning without asking.
    m_modified = sequence != m_appliedShortcut;
    applyButton()->setEnabled(m_modified);
    m_currentShortcut = sequence;
    if (!m_modified) {
        showConflict(QString());
        return;
    }
    bool used = false;
    QString caption;
    // The receiver answers through the two references, so it has to run before emit returns.
    // Without an answer used stays false and the warning is hidden.
    emit isShortcutAlreadyUsed(sequence, used, caption);
    // An action may have an empty caption: the warning still shows.
    showConflict(used ? (caption.isNull() ? QStringLiteral("") : caption) : QString());
}

void SetShortcutWidget::onApply()
{
    // This goes out before the state below changes: while receivers run, appliedShortcut() still
    // returns the old sequence and isModified() is unchanged.
    emit applyChanges(m_currentShortcut, m_actionFileName);
    applyButton()->setEnabled(false);
    m_modified = false;
    m_appliedShortcut = m_currentShortcut;
    showConflict(QString());
}

void SetShortcutWidget::onAccept()
{
    if (m_modified)
        onApply();
    close();
}

void SetShortcutWidget::onReject()
{
    // An Apply made earlier stands; just the edit after it is dropped.
    m_modified = false;
    close();
}

void SetShortcutWidget::onClearShortcut()
{
    // Clearing a held sequence emits keySequenceChanged, so onKeySequenceChanged treats it as an
    // edit to an empty sequence, which still has to be applied.
    m_keyEdit->clear();
}

void SetShortcutWidget::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    emit windowClosed();
}

void SetShortcutWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_keyEdit->setFocus(Qt::OtherFocusReason);
}

#include "editor/main/SingleKeySequenceEdit.h"

#include <QSignalBlocker>

SingleKeySequenceEdit::SingleKeySequenceEdit(QWidget* parent)
    : QKeySequenceEdit(parent)
{}

void SingleKeySequenceEdit::keyPressEvent(QKeyEvent* event)
{
    const QKeySequence before = keySequence();
    {
        // The standard edit appends the combination to what it held; the
        // receivers see only the combination that is kept.
        const QSignalBlocker blocker(this);
        QKeySequenceEdit::keyPressEvent(event);
    }
    const QKeySequence recorded = keySequence();
    // A modifier alone records nothing yet (the edit shows it as a prefix).
    if (recorded == before)
        return;
    const QStringList parts = recorded.toString(QKeySequence::PortableText).split(QStringLiteral(", "));
    const QKeySequence last = QKeySequence::fromString(parts.last(), QKeySequence::PortableText);
    {
        const QSignalBlocker blocker(this);
        clear();
    }
    setKeySequence(last);
}

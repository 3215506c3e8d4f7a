#pragma once
#include <QKeySequence>
#include <QObject>

// One system-wide shortcut: registered on request through the process's
// hot-key back end, it emits activated when the combination is pressed
// anywhere.
class GlobalHotkey : public QObject
{
    Q_OBJECT
public:
    GlobalHotkey(const QKeySequence& sequence, QObject* parent = nullptr);
    ~GlobalHotkey() override;

    const QKeySequence& shortcut() const { return m_sequence; }
    bool isRegistered() const { return m_registered; }
    // Grabs or releases the combination; false when the system refused it.
    bool setRegistered(bool registered);

signals:
    void activated();

private:
    QKeySequence m_sequence;
    int m_id;
    bool m_registered = false;
};

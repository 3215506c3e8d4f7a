#pragma once

#include <QMetaMethod>
#include <QMetaObject>
#include <QObject>

// Connections that every node of a graph makes (its parameters and rows to
// itself, the node to the editor and its undo recorder) made by the indexes of their methods:
// such a connection holds no slot object of its own, and a large action
// opened at once makes tens of thousands of them. The signal and the slot
// must take the same arguments (the slot may take fewer), as the connection
// checks none of them.
namespace methodconnection {

// The method index of a signal, looked up once per signal.
template<auto Signal> int signalIndex()
{
    static const int index = QMetaMethod::fromSignal(Signal).methodIndex();
    return index;
}

// The method index of a slot of meta (or a class it derives from) by its
// signature ("f(int)", normalised here).
inline int slotIndex(const QMetaObject& meta, const char* signature)
{
    const int index = meta.indexOfSlot(QMetaObject::normalizedSignature(signature).constData());
    Q_ASSERT_X(index >= 0, "methodconnection::slotIndex", signature);
    return index;
}

inline void connect(const QObject* sender, int signal, const QObject* receiver, int slot,
                    Qt::ConnectionType type = Qt::AutoConnection)
{
    QMetaObject::connect(sender, signal, receiver, slot, type);
}

} // namespace methodconnection

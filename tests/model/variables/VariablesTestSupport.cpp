/*
 * Prepares the types registry, reads fixtures and turns node states into byte arrays, so that
 * tests can compare and restore them. The undo recorder builds on the same state helpers, calling
 * them from within a node's change signals. Warning capture works through a list and a previous
 * handler shared by the whole file, so only one capture may be alive at a time.
 */
#include "tests/model/variables/VariablesTestSupport.h"

#include "tests/support/Fixtures.h"

#include <QFile>
#include <QJsonDocument>

#include <stdexcept>

#include "model/parameters/ParameterTypeFactories.h"
#include "model/types/TypesRegistry.h"
#include "tests/model/nodes/support/NodeTestSupport.h"

void ensureValueNodeTypes()
{
    ensureParameterTypes();
    // The static initialiser runs once per process, so the factories are registered a single time
    // however many SetUps call this.
    static const bool registered = [] {
        TypesRegistry& registry = *TypesRegistry::instance();
        registerParameterTypeFactories(registry);
        return true;
    }();
    (void)registered;
}

QByteArray variablesHexFixture(const QString& name)
{
    return testdata::readHex(QStringLiteral("variables/") + name);
}

// Throws for a fixture that is not one JSON object.
QJsonObject variablesJsonFixture(const QString& name)
{
    const QJsonDocument document =
        QJsonDocument::fromJson(testdata::readFile(QStringLiteral("variables/") + name));
    if (!document.isObject()) {
        throw std::runtime_error("fixture " + name.toStdString() + " is not a JSON object");
    }
    return document.object();
}

QByteArray undoSnapshot(BaseNodeDataModel& node)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    node.saveUndoState(out);
    return bytes;
}

QByteArray parameterUndoState(BaseNodeDataModel& node, int index, bool before)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The earlier state comes from what the node has kept for undo, the later one from its current
    // parameter.
    if (before) {
        node.saveParameterUndoState(out, index);
    } else {
        node.saveParameter(out, index);
    }
    return bytes;
}

void restoreParameterFrom(BaseNodeDataModel& node, const QByteArray& state, int index)
{
    QDataStream in(state);
    node.restoreParameter(in, index);
}

UndoRecords::UndoRecords(BaseNodeDataModel& node)
{
    // Both states are taken inside the slot, since a later change would overwrite them. With
    // m_guard as receiver, the connection ends when the recorder is destroyed.
    QObject::connect(&node, &BaseNodeDataModel::propertyChanged, &m_guard,
                     [this, &node](BaseNodeDataModel*, qint32 index) {
                         properties.append({index, parameterUndoState(node, index, true),
                                            parameterUndoState(node, index, false)});
                     });
    QObject::connect(&node, &BaseNodeDataModel::nodePortsChanged, &m_guard,
                     [this](BaseNodeDataModel*, QByteArray before, QByteArray after, PortChangeType kind,
                            QList<QtNodes::PortIndex> in, QList<QtNodes::PortIndex> out) {
                         portChanges.append({before, after, kind, in, out});
                     });
}

QList<int> UndoRecords::propertyIndexes() const
{
    QList<int> indexes;
    for (const PropertyChange& change : properties) {
        indexes.append(change.index);
    }
    return indexes;
}

namespace {
QStringList g_warnings;
QtMessageHandler g_previous = nullptr;

void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Warnings are kept and not passed on; other messages still reach the handler that was
    // installed before.
    if (type == QtWarningMsg) {
        g_warnings.append(message);
        return;
    }
    if (g_previous) {
        g_previous(type, context, message);
    }
}
} // namespace

WarningCapture::WarningCapture()
{
    g_warnings.clear();
    g_previous = qInstallMessageHandler(collect);
}

WarningCapture::~WarningCapture()
{
    // Restoring the handler leaves the collected list in place until the next capture clears it.
    qInstallMessageHandler(g_previous);
}

const QStringList& WarningCapture::messages() const
{
    return g_warnings;
}

#include "tests/model/nodes/support/NodeTestSupport.h"

#include "tests/canvas/support/Application.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QIODevice>

#include <stdexcept>

#include "model/nodes/BaseNodeDataModel.h"
#include "model/parameters/ParameterTypeFactories.h"
#include "model/types/TypesRegistry.h"

void ensureApplication()
{
    // The canvas tests' application, which is never destroyed: Qt's
    // process-wide input devices are torn down at exit and must not outlive
    // it.
    if (!QCoreApplication::instance()) {
        canvastest::application();
    }
}

void ensureParameterTypes()
{
    ensureApplication();
    static const bool registered = [] {
        registerParameterTypeFactories(*TypesRegistry::instance());
        return true;
    }();
    (void)registered;
}

QByteArray hexFixture(const QString& name)
{
    QFile file(QStringLiteral(BW_TEST_DATA_DIR "/nodes/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("missing fixture " + name.toStdString());
    }
    QByteArray hex;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const int comment = line.indexOf('#');
        hex += (comment < 0 ? line : line.left(comment)).simplified().replace(' ', QByteArray());
    }
    return QByteArray::fromHex(hex);
}

QByteArray binaryBlock(BaseNodeDataModel& node)
{
    QByteArray bytes;
    node.writeBinary(bytes);
    return bytes;
}

QByteArray streamBlock(BaseNodeDataModel& node)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    node.write(out);
    return bytes;
}

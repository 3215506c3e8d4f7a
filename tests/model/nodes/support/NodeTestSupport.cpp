/*
 * Holds set-up that can be repeated without harm and helpers that turn a node into bytes.
 * Registering the parameter types first makes sure an application object exists, and each block
 * helper fills a new, empty byte array.
 */
#include "tests/model/nodes/support/NodeTestSupport.h"

#include "tests/support/Fixtures.h"

#include "tests/support/TestApplication.h"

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
    // The shared test application, made here when the program's main made
    // none.
    if (!QCoreApplication::instance()) {
        testApplication();
    }
}

void ensureParameterTypes()
{
    ensureApplication();
    // A function-local static runs its initializer on the first call only, so later calls do not
    // register the factories again.
    static const bool registered = [] {
        registerParameterTypeFactories(*TypesRegistry::instance());
        return true;
    }();
    (void)registered;
}

QByteArray hexFixture(const QString& name)
{
    return testdata::readHex(QStringLiteral("nodes/") + name);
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

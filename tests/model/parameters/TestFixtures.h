#pragma once
// The fixtures of the parameter tests, under tests/data/parameters.
#include "tests/support/Fixtures.h"

namespace fixtures {
inline QByteArray readHex(const QString& name)
{
    return testdata::readHex(QStringLiteral("parameters/") + name);
}

inline QJsonObject readJson(const QString& name)
{
    return testdata::readJson(QStringLiteral("parameters/") + name);
}
} // namespace fixtures

#pragma once
#include "tests/support/Fixtures.h"

// A golden byte fixture of tests/data/select.
inline QByteArray selectFixtureBytes(const QString& name)
{
    return testdata::readHex(QStringLiteral("select/") + name);
}

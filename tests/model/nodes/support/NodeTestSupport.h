#pragma once
// Set-up shared by the node model tests.
#include <QByteArray>
#include <QString>

#include <memory>

class BaseNodeDataModel;

// The application object queued connections and widgets need (made once,
// kept for the whole test program).
void ensureApplication();

// Plugs the parameter classes into the shared types registry (once), after
// ensureApplication.
void ensureParameterTypes();

// The bytes of a fixture under tests/data/nodes: hexadecimal byte pairs,
// blanks and line breaks ignored, '#' to the end of a line a comment.
QByteArray hexFixture(const QString& name);

// The node's binary and QDataStream (Qt's default settings) blocks.
QByteArray binaryBlock(BaseNodeDataModel& node);
QByteArray streamBlock(BaseNodeDataModel& node);

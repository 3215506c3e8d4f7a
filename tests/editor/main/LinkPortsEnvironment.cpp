#include <gtest/gtest.h>

#include <QByteArray>

#include <string>

#include "tests/link/support/LinkTestSupport.h"

// Every main window serves the plug-in on the command server's port: each
// test process moves the link's ports to free ones of its own before the
// process-wide link is made, so parallel tests and a running editor never
// meet.
namespace {

class LinkPortsEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        qputenv("BRINDLEWICK_PORT_OFFSET", QByteArray::number(linktest::freePortOffset()));
    }
};

testing::Environment* const kLinkPortsEnvironment =
    testing::AddGlobalTestEnvironment(new LinkPortsEnvironment);

} // namespace

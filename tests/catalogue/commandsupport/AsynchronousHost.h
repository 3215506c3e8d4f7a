#pragma once
// An in-memory host that serves the command core for one test and completes
// every play inside its request, as the plug-in plays (asynchronously).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "photoshop/core/PlayEvents.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/memhost/HostDescriptorText.h"
#include "platform/memhost/HostFixture.h"
#include "platform/memhost/MemHost.h"
#include "tests/platform/memhost/PlainDocumentFixture.h"

class AsynchronousHost
{
public:
    AsynchronousHost()
        : m_host(std::make_unique<MemHost>())
    {
        basicSuite = m_host->basicSuite();
        pluginRef = m_host->pluginRef();
        playAsynchronously = true;
        m_host->setAsyncMode(AsyncMode::Immediate);
    }
    ~AsynchronousHost()
    {
        ReleaseCachedSuites();
        basicSuite = nullptr;
        pluginRef = nullptr;
        playAsynchronously = false;
    }
    MemHost& host() { return *m_host; }
    // A plain document, for the commands the host refuses while none is open.
    void openPlainDocument()
    {
        std::string error;
        ASSERT_TRUE(loadHostFixture(*m_host, kPlainDocumentFixture, error)) << error;
    }

    // The one play recorded since the last call, as descriptor text, after
    // checking its event and dialog option.
    std::string takePlayed(DescriptorEventID event, PIDialogPlayOptions options)
    {
        const auto plays = m_host->plays();
        m_host->clearPlays();
        if (plays.size() != 1) {
            ADD_FAILURE() << plays.size() << " plays";
            return {};
        }
        EXPECT_EQ(plays[0].event, event);
        EXPECT_EQ(plays[0].options, options);
        return descriptorText(plays[0].descriptor, m_host.get());
    }

private:
    std::unique_ptr<MemHost> m_host;
};

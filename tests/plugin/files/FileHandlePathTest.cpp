/*
 * Checks the conversion of an alias handle, for a local or a cloud file, into a UTF-16 path. An
 * in-memory host supplies the suites, can be told to fail chosen calls, and counts the handles and
 * ZStrings still alive. The tests expect that a failure leaves the caller's path unchanged and
 * that what the conversion acquires is released again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "photoshop/core/SuiteAccess.h"
#include "platform/memhost/MemHost.h"
#include "plugin/files/bytes/FileHandlePath.h"

using namespace plugin;

namespace {

class FileHandlePathTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The suite getters work through the two globals set here, so the host has to exist before
        // a test makes its first alias.
        host = std::make_unique<MemHost>();
        basicSuite = host->basicSuite();
        pluginRef = host->pluginRef();
    }
    void TearDown() override
    {
        // The cached suites belong to this host, so they are given back while it and the globals
        // still exist. Destroying the host first would leave the cache pointing at freed suites
        // for the next test.
        ReleaseCachedSuites();
        basicSuite = nullptr;
        pluginRef = nullptr;
        host.reset();
    }
    // The caller owns the handle and must dispose of it.
    Handle makeAlias(const std::u16string& path)
    {
        std::u16string terminated = path + u'\0';
        Handle alias = nullptr;
        EXPECT_EQ(GetAliasUtilitySuite()->MakeAliasFromWidePath(
                      reinterpret_cast<const UTF16Unit*>(terminated.c_str()), &alias),
                  noErr);
        return alias;
    }
    Handle makeCloudAlias(const std::string& path)
    {
        Handle alias = nullptr;
        EXPECT_EQ(GetAliasUtilitySuite()->MakeAliasFromCloudPath(path.c_str(), &alias), noErr);
        return alias;
    }
    std::unique_ptr<MemHost> host;
};

} // namespace

TEST_F(FileHandlePathTest, FileAliasGivesItsWidePath)
{
    Handle alias = makeAlias(u"C:/pictures/\u00E9t\u00E9.psd");
    std::u16string path;
    EXPECT_EQ(fileHandleToU16Path(alias, path), noErr);
    EXPECT_EQ(path, u"C:/pictures/\u00E9t\u00E9.psd");
    GetHandleSuite()->Dispose(alias);
    // Zero after the one Dispose shows that the conversion left no handle of its own behind.
    EXPECT_EQ(host->liveHandles(), 0u);
}

TEST_F(FileHandlePathTest, CloudAliasGivesItsZStringAndReleasesIt)
{
    Handle alias = makeCloudAlias("/cloud-content/a.psd");
    std::u16string path;
    EXPECT_EQ(fileHandleToU16Path(alias, path), noErr);
    EXPECT_EQ(path, u"/cloud-content/a.psd");
    // Checked before the alias is disposed of, so the release must have been done by the
    // conversion itself.
    EXPECT_EQ(host->liveZStrings(), 0u);
    GetHandleSuite()->Dispose(alias);
}

TEST_F(FileHandlePathTest, EmptyHandleIsSuccessThatLeavesThePath)
{
    Handle alias = makeAlias(u"C:/a.psd");
    // The alias is a real one; the failing size call is what makes the handle count as empty. The
    // result is noErr all the same, so a caller cannot tell this case by the error and must look
    // at the path.
    host->injectFault(HostFault::on(HostCall::HandleGetSize, kHostErrInjected));
    std::u16string path = u"before";
    EXPECT_EQ(fileHandleToU16Path(alias, path), noErr);
    EXPECT_EQ(path, u"before");
    // The fault is lifted before the clean-up, so that Dispose runs on a working host.
    host->clearFaults();
    GetHandleSuite()->Dispose(alias);
}

TEST_F(FileHandlePathTest, SuiteErrorsAreReturnedAndLeaveThePath)
{
    // One call fails at a time, on a fresh alias, so an error from either step has to come back
    // unchanged.
    const HostCall failing[] = {HostCall::AliasIsCloud, HostCall::AliasGetWidePath};
    for (HostCall call : failing) {
        Handle alias = makeAlias(u"C:/a.psd");
        host->injectFault(HostFault::on(call, kHostErrInjected));
        std::u16string path = u"before";
        EXPECT_EQ(fileHandleToU16Path(alias, path), kHostErrInjected);
        EXPECT_EQ(path, u"before");
        host->clearFaults();
        GetHandleSuite()->Dispose(alias);
    }
    Handle cloud = makeCloudAlias("/cloud-content/a.psd");
    // This call fails when the ZString already exists, so the error path has to release it too, as
    // the live count below checks.
    host->injectFault(HostFault::on(HostCall::ZStringAsUnicode, kHostErrInjected));
    std::u16string path = u"before";
    EXPECT_EQ(fileHandleToU16Path(cloud, path), kHostErrInjected);
    EXPECT_EQ(path, u"before");
    EXPECT_EQ(host->liveZStrings(), 0u);
    host->clearFaults();
    GetHandleSuite()->Dispose(cloud);
}

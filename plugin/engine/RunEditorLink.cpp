#include "plugin/engine/RunEditorLink.h"

#include <iostream>

#include "plugin/files/bytes/Utf16Text.h"
#include "plugin/link/EditorLink.h"
#include "plugin/link/EditorRequestWriter.h"
#include "plugin/link/EditorServiceRequests.h"
#include "plugin/link/LibraryFiles.h"
#include "plugin/link/RunNotifications.h"

namespace plugin {

namespace {

constexpr std::int32_t kLibrariesModified = 257;

template<typename Exchange> void guarded(Exchange exchange)
{
    try {
        exchange();
    } catch (const zmq::error_t& error) {
        std::cerr << "ZeroMQ error: " << error.what() << " (errno: " << error.num() << ")" << std::endl;
    } catch (const std::exception& error) {
        std::cerr << "Standard exception: " << error.what() << std::endl;
    }
}

class LinkedEditor : public RunEditorLink
{
public:
    bool librariesModified() override
    {
        bool modified = false;
        guarded([&] {
            const std::optional<ByteArray> reply =
                exchangeWithEditor(EditorRequestWriter(kLibrariesModified).bytes());
            modified = reply && !reply->empty() && reply->front() != 0;
        });
        return modified;
    }
    void loadLibraries() override
    {
        guarded([] {
            librariesFolder.clear();
            libraryFileNames.clear();
            requestEditorLibraries();
            loadEditorLibraries();
        });
    }
    void scriptStarted(std::int32_t number, const std::u16string& path, const std::u16string& name) override
    {
        guarded([&] { notifyScriptStarted(number, path, name); });
    }
    void scriptFinished(std::int32_t number, const std::u16string& path, const std::u16string& name) override
    {
        guarded([&] { notifyScriptFinished(number, path, name); });
    }
    void nodeStarted(std::int32_t number, const std::u16string& caption) override
    {
        guarded([&] { notifyNodeStarted(number, caption); });
    }
    void outputLine(const std::string& line) override
    {
        guarded([&] { requestEditorWriteOutput(toUtf16(line), true); });
    }
};

} // namespace

std::unique_ptr<RunEditorLink> makeLinkedEditor()
{
    return std::make_unique<LinkedEditor>();
}

} // namespace plugin

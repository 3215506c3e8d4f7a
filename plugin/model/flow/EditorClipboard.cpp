/*
 * Keeps one shared service pointer behind a mutex; both are function-local statics, so they are
 * built on first use.
 */
#include "plugin/model/flow/EditorClipboard.h"

#include <mutex>

namespace plugin {

namespace {

std::mutex& serviceMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<EditorClipboardService>& installed()
{
    static std::shared_ptr<EditorClipboardService> service;
    return service;
}

} // namespace

void setEditorClipboardService(std::shared_ptr<EditorClipboardService> service)
{
    std::lock_guard<std::mutex> lock(serviceMutex());
    installed() = std::move(service);
}

std::shared_ptr<EditorClipboardService> editorClipboardService()
{
    std::lock_guard<std::mutex> lock(serviceMutex());
    // Returned as an owning copy, so the caller's service survives a replacement; calls on it run
    // outside this lock.
    return installed();
}

} // namespace plugin

/*
 * Adapts the editor's command services to the clipboard and output interfaces of the value nodes.
 * The adapters hold only a reference and keep no clipboard data, so each call asks the services
 * afresh.
 */
#include "link/core/SessionValueServices.h"

#include <memory>

QString clipboardFileAt(EditorCommandServices& services, std::int32_t index)
{
    // The list is fetched once, so the bounds check and the access agree even if the clipboard
    // changes after an earlier fileCount. With three paths, indexes 0 to 2 give a path; -1 and 3
    // give empty text.
    const QStringList paths = services.clipboardFilePaths();
    return index >= 0 && index < paths.size() ? paths.at(index) : QString();
}

bool LocalClipboardService::hasFileList()
{
    return m_services.clipboardHasUrls();
}

std::int32_t LocalClipboardService::fileCount()
{
    return static_cast<std::int32_t>(m_services.clipboardFilePaths().size());
}

std::u16string LocalClipboardService::fileName(std::int32_t index)
{
    return clipboardFileAt(m_services, index).toStdU16String();
}

bool LocalClipboardService::hasImage()
{
    return m_services.clipboardHasImage();
}

std::int32_t LocalClipboardService::imageWidth()
{
    return m_services.clipboardImageSize().width();
}

std::int32_t LocalClipboardService::imageHeight()
{
    return m_services.clipboardImageSize().height();
}

bool LocalOutputService::writeLine(const std::u16string& message, bool writeTime)
{
    m_services.writeOutputLine(QString::fromStdU16String(message), writeTime);
    // Reports success unconditionally, since writeOutputLine's outcome is not looked at.
    return true;
}

void installSessionValueServices(EditorCommandServices& services)
{
    installClipboardService(std::make_shared<LocalClipboardService>(services));
    installOutputService(std::make_shared<LocalOutputService>(services));
}

void removeSessionValueServices()
{
    installClipboardService(nullptr);
    installOutputService(nullptr);
}

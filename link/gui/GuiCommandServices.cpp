#include "link/gui/GuiCommandServices.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>

namespace {
constexpr std::chrono::milliseconds kShutdownPoll(50);

const QMimeData* clipboardData()
{
    return QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
}
} // namespace

GuiCommandServices::GuiCommandServices(LinkSession& session, QObject* parent)
    : QObject(parent)
    , m_session(session)
{}

void GuiCommandServices::setLibraryListReader(std::function<QStringList(const QString&)> reader)
{
    m_libraryListReader = std::move(reader);
}

void GuiCommandServices::setLibrariesModifiedFlag(std::function<bool()> flag)
{
    m_librariesModified = std::move(flag);
}

template<typename T> T GuiCommandServices::onGuiThread(std::function<T()> work)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        throw std::runtime_error("The clipboard needs the application object.");
    if (QThread::currentThread() == application->thread())
        return work();
    // The promise is shared with the posted call, so a call that runs after
    // the server gave up writes into a promise nobody waits for.
    auto promise = std::make_shared<std::promise<T>>();
    std::future<T> result = promise->get_future();
    QMetaObject::invokeMethod(
        application,
        [promise, work] {
            try {
                promise->set_value(work());
            } catch (...) {
                promise->set_exception(std::current_exception());
            }
        },
        Qt::QueuedConnection);
    while (result.wait_for(kShutdownPoll) != std::future_status::ready) {
        if (m_session.isShutDown() || m_stopping.load())
            throw std::runtime_error("The editor is shutting down.");
    }
    return result.get();
}

QString GuiCommandServices::librariesFolder()
{
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (location.isEmpty())
        return {};
    return QDir::cleanPath(location + QStringLiteral("/Libraries")) + QLatin1Char('/');
}

QStringList GuiCommandServices::libraryFileNames(const QString& folder)
{
    return m_libraryListReader ? m_libraryListReader(folder) : QStringList();
}

bool GuiCommandServices::librariesModified()
{
    return m_librariesModified && m_librariesModified();
}

void GuiCommandServices::writeOutputLine(const QString& line, bool writeTime)
{
    emit newLogMessage(line, writeTime);
}

bool GuiCommandServices::clipboardHasUrls()
{
    return onGuiThread<bool>([] {
        const QMimeData* data = clipboardData();
        return data && data->hasUrls();
    });
}

QStringList GuiCommandServices::clipboardFilePaths()
{
    return onGuiThread<QStringList>([] {
        QStringList paths;
        if (const QMimeData* data = clipboardData())
            for (const QUrl& url : data->urls())
                paths << url.toLocalFile();
        return paths;
    });
}

bool GuiCommandServices::clipboardHasImage()
{
    return onGuiThread<bool>([] {
        const QMimeData* data = clipboardData();
        return data && data->hasImage();
    });
}

QSize GuiCommandServices::clipboardImageSize()
{
    return onGuiThread<QSize>([] {
        const QMimeData* data = clipboardData();
        if (!data || !data->hasImage())
            return QSize(0, 0);
        return qvariant_cast<QImage>(data->imageData()).size();
    });
}

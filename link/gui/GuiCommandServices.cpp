#include "link/gui/GuiCommandServices.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <exception>
#include <optional>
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
    std::lock_guard lock(m_mutex);
    m_libraryListReader = std::move(reader);
}

void GuiCommandServices::setLibrariesModifiedFlag(std::function<bool()> flag)
{
    std::lock_guard lock(m_mutex);
    m_librariesModified = std::move(flag);
}

template<typename T> T GuiCommandServices::onGuiThread(std::function<T()> work)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        throw std::runtime_error("The clipboard needs the application object.");
    if (QThread::currentThread() == application->thread())
        return work();
    auto result = std::make_shared<std::optional<T>>();
    auto failure = std::make_shared<std::exception_ptr>();
    auto pending = std::make_shared<PendingWork>();
    pending->run = [work = std::move(work), result, failure] {
        try {
            *result = work();
        } catch (...) {
            *failure = std::current_exception();
        }
    };
    {
        std::lock_guard lock(m_mutex);
        m_pending.push_back(pending);
    }
    // Queued by name: the call carries nothing but this object, and the work
    // itself is handed over through m_pending under the lock.
    QMetaObject::invokeMethod(this, "runPendingWork", Qt::QueuedConnection);
    std::unique_lock lock(m_mutex);
    while (!pending->done) {
        if (m_session.isShutDown() || m_stopping.load()) {
            // Work not yet taken is dropped; work the GUI thread is running
            // keeps its own result.
            m_pending.erase(std::remove(m_pending.begin(), m_pending.end(), pending), m_pending.end());
            throw std::runtime_error("The editor is shutting down.");
        }
        m_workDone.wait_for(lock, kShutdownPoll);
    }
    if (*failure)
        std::rethrow_exception(*failure);
    return std::move(**result);
}

void GuiCommandServices::runPendingWork()
{
    for (;;) {
        std::shared_ptr<PendingWork> next;
        {
            std::lock_guard lock(m_mutex);
            if (m_pending.empty())
                return;
            next = std::move(m_pending.front());
            m_pending.pop_front();
        }
        next->run();
        {
            std::lock_guard lock(m_mutex);
            next->done = true;
        }
        m_workDone.notify_all();
    }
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
    std::function<QStringList(const QString&)> reader;
    {
        std::lock_guard lock(m_mutex);
        reader = m_libraryListReader;
    }
    return reader ? reader(folder) : QStringList();
}

bool GuiCommandServices::librariesModified()
{
    std::function<bool()> flag;
    {
        std::lock_guard lock(m_mutex);
        flag = m_librariesModified;
    }
    return flag && flag();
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

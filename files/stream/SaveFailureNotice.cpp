#include "files/stream/SaveFailureNotice.h"

#include <QSet>
#include <QtDebug>

#include <mutex>

namespace savefailurenotice {

namespace {

struct State
{
    std::mutex mutex;
    Sink sink;
    // The files whose failure has been said and that have not been saved
    // since.
    QSet<QString> said;
};

State& state()
{
    static State instance;
    return instance;
}

} // namespace

void installSink(Sink sink)
{
    const std::lock_guard<std::mutex> lock(state().mutex);
    state().sink = std::move(sink);
}

void failed(const QString& path, const QString& text)
{
    qWarning().noquote() << text;
    Sink sink;
    {
        const std::lock_guard<std::mutex> lock(state().mutex);
        if (state().said.contains(path))
            return;
        state().said.insert(path);
        sink = state().sink;
    }
    if (sink)
        sink(text);
}

void saved(const QString& path)
{
    const std::lock_guard<std::mutex> lock(state().mutex);
    state().said.remove(path);
}

} // namespace savefailurenotice

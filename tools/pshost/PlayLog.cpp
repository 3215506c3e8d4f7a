/*
 * Turns the host's record of plays into text on a stream, with a count of the plays already
 * written as its only position. That count is both the index to resume from and the basis of the
 * printed number. A mutex keeps flushed plays and separate lines from mixing.
 */
#include "tools/pshost/PlayLog.h"

#include <sstream>

#include "platform/memhost/HostDescriptorText.h"
#include "platform/memhost/MemHost.h"
#include "platform/photoshop/FourCharCode.h"

namespace {

std::string indented(const std::string& text)
{
    std::istringstream lines(text);
    std::string line;
    std::string out;
    while (std::getline(lines, line))
        out += "  " + line + "\n";
    return out;
}

} // namespace

PlayLog::PlayLog(MemHost& host, std::FILE* out)
    : m_host(host)
    , m_out(out)
{}

void PlayLog::flush(bool all)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::vector<PlayRecord> plays = m_host.playsFrom(m_written);
    std::size_t written = 0;
    for (const PlayRecord& play : plays) {
        // Stopping here, not skipping, keeps the order: if plays 1 and 3 have executed but 2 is
        // pending, only 1 is written, and 3 waits for 2.
        if (!play.executed && !all)
            break;
        const std::string name = m_host.textOfId(play.event);
        std::string text = "play " + std::to_string(m_written + 1) + " " +
                           (name.empty() ? fourCharCodeText(play.event) : "\"" + name + "\"") + " dialog " +
                           std::to_string(play.options) +
                           (play.asynchronous ? " asynchronous" : " synchronous") +
                           (play.executed ? " result " + std::to_string(play.result) : " pending") + "\n";
        if (play.hasDescriptor)
            text += indented(descriptorText(play.descriptor, &m_host));
        std::fputs(text.c_str(), m_out);
        ++m_written;
        ++written;
    }
    // Dropped only after the loop, once their text has been handed to the stream.
    if (written)
        m_host.forgetPlaysBefore(m_written);
    std::fflush(m_out);
}

void PlayLog::line(const std::string& text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::fputs((text + "\n").c_str(), m_out);
    std::fflush(m_out);
}

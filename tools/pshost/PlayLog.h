#pragma once
// Writes every event the host received, in order, as stable text:
//
//   play 1 'Mk  ' dialog 2 asynchronous result 0
//     'null' obj  ...
//
// followed by the descriptor's text form, indented. Written as they come;
// a play still pending is written once it has been executed. A play once
// written is dropped from the host, so a host that serves for long keeps
// only the plays not written yet, and a flush costs what is new, not what
// came before.
#include <cstddef>
#include <cstdio>
#include <mutex>
#include <string>

class MemHost;

class PlayLog
{
public:
    PlayLog(MemHost& host, std::FILE* out);

    // Writes the plays executed since the last call; with all, also those
    // still pending. Safe to call from several threads.
    void flush(bool all = false);
    // Writes a line of its own between the plays.
    void line(const std::string& text);

private:
    MemHost& m_host;
    std::FILE* m_out;
    std::mutex m_mutex;
    std::size_t m_written = 0;
};

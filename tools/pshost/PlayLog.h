#pragma once
// Writes every event the host received, in order, as stable text:
//
//   play 1 'Mk  ' dialog 2 asynchronous result 0
//     'null' obj  ...
//
// followed by the descriptor's text form, indented. Written as they come;
// a play still pending is written once it has been executed.
#include <cstddef>
#include <cstdio>
#include <string>

class MemHost;

class PlayLog
{
public:
    PlayLog(MemHost& host, std::FILE* out);

    // Writes the plays executed since the last call; with all, also those
    // still pending.
    void flush(bool all = false);

private:
    MemHost& m_host;
    std::FILE* m_out;
    std::size_t m_written = 0;
};

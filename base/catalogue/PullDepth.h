#pragma once
// A value node computes its output on demand, reading its own inputs first:
// every node of a chain of value nodes adds one nested native call, so a
// long enough chain would overflow the stack of the thread that runs the
// graph. Both programs' node models count their pulls in progress with
// PullDepthGuard, which refuses a pull deeper than kMaxPullDepth nodes (the
// same number in both, so a graph one program refuses the other refuses too)
// or one that would leave less than kPullStackReserve bytes of the thread's
// stack (a thread with a small stack, a build with large frames) with
// PullTooDeep, whose text names the upstream node that was not computed.
#include <cstddef>
#include <stdexcept>
#include <string>

#include "base/values/OSErr.h"

constexpr int kMaxPullDepth = 2000;
// What stays free below the deepest pull: room for the deepest node's own
// work (a host command, a file or text service) and for unwinding.
constexpr std::size_t kPullStackReserve = 512 * 1024;

// A pull that is refused: the value it asked for is not computed, and the
// node that asked must not run on what it would otherwise read instead.
class PullRefused : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class PullTooDeep : public PullRefused
{
public:
    using PullRefused::PullRefused;
};

// The value of a query node that could not get it (its callback reported
// failure, CatalogueNode::refuseOutput): the pull is refused with the query
// node's name and error. A command node that needs the value does not play
// and fails with that error, the run going on as after any failing command;
// a flow node that needs it ends its chain there; a value node between them
// passes the refusal on (it lets the exception through).
class ValueRefused : public PullRefused
{
public:
    // source: the query node as the run's messages name it; reason: what its
    // host said of the refusal (`no layer named "Title"`), empty when nothing.
    ValueRefused(std::string source, OSErr error, std::string reason = {});
    const std::string& source() const { return m_source; }
    OSErr error() const { return m_error; }
    const std::string& reason() const { return m_reason; }

private:
    std::string m_source;
    OSErr m_error;
    std::string m_reason;
};

class PullDepthGuard
{
public:
    // nodeName() names the upstream node whose output the pull computes; it
    // is called only when the pull is refused, so the common case builds no
    // text.
    template<typename NameOf> explicit PullDepthGuard(NameOf&& nodeName)
    {
        const Refusal refusal = enter();
        if (refusal != Refusal::None)
            refuse(refusal, nodeName());
    }
    ~PullDepthGuard();
    PullDepthGuard(const PullDepthGuard&) = delete;
    PullDepthGuard& operator=(const PullDepthGuard&) = delete;

    // The pulls in progress on the calling thread.
    static int depth();

private:
    enum class Refusal
    {
        None,
        Depth,
        Stack,
    };
    static Refusal enter();
    [[noreturn]] static void refuse(Refusal refusal, const std::string& nodeName);
};

// Called inside a catch block of a node's execution: rethrows the exception
// being handled when it is a refused pull (PullRefused), so that it ends the
// run with its text instead of being turned into the node's error code; does
// nothing for any other exception.
void rethrowRefusedPull();

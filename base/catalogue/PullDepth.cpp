#include "base/catalogue/PullDepth.h"

#include <utility>

#if defined(__GLIBC__)
#include <pthread.h>
#endif

namespace {

thread_local int t_depth = 0;

#if defined(__GLIBC__)
// The lowest address of the calling thread's stack (stacks grow downwards
// on every target the plug-in runs on here), looked up once per thread;
// null when the thread's bounds cannot be read.
const char* stackLow()
{
    thread_local const char* low = [] {
        const char* found = nullptr;
        pthread_attr_t attributes;
        if (pthread_getattr_np(pthread_self(), &attributes) == 0) {
            void* address = nullptr;
            std::size_t size = 0;
            if (pthread_attr_getstack(&attributes, &address, &size) == 0)
                found = static_cast<const char*>(address);
            pthread_attr_destroy(&attributes);
        }
        return found;
    }();
    return low;
}

bool stackRunsShort()
{
    const char* low = stackLow();
    const char* here = static_cast<const char*>(__builtin_frame_address(0));
    return low && here > low && static_cast<std::size_t>(here - low) < kPullStackReserve;
}
#else
bool stackRunsShort()
{
    return false;
}
#endif

} // namespace

PullDepthGuard::~PullDepthGuard()
{
    --t_depth;
}

int PullDepthGuard::depth()
{
    return t_depth;
}

PullDepthGuard::Refusal PullDepthGuard::enter()
{
    if (t_depth >= kMaxPullDepth)
        return Refusal::Depth;
    if (stackRunsShort())
        return Refusal::Stack;
    ++t_depth;
    return Refusal::None;
}

void PullDepthGuard::refuse(Refusal refusal, const std::string& nodeName)
{
    if (refusal == Refusal::Depth)
        throw PullTooDeep("The value of " + nodeName + " is not computed: it lies more than " +
                          std::to_string(kMaxPullDepth) + " value nodes deep in a chain of value nodes.");
    throw PullTooDeep("The value of " + nodeName +
                      " is not computed: the chain of value nodes it lies in is too deep for the stack of the "
                      "thread that runs it.");
}

ValueRefused::ValueRefused(std::string source, OSErr error, std::string reason)
    : PullRefused("The value of " + source + " is not computed: its query failed with error " +
                  std::to_string(error) + (reason.empty() ? "" : ": " + reason) + ".")
    , m_source(std::move(source))
    , m_error(error)
    , m_reason(std::move(reason))
{}

void rethrowRefusedPull()
{
    try {
        throw;
    } catch (const PullRefused&) {
        throw;
    } catch (...) {
    }
}

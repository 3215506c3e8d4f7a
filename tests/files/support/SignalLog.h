/*
 * Connects to a signal on construction and keeps one tuple of arguments for each emission, in
 * order, for a test to look at afterwards.
 */
#pragma once
// Records every emission of one signal with its arguments.
#include <QObject>

#include <tuple>
#include <type_traits>
#include <vector>

namespace filefixtures {

template<typename... Args> class SignalLog
{
public:
    template<typename Sender, typename Signal> SignalLog(Sender* sender, Signal signal)
    {
        // The lambda holds this log's address, so the log must stay in place and outlive the
        // sender's emissions.
        QObject::connect(sender, signal, [this](Args... args) { calls.emplace_back(args...); });
    }

    std::size_t size() const { return calls.size(); }
    template<std::size_t I> const auto& arg(std::size_t call) const { return std::get<I>(calls.at(call)); }

    std::vector<std::tuple<std::decay_t<Args>...>> calls;
};

} // namespace filefixtures

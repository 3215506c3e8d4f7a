/*
 * Copies a signal's arguments into a vector through a connected lambda, so tests can read them
 * after the emission.
 */
#pragma once
#include <QObject>

#include <tuple>
#include <type_traits>
#include <vector>

// Records every emission of one signal with its arguments, in order.
template<typename... Args> class SignalRecorder
{
public:
    template<typename Sender, typename Signal> SignalRecorder(Sender* sender, Signal signal)
    {
        QObject::connect(sender, signal, &m_context, [this](Args... args) { calls.emplace_back(args...); });
    }

    int count() const { return static_cast<int>(calls.size()); }

    template<size_t N> auto arg(int call) const { return std::get<N>(calls.at(call)); }

    std::vector<std::tuple<std::decay_t<Args>...>> calls;

private:
    // Declared after calls, so it is destroyed first and disconnects the lambda before the vector
    // goes.
    QObject m_context;
};

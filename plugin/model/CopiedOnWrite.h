#pragma once
// A value that copies share until one of them changes it: reads never
// unshare; owned() makes the value this holder's own first (a copy of the
// shared one, or a new one where there was none). A shared value is only ever
// read, so copies may be read on several threads at once.
#include <memory>

namespace plugin {

template<class T> class CopiedOnWrite
{
public:
    // The value, or null when none was ever made.
    const T* get() const { return m_value.get(); }
    bool sharesWith(const CopiedOnWrite& other) const { return m_value == other.m_value; }

    T& owned()
    {
        if (!m_value)
            m_value = std::make_shared<T>();
        else if (m_value.use_count() > 1)
            m_value = std::make_shared<T>(*m_value);
        return *m_value;
    }

private:
    std::shared_ptr<T> m_value;
};

} // namespace plugin

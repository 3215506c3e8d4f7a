#pragma once

#include "model/portdataeditors/BaseNodePortDataEditor.h"

// The editor of one value type whose port data class is PortData: typed
// access to the current and previous values.
template<typename PortData> class TypedPortDataEditor : public BaseNodePortDataEditor
{
public:
    using Value = typename PortData::Value;

    TypedPortDataEditor()
        : BaseNodePortDataEditor(new PortData(), new PortData())
    {}

    const Value& currentValue() const { return static_cast<const PortData&>(*m_current).value(); }
    const Value& previousValueOf() const { return static_cast<const PortData&>(*m_previous).value(); }

protected:
    void setCurrent(const Value& v) { static_cast<PortData&>(*m_current).assign(v); }
    void setPrevious(const Value& v) { static_cast<PortData&>(*m_previous).assign(v); }
};

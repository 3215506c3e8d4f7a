#pragma once
#include "model/select/BaseSwitchNode.h"

#include "model/parameters/BaseNodeParameter.h"

// The part both switches share, over their condition class Info (whose
// `value` is the case value) and their lookup table (an ordered map for
// integers, a hash for texts, both value → position).
//
// The table is built on the first question after a change, from the last
// condition to the first, so that among equal values the lowest position
// wins; a run then answers each question with one lookup.
template<class Info, class Lookup> class KeyedSwitchNode : public BaseSwitchNode
{
public:
    using Value = typename Info::Value;

    KeyedSwitchNode(bool withWidgets, const Value& initialSelector)
        : BaseSwitchNode(withWidgets)
        , m_selector(initialSelector)
    {}

    // Reads Index into the selector (the last value stays when Index gives
    // none) and reports success; the entry port is not kept.
    void execute(int, bool) override
    {
        if (m_parameters.size() >= 2)
            m_parameters.at(1)->getValue(m_selector);
        reportExecuted(0);
    }

    // A matching condition whose output is not linked ends the chain: the run
    // does not fall back to Default.
    std::weak_ptr<BaseNodeDataModel> nextNodeToRun() const override
    {
        // An Index a query could not get ends the chain.
        if (!refusedBy().empty())
            return {};
        const int p = matchingPosition();
        return p >= 0 ? m_conditions.at(p)->target : m_defaultNode;
    }

    int nextNodeInPort() const override
    {
        if (!refusedBy().empty())
            return -1;
        const int p = matchingPosition();
        return p >= 0 ? m_conditions.at(p)->targetInPort : m_defaultInPort;
    }

    void clearConditionLookup() override { m_conditionLookup.reset(); }

    QSharedPointer<BaseOutPortInfo> createOutPortInfo(std::int32_t position) override
    {
        return QSharedPointer<Info>::create(position);
    }

    const Value& currentSelector() const { return m_selector; }
    bool hasConditionLookup() const { return m_conditionLookup != nullptr; }

protected:
    int matchingPosition() const
    {
        if (!m_conditionLookup) {
            auto table = std::make_shared<Lookup>();
            for (int p = conditionCount() - 1; p >= 0; --p)
                table->insert(m_conditions.at(p).template staticCast<Info>()->value, p);
            m_conditionLookup = table;
        }
        const auto found = m_conditionLookup->constFind(m_selector);
        return found == m_conditionLookup->constEnd() ? -1 : found.value();
    }

    mutable std::shared_ptr<Lookup> m_conditionLookup;
    Value m_selector;
};

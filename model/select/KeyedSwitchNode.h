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
        , selector(initialSelector)
    {}

    // Reads Index into the selector (the last value stays when Index gives
    // none) and reports success; the entry port is not kept.
    void execute(int, bool) override
    {
        if (parameters.size() >= 2)
            parameters.at(1)->getValue(selector);
        reportExecuted(0);
    }

    // A matching condition whose output is not linked ends the chain: the run
    // does not fall back to Default.
    std::weak_ptr<BaseNodeDataModel> nextNodeToRun() const override
    {
        const int p = matchingPosition();
        return p >= 0 ? conditions.at(p)->target : defaultNode;
    }

    int nextNodeInPort() const override
    {
        const int p = matchingPosition();
        return p >= 0 ? conditions.at(p)->targetInPort : defaultInPort;
    }

    void clearConditionLookup() override { conditionLookup.reset(); }

    QSharedPointer<BaseOutPortInfo> createOutPortInfo(std::int32_t position) override
    {
        return QSharedPointer<Info>::create(position);
    }

    const Value& currentSelector() const { return selector; }
    bool hasConditionLookup() const { return conditionLookup != nullptr; }

protected:
    int matchingPosition() const
    {
        if (!conditionLookup) {
            auto table = std::make_shared<Lookup>();
            for (int p = conditionCount() - 1; p >= 0; --p)
                table->insert(conditions.at(p).template staticCast<Info>()->value, p);
            conditionLookup = table;
        }
        const auto found = conditionLookup->constFind(selector);
        return found == conditionLookup->constEnd() ? -1 : found.value();
    }

    mutable std::shared_ptr<Lookup> conditionLookup;
    Value selector;
};

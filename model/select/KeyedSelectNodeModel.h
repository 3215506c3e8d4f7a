#pragma once
#include "model/select/BaseSelectNodeModel.h"

#include "model/parameters/BaseNodeParameter.h"

#include <QMap>

#include <memory>

// The output of a keyed select node over its option info class Info (whose
// key type is Info::Key): the first option whose key equals the index, else
// the default option. The key-to-position map is built on the first request
// after an invalidation, so that a read costs one lookup and the evaluation
// of the index and of the chosen option only.
template<class Info> class KeyedSelectNodeModel : public BaseSelectNodeModel
{
public:
    using Key = typename Info::Key;

    using BaseSelectNodeModel::BaseSelectNodeModel;
    ~KeyedSelectNodeModel() override { m_lookup.reset(); }

    std::shared_ptr<QtNodes::NodeData> outData(QtNodes::PortIndex) override
    {
        if (!m_defaultOption)
            return nullptr;
        if (!m_lookup) {
            auto table = std::make_shared<QMap<Key, int>>();
            // Later writes win: a key several options share maps to the first.
            for (int k = optionCount() - 1; k >= 0; --k)
                table->insert(m_options.at(k).template staticCast<Info>()->indexValue(), k);
            m_lookup = table;
        }
        Key index{};
        if (!m_indexParameter->getValue(index))
            index = Key{};
        const auto found = m_lookup->constFind(index);
        if (found != m_lookup->constEnd())
            return m_options.at(found.value())->parameter()->nodeData();
        return m_defaultOption->nodeData();
    }

    void invalidateLookup() override { m_lookup.reset(); }

    QSharedPointer<BaseOptionInfo> createOptionInfo(QSharedPointer<BaseNodeParameter> parameter) override
    {
        return QSharedPointer<Info>::create(std::move(parameter));
    }

    bool hasLookup() const { return m_lookup != nullptr; }

protected:
    std::shared_ptr<QMap<Key, int>> m_lookup;
};

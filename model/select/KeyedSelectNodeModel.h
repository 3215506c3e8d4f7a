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
    ~KeyedSelectNodeModel() override { lookup.reset(); }

    std::shared_ptr<QtNodes::NodeData> outData(QtNodes::PortIndex) override
    {
        if (!defaultOption)
            return nullptr;
        if (!lookup) {
            auto table = std::make_shared<QMap<Key, int>>();
            // Later writes win: a key several options share maps to the first.
            for (int k = optionCount() - 1; k >= 0; --k)
                table->insert(options.at(k).template staticCast<Info>()->indexValue(), k);
            lookup = table;
        }
        Key index{};
        if (!indexParameter->getValue(index))
            index = Key{};
        const auto found = lookup->constFind(index);
        if (found != lookup->constEnd())
            return options.at(found.value())->parameter()->nodeData();
        return defaultOption->nodeData();
    }

    void invalidateLookup() override { lookup.reset(); }

    QSharedPointer<BaseOptionInfo> createOptionInfo(QSharedPointer<BaseNodeParameter> parameter) override
    {
        return QSharedPointer<Info>::create(std::move(parameter));
    }

    bool hasLookup() const { return lookup != nullptr; }

protected:
    std::shared_ptr<QMap<Key, int>> lookup;
};

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "plugin/model/NodePortSettingsClasses.h"
#include "plugin/model/TypesRegistry.h"

namespace typesRegistryTest {

using namespace plugin;

TEST(TypesRegistryTest, FileTypesMapOntoPortTypes)
{
    const auto registry = TypesRegistry::instance();
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {0, 0}, {2, 1}, {1, 3}, {4, 1}, {3, 2}, {5, 4}, {6, 5}, {7, 3},
        {9, 3}, {8, 3}, {10, 6}, {11, 7}, {-1, -1}, {12, kNoPortTypeId}, {kNoPortTypeId, kNoPortTypeId},
    };
    for (const auto& [fileType, portType] : cases)
        EXPECT_EQ(registry->typeIdForFileType(fileType), portType) << "file type " << fileType;
    EXPECT_TRUE(registry->hasFileType(-1));
    EXPECT_FALSE(registry->hasFileType(12));
    EXPECT_TRUE(registry->hasPortType(-1));
    EXPECT_FALSE(registry->hasPortType(8));
}

TEST(TypesRegistryTest, PortTypesListTheirFileTypesFirstWrittenFirst)
{
    const auto registry = TypesRegistry::instance();
    EXPECT_EQ(registry->fileTypesOfPortType(3), (std::vector<std::int32_t>{1, 7, 9, 8}));
    EXPECT_EQ(registry->fileTypesOfPortType(1), (std::vector<std::int32_t>{2, 4}));
    EXPECT_EQ(registry->fileTypesOfPortType(-1), (std::vector<std::int32_t>{-1}));
    EXPECT_TRUE(registry->fileTypesOfPortType(8).empty());
}

TEST(TypesRegistryTest, FactoriesMakeEveryRegisteredType)
{
    const auto registry = TypesRegistry::instance();
    EXPECT_EQ(registry->createPortSettings(8, "x"), nullptr);
    EXPECT_EQ(registry->createPortData(nullptr), nullptr);
    for (std::int32_t type = -1; type <= 7; ++type) {
        const PortSettingsPtr settings = registry->createPortSettings(type, "port");
        ASSERT_NE(settings, nullptr) << type;
        EXPECT_EQ(settings->typeId(), type);
        EXPECT_EQ(settings->id(), "port");
        EXPECT_FALSE(settings->isCheckable());
        EXPECT_EQ(settings->hasDefaultValue(), type != -1 && type != 7);
        const PortDataPtr data = registry->createPortData(settings);
        ASSERT_NE(data, nullptr) << type;
        EXPECT_EQ(data->typeId(), type);
        EXPECT_FALSE(data->isChecked());
        EXPECT_EQ(data->settings(), settings);
    }
}

namespace {

// Settings of the Integer type's id but not of its settings class.
class ForeignIntegerSettings : public BaseNodePortSettings
{
public:
    ForeignIntegerSettings()
        : BaseNodePortSettings("foreign")
    {}
    std::int32_t typeId() const override { return 1; }
    std::shared_ptr<BaseNodePortSettings> clone() const override
    {
        return std::make_shared<ForeignIntegerSettings>(*this);
    }
};

// The Integer type's settings class with something of its own.
class DerivedIntegerSettings : public IntegerNodePortSettings
{
public:
    DerivedIntegerSettings()
        : IntegerNodePortSettings("derived")
    {}
    bool hasDefaultValue() const override { return false; }
};

} // namespace

// Data made in one block with a copy of its settings: the copy is the data's
// own, and a pointer to it handed out keeps it alive after the data is let go.
TEST(TypesRegistryTest, DataWithOwnSettingsHoldsACopyThatOutlivesItsLastOwner)
{
    const auto registry = TypesRegistry::instance();
    for (std::int32_t type = -1; type <= 7; ++type) {
        SCOPED_TRACE(type);
        const PortSettingsPtr model = registry->createPortSettings(type, "port");
        model->setCheckable(true);
        model->setChecked(true);
        PortDataPtr data = registry->createPortDataWithOwnSettings(*model);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->typeId(), type);
        EXPECT_EQ(data->isChecked(), registry->createPortData(model)->isChecked());
        PortSettingsPtr own = data->settings();
        ASSERT_NE(own, nullptr);
        EXPECT_NE(own, model);
        EXPECT_TRUE(own->equals(*model));
        own->setId("renamed");
        EXPECT_EQ(data->id(), "renamed");
        EXPECT_EQ(model->id(), "port");
        const std::weak_ptr<BaseNodePortData> watched = data;
        data.reset();
        EXPECT_FALSE(watched.expired());
        EXPECT_EQ(own->id(), "renamed");
        EXPECT_EQ(own->typeId(), type);
        own.reset();
        EXPECT_TRUE(watched.expired());
    }
    EXPECT_EQ(registry->createPortDataWithOwnSettings(ForeignIntegerSettings()), nullptr);
    EXPECT_EQ(registry->createPortDataWithOwnSettings(DerivedIntegerSettings()), nullptr);
}

TEST(TypesRegistryTest, EveryThreadGetsTheOneRegistry)
{
    std::vector<TypesRegistry*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = TypesRegistry::instance().get(); });
    for (std::thread& thread : threads)
        thread.join();
    for (TypesRegistry* registry : seen)
        EXPECT_EQ(registry, TypesRegistry::instance().get());
}

} // namespace typesRegistryTest

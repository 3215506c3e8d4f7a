/*
 * Keeps one gradient as node state and hands it out through a single output, with no inputs to
 * read. The constructor fills it with a default, a load replaces it from JSON or from a binary
 * reader, and the two save methods write the same member back in the matching form. In JSON the
 * gradient sits under "parameters", at the same key that names the output port.
 */
#include "plugin/model/catalogue/gradient/PluginNewGradientModel.h"

#include "plugin/model/PluginValueForms.h"

namespace plugin {

namespace {
constexpr std::int32_t kGradientValueType = 5;
constexpr char kGradientKey[] = "gradient";
} // namespace

NewGradientModel::NewGradientModel()
    : BaseNodeDataModel(false)
    , m_gradient(GradientData::makeDefault())
{
    addOutput(kGradientValueType, kGradientKey);
}

NodeModelPtr NewGradientModel::clone() const
{
    return std::make_shared<NewGradientModel>();
}

bool NewGradientModel::computeOutput(PortIndex, ValueHolder& value, NodeOutputCacheLifetime&)
{
    value = m_gradient;
    return true;
}

bool NewGradientModel::loadFromJson(const rapidjson::Value& value, std::uint32_t)
{
    if (value.IsObject()) {
        const auto parameters = value.FindMember("parameters");
        if (parameters != value.MemberEnd() && parameters->value.IsObject()) {
            const auto gradient = parameters->value.FindMember(kGradientKey);
            if (gradient != parameters->value.MemberEnd() && gradient->value.IsObject() &&
                deserializeValue(gradient->value, m_gradient)) {
                return true;
            }
        }
    }
    // Every miss above ends here, a failed deserializeValue included, so neither the default
    // gradient nor whatever a broken read left behind survives a refused load.
    m_gradient = GradientData();
    return false;
}

rapidjson::Value NewGradientModel::saveToJson(JsonAllocator& allocator) const
{
    rapidjson::Value gradient(rapidjson::kObjectType);
    serializeValue(m_gradient, gradient, allocator);
    rapidjson::Value parameters(rapidjson::kObjectType);
    // AddMember moves its value and leaves the source null, so gradient has to be filled before
    // this line and parameters before the next AddMember.
    parameters.AddMember(kGradientKey, gradient, allocator);
    rapidjson::Value object(rapidjson::kObjectType);
    object.AddMember("parameters", parameters, allocator);
    return object;
}

bool NewGradientModel::loadFromBinData(ByteArrayReader& reader, std::uint32_t)
{
    return loadValueFromBinData(reader, m_gradient);
}

bool NewGradientModel::saveToBinData(ByteVector& out) const
{
    return saveValueToBinData(m_gradient, out);
}

NodeModelPtr Instantiate_NewGradientNode()
{
    return std::make_shared<NewGradientModel>();
}

} // namespace plugin

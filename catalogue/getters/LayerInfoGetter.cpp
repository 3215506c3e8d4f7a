// Get Layer Info By Index, By ID and By Name: thirteen properties of one
// layer, each through an output of its own. Each form leaves out the one
// property it names the layer by (By Index no Index, By ID no ID, By Name no
// Name); a pulled output asks the image editor for its property alone and
// refuses its value when the layer cannot be asked.
#include "base/catalogue/NodeRows.h"
#include "catalogue/commandkit/Getters.h"
#include "catalogue/getters/GetterNodeTypes.h"
#include "photoshop/core/LayerInfoReaders.h"
#include "photoshop/core/LayerQueries.h"

inline namespace layerInfoFamily {

namespace {

// The getter's one input: the layer whose information is read.
enum InfoGetterInput
{
    InfoLayer,
};

// One property: its output and query.
struct Property
{
    OutputDeclaration output;
    GetterQuery query;
};

GetterQuery lockQuery(int flag)
{
    return [flag](const LayerTarget& target, NodeValue& value) {
        LayerLocks locks;
        const OSErr result = PsGetLayerLocking(target, locks);
        if (result == noErr)
            value = locks.at(flag);
        return result;
    };
}

// The fourteen properties by selector; selectors 0 (index), 1 (ID) and 4
// (name) are each left out by one form.
const Property kProperties[] = {
    {{NeutralValueType::Integer, "index", "Index"}, readerQuery<std::int32_t>(PsGetLayerIndex)},
    {{NeutralValueType::Integer, "id", "ID"}, readerQuery<std::int32_t>(PsGetLayerID)},
    {{NeutralValueType::Integer, "parent_id", "Parent ID"},
     readerQuery<std::int32_t>(PsGetLayerParentID)},
    {{NeutralValueType::Boolean, "visible", "Visible"}, readerQuery<bool>(PsGetLayerVisibility)},
    {{NeutralValueType::String, "name", "Name"}, readerQuery<std::string>(PsGetLayerName)},
    {{NeutralValueType::Decimal, "opacity", "Opacity"}, readerQuery<double>(PsGetLayerOpacity)},
    {{NeutralValueType::Decimal, "fill_opacity", "Fill Opacity"}, readerQuery<double>(PsGetLayerFillOpacity)},
    {{NeutralValueType::Integer, "blend_mode", "Blend Mode"},
     readerQuery<std::int32_t>(PsGetLayerBlendMode)},
    {{NeutralValueType::Integer, "color_mark", "Color Mark"},
     readerQuery<std::int32_t>(PsGetLayerColorLabel)},
    {{NeutralValueType::Boolean, "lock_transp", "Locked Transp. Pix."}, lockQuery(0)},
    {{NeutralValueType::Boolean, "lock_image", "Locked Image. Pix."}, lockQuery(1)},
    {{NeutralValueType::Boolean, "lock_pos", "Locked Position"}, lockQuery(2)},
    {{NeutralValueType::Boolean, "lock_auto_nest", "Locked Auto-nesting"}, lockQuery(3)},
    {{NeutralValueType::Boolean, "lock_all", "Locked All"}, lockQuery(4)},
};

constexpr int kIndexSelector = 0;
constexpr int kIdSelector = 1;
constexpr int kNameSelector = 4;

int leftOut(Target target)
{
    return target == Target::LayerByIndex ? kIndexSelector : target == Target::LayerById ? kIdSelector
                                                                                         : kNameSelector;
}

// The selectors of a form's outputs, in port order.
std::vector<int> selectorsOf(Target target)
{
    std::vector<int> selectors;
    for (int s = 0; s < static_cast<int>(std::size(kProperties)); ++s)
        if (s != leftOut(target))
            selectors.push_back(s);
    return selectors;
}

NodeDescription describeInfo(const TargetForm& form)
{
    const Target target = form.target;
    NodeDescription d = describeQueryNode(form.caption, form.identifier);
    d.addParameter(targetInput(target, InfoLayer, "info"));
    for (int s : selectorsOf(target)) {
        const Property& p = kProperties[s];
        addQueriedOutput(d, p.output, [query = p.query, target](CatalogueNode& node, NodeValue& value) {
            return query(readTarget(node, target, InfoLayer), value);
        });
    }
    d.setHelp(form.caption, "Returns information for the layer specified by <b>" + targetInputName(target) +
                                "</b>.<br>Each value is returned through a separate output.");
    return d;
}

std::vector<NodeDescription> describeInfoForms()
{
    return describeTargetForms("GetLayerInfo", "Get Layer Info", kLayerTargets, describeInfo);
}

} // namespace

std::vector<NodeDescription> layerInfoGetterNodeTypes()
{
    return describeInfoForms();
}

NodeDescription Instantiate_GetLayerInfoByIndexNode() { return takeDescribed(describeInfoForms(), "GetLayerInfoByIndex"); }
NodeDescription Instantiate_GetLayerInfoByIDNode() { return takeDescribed(describeInfoForms(), "GetLayerInfoByID"); }
NodeDescription Instantiate_GetLayerInfoByNameNode() { return takeDescribed(describeInfoForms(), "GetLayerInfoByName"); }

} // namespace layerInfoFamily

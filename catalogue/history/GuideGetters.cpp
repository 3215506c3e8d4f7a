// The ruler guides of the active document: the ID or index, orientation (0
// vertical, 1 horizontal) and position of one guide, and the number of
// guides (asked of the first guide; a document without guides answers 0).
// A guide that is not there, and no document, refuse the value in both
// programs.
#include <algorithm>

#include "base/catalogue/NodeRows.h"
#include "catalogue/commandkit/Getters.h"
#include "catalogue/history/HistoryNodeTypes.h"
#include "catalogue/timeline/UntargetedGetters.h"
#include "photoshop/history/GuideBuilders.h"

inline namespace guideGetterFamily {

namespace {

using T = Target;

// The guide's ID or index.
enum InfoInput
{
    Guide,
};

enum InfoOutput
{
    Number,
    Orientation,
    Position,
};

// The reader's info for an output: 1 the position, 2 the orientation, 0 the
// other number.
std::int32_t infoOf(int output)
{
    return output == Orientation ? 2 : output == Position ? 1 : 0;
}

NodeDescription describeInfo(const TargetForm& form)
{
    const bool byId = form.target == T::GuideById;
    NodeDescription d = describeQueryNode(form.caption, form.identifier);
    d.addParameter(targetInput(form.target, Guide, ""));
    addQueriedOutputs(
        d,
        {{NeutralValueType::Integer, byId ? "index" : "id", byId ? "Index" : "ID"},
         {NeutralValueType::Integer, "orient", "Orientation"},
         {NeutralValueType::Decimal, "pos", "Position"}},
        [byId](CatalogueNode& node, int output, NodeValue& value) {
            // An index below 1 reads guide 1; an ID below 1 asks for ID 0.
            const std::int32_t read = node.inputOr(Guide, std::int32_t(byId ? 0 : 1));
            const std::int32_t element = byId ? std::max(read, 0) : std::max(read, 1);
            std::int32_t number = 0;
            double position = 0.0;
            bool vertical = false;
            const OSErr result = byId ? PsGetGuideInfoByID(element, infoOf(output), number, position, vertical)
                                      : PsGetGuideInfoByIndex(element, infoOf(output), number, position, vertical);
            if (output == Position)
                value = position;
            else
                value = output == Orientation ? std::int32_t(vertical ? 0 : 1) : number;
            return result;
        });
    d.setHelp(form.caption, "Returns information for the guide specified by <b>" +
                                targetInputName(form.target) +
                                "</b>.<br>Each value is returned through a separate output.");
    return d;
}

// Built where it is described: as a constant at namespace scope, built at
// start-up, its captions were taken by GCC's optimised build for read before
// they were built (a false alarm, -Wmaybe-uninitialized).
GetterRow countRow()
{
    return {"GetGuidesCount",
            "Get Guides Count",
            {},
            "",
            {NeutralValueType::Integer, "count", "Count"},
            "Returns the number of guides in the current document.",
            "",
            valueQuery(PsGetGuidesCount)};
}

} // namespace

std::vector<NodeDescription> guideGetterNodeTypes()
{
    std::vector<NodeDescription> all = describeGetter(countRow());
    for (NodeDescription& d :
         describeTargetForms("GetGuideInfo", "Get Guide Info", {T::GuideByIndex, T::GuideById}, describeInfo))
        all.push_back(std::move(d));
    return all;
}

} // namespace guideGetterFamily

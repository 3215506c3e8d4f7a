#pragma once
// The object a Photoshop getter, test or command addresses, as its node
// declares it: one of the standard target inputs (input 0 of every getter and
// test that names one layer, document, history state or guide), the node-type
// forms they make (GetLayerNameByIndex, GetLayerNameByID, ...), and the read
// of a node's target input into the LayerTarget the builders take.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/catalogue/CatalogueNode.h"
#include "base/catalogue/NodeDescription.h"
#include "photoshop/core/LayerTarget.h"

enum class Target
{
    LayerByIndex,
    LayerById,
    LayerByName,
    DocumentByIndex,
    DocumentById,
    DocumentByTitle,
    StateByIndex,
    StateById,
    StateByName,
    GuideByIndex,
    GuideById,
};

// The three forms of a layer getter or command that exists in all of them.
inline const std::vector<Target> kLayerTargets = {Target::LayerByIndex, Target::LayerById, Target::LayerByName};

// "ByIndex", "ByID", "ByName" or "ByTitle": what a form adds to its node id.
const char* targetIdSuffix(Target target);
// " By Index", " By ID", " By Name" or " By Title": what it adds to the caption.
const char* targetCaptionSuffix(Target target);
// The input's caption without its colon ("Layer Index"), as help texts name it.
std::string targetInputName(Target target);

// The target input, declared at index (0 for every getter and test): caption,
// key, default, minimum and the special text of the current object. Its tool
// tip is the set's head, the words that name what the node returns ("ID",
// "options") and the set's tail; with words empty, the text of the test nodes
// ("Layer's index which to check. ...").
ParameterDeclaration targetInput(Target target, std::int32_t index, const std::string& words);
// The same input whose tool tip ends in " to get." where the others end in
// " to return." (the bounds getters).
ParameterDeclaration targetInputToGet(Target target, std::int32_t index, const std::string& words);
// The Get Document Info node's captions ("Index:", "ID:") for the document sets.
ParameterDeclaration documentInfoTargetInput(Target target, std::int32_t index, const std::string& words);

// The target of the node's input at index in the form the builders take: the
// kind of the set, the value read (an Integer that cannot be read is -1, a
// text is empty), -1 or an empty text in the fields the kind does not use. A
// document's index or ID of 0 or less is the current document (-1).
LayerTarget readTarget(CatalogueNode& node, Target target, int input);

// One form of a row: its target and the identifier and caption it makes.
struct TargetForm
{
    Target target;
    std::string identifier;
    std::string caption;
};

// The descriptions of one row in each of its forms, in the order given: the
// identifier and caption of each are the row's stem with the form's suffixes.
std::vector<NodeDescription> describeTargetForms(const std::string& identifierStem, const std::string& captionStem,
                                                 const std::vector<Target>& targets,
                                                 const std::function<NodeDescription(const TargetForm&)>& describe);

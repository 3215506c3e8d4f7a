/*
 * Lists pairs of enumerators that stand for the same type on the two sides and compares their
 * underlying numbers, one test for value types and one for parameter types. The sides are compared
 * with each other and not with fixed numbers, so renumbering both alike would still pass here.
 * Only listed pairs are checked: a type added to both enums needs a row of its own.
 */
#include "catalogue/core/ParameterDeclaration.h"
#include "model/types/NodePortType.h"

#include <gtest/gtest.h>

// The catalogue's neutral descriptions name value and parameter types with
// enumerations of their own; the editor's registry stores its own enums'
// numbers in every file. Both must give each type the same number.

namespace {

TEST(CrossSideTypeIds, ValueTypesHaveTheSameNumbersInTheCatalogueAndTheEditor)
{
    // The order of the rows carries no meaning; each row is compared by itself.
    const std::pair<NeutralValueType, NodePortType> pairs[] = {
        {NeutralValueType::Sequence, NodePortType::Sequence},
        {NeutralValueType::Boolean, NodePortType::Boolean},
        {NeutralValueType::Integer, NodePortType::Integer},
        {NeutralValueType::Decimal, NodePortType::Decimal},
        {NeutralValueType::String, NodePortType::String},
        {NeutralValueType::Color, NodePortType::Color},
        {NeutralValueType::Gradient, NodePortType::Gradient},
        {NeutralValueType::Action, NodePortType::Action},
        {NeutralValueType::Search, NodePortType::Search},
    };
    // The two sides are different enum types, so both are cast to int before comparing. EXPECT_EQ
    // lets the loop go on after a mismatch, so one run reports every pair that differs.
    for (const auto& [neutral, editor] : pairs)
        EXPECT_EQ(static_cast<int>(neutral), static_cast<int>(editor));
}

TEST(CrossSideTypeIds, ParameterTypesHaveTheSameNumbersInTheCatalogueAndTheEditor)
{
    const std::pair<NeutralParameterType, NodeParameterType> pairs[] = {
        {NeutralParameterType::Sequence, NodeParameterType::Sequence},
        {NeutralParameterType::Boolean, NodeParameterType::Boolean},
        {NeutralParameterType::String, NodeParameterType::String},
        {NeutralParameterType::Integer, NodeParameterType::Integer},
        {NeutralParameterType::Decimal, NodeParameterType::Decimal},
        {NeutralParameterType::List, NodeParameterType::List},
        {NeutralParameterType::Color, NodeParameterType::Color},
        {NeutralParameterType::Gradient, NodeParameterType::Gradient},
        {NeutralParameterType::FileName, NodeParameterType::FileName},
        {NeutralParameterType::Path, NodeParameterType::Path},
        {NeutralParameterType::FontList, NodeParameterType::FontList},
        {NeutralParameterType::Action, NodeParameterType::Action},
        {NeutralParameterType::Search, NodeParameterType::Search},
    };
    for (const auto& [neutral, editor] : pairs)
        EXPECT_EQ(static_cast<int>(neutral), static_cast<int>(editor));
}

} // namespace

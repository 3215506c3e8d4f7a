/*
 * Maps each value type's id to a function that makes its editor, in one table that both public
 * functions read. One copies the factories into a registry; the other finds the row for a value,
 * makes the editor and loads the value into it. A new editor class needs its row here to be found
 * by either.
 */
#include "model/portdataeditors/PortDataEditorRegistration.h"

#include "model/portdataeditors/NodePortDataEditors.h"
#include "model/types/TypesRegistry.h"

namespace {

// Gives the editor classes plain functions of one signature, since the table stores function
// pointers and a constructor's address cannot be taken.
template<typename Editor> BaseNodePortDataEditor* make()
{
    return new Editor();
}

// One row per value type: its id and its editor class.
struct EditorRow
{
    NodePortType type;
    BaseNodePortDataEditor* (*make)();
};

const EditorRow kEditorRows[] = {
    {NodePortType::Action, make<ActionNodePortDataEditor>},
    {NodePortType::Boolean, make<BooleanNodePortDataEditor>},
    {NodePortType::Color, make<ColorNodePortDataEditor>},
    {NodePortType::Decimal, make<DecimalNodePortDataEditor>},
    {NodePortType::Gradient, make<GradientNodePortDataEditor>},
    {NodePortType::Integer, make<IntegerNodePortDataEditor>},
    {NodePortType::Search, make<SearchNodePortDataEditor>},
    {NodePortType::Sequence, make<SequenceNodePortDataEditor>},
    {NodePortType::String, make<StringNodePortDataEditor>},
};

} // namespace

void registerPortDataEditors(TypesRegistry& registry)
{
    for (const EditorRow& row : kEditorRows)
        registry.setPortDataEditorFactory(row.type, row.make);
}

BaseNodePortDataEditor* createPortDataEditor(const BaseNodePortData& value)
{
    for (const EditorRow& row : kEditorRows) {
        if (toInt(row.type) != value.typeId())
            continue;
        BaseNodePortDataEditor* editor = row.make();
        // The Sequence editor holds no value; its variant is empty and
        // setting it changes nothing.
        editor->setValue(value.variant());
        return editor;
    }
    return nullptr;
}

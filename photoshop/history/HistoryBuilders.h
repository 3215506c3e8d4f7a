#pragma once
// The History panel's commands: step through the history, select a history
// state or snapshot, make a snapshot, delete the current state, clear the
// history, make a document from the current state and set the history brush
// source. Each plays one event, silently but for the snapshot's own dialog,
// and reports its outcome to the node exactly once; a failing put reports
// and returns its error and plays nothing, an exception reports kErrBWer.
//
// A state is named as a LayerTarget: kind 0 by index, 1 by identifier, 2 by
// name, a negative index or identifier the current state.
#include <cstdint>
#include <string>

#include "base/catalogue/NodeInterface.h"
#include "photoshop/core/LayerTarget.h"

// 'slct' of the history state offset steps from the current one (Undo
// passes minus its count, Redo plus its count).
OSErr PsSelectHistoryStateByOffset(std::int32_t offset, NodeInterface* node);
// 'slct' of the snapshot or state the target names.
OSErr PsSelectHistoryState(const LayerTarget& state, NodeInterface* node);
// 'Mk  ' of a snapshot of the current state, named name (even when empty),
// of the merged layers (source 1), the current layer (2) or the full
// document (0 and any other value); dialog shows the image editor's dialog.
OSErr PsMakeSnapshot(bool dialog, const std::string& name, std::int32_t source, NodeInterface* node);
// 'Dlt ' of the current history state.
OSErr PsDeleteCurrentHistoryState(NodeInterface* node);
// 'Cler' of the target document's history states.
OSErr PsClearHistory(NodeInterface* node);
// 'Mk  ' of a document made from the current history state.
OSErr PsMakeDocumentFromCurrentState(NodeInterface* node);
// 'setd' of the history brush source to the snapshot or state the target
// names.
OSErr PsSetHistoryBrushSource(const LayerTarget& state, NodeInterface* node);

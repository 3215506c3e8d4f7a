#pragma once
// What the history of the active document holds: how many snapshots it has,
// and whether one history state is a snapshot, the history brush source or
// the current state. The readers report to no node: each returns the first
// failing result, writes its answer only on success, and passes the
// exceptions of the suite getters to its caller.
#include <cstdint>

#include "photoshop/core/LayerTarget.h"

// The number of history states, snapshots included ('Cnt ' of the current
// state).
OSErr PsGetHistoryStatesCount(std::int32_t& count);

// The snapshots at the head of the history: the states read in order from 1
// until the first automatic one ('Auto' true, or an answer without 'Auto').
OSErr PsGetSnapshotCount(std::int32_t& count);

// One Boolean of the state target names (kind 0 by index, 1 by identifier,
// 2 by name, a negative index or identifier the current state): question 1
// 'HstB' (the history brush source), 2 'CrnH' (the current state), any other
// value whether it is a snapshot (not 'Auto').
OSErr PsGetHistoryStateInfo(const LayerTarget& state, std::int32_t question, bool& answer);

#pragma once
// What the image editor tells of the user's actions beyond what the core's
// element readers read: the name of an action inside its set, and the number
// of action sets. The readers report to no node: each returns the first
// failing result, writes its answer only on success, and passes the
// exceptions of the suite getters to its caller.
#include <cstdint>
#include <string>

#include "base/values/OSErr.h"

// 'Nm  ' of the action at actionIndex inside the set at setIndex, both as the
// image editor counts them (from 1) and sent unchanged; a negative index
// names the targeted action or set.
OSErr PsGetActionName(std::int32_t setIndex, std::int32_t actionIndex, std::string& name);

// The number of action sets: 'Cnt ' of 'ASet' by index 0, plus 1. An answer
// without 'Cnt ' has read nothing: kErrParm, the count unchanged.
OSErr PsGetActionSetsCount(std::int32_t& count);

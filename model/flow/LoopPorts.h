#pragma once
// The outputs every loop's factory adds: Loop Body first, Completed last.
class BaseNodeDataModel;

void addLoopBodyOutput(BaseNodeDataModel& node);
void addLoopCompletedOutput(BaseNodeDataModel& node);

#pragma once
// Work the GUI thread waits for without stopping its event loop: the job runs
// on one of the program's workers (WorkerThread.h) while the windows paint
// on, and the call returns once it ended. The loop it runs is the calling
// thread's own, so it needs no new descriptor however few are left.
#include <functional>

class WorkerThread;

// Called on the application's thread. Returns once the job ended, even when
// the application is asked to quit meanwhile.
void runOnWorkerAndWait(WorkerThread& worker, std::function<void()> job);

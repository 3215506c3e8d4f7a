#include "editor/log/BrindlewickLogger.h"

BrindlewickLogger* BrindlewickLogger::instance()
{
    // Never destroyed: threads may still emit while the process ends.
    static BrindlewickLogger* logger = new BrindlewickLogger;
    return logger;
}

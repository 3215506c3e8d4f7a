#include "photoshop/core/Auto_Handle.h"

#include "photoshop/core/SuiteAccess.h"

Auto_Handle::Auto_Handle()
{
    AcquireToGiveBack(GetHandleSuite);
}

Auto_Handle::~Auto_Handle()
{
    if (!handle || !owns || handle == noAliasMarkerHandle())
        return;
    try {
        GetHandleSuite()->Dispose(handle);
    } catch (...) {
    }
}

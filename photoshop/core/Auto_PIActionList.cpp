#include "photoshop/core/Auto_PIActionList.h"

#include "photoshop/core/SuiteAccess.h"

Auto_PIActionList::Auto_PIActionList(bool make)
{
    AcquireToGiveBack(GetActionListSuite);
    if (make) {
        if (OSErr e = GetActionListSuite()->Make(&handle))
            throw e;
    }
}

Auto_PIActionList::~Auto_PIActionList()
{
    try {
        if (handle && owns)
            GetActionListSuite()->Free(handle);
    } catch (...) {
    }
}

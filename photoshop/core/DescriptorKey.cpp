/*
 * Yields a code unchanged and has the host convert a text id.
 */
#include "photoshop/core/DescriptorKey.h"

#include "photoshop/core/SuiteAccess.h"

OSErr DescriptorKey::resolve(DescriptorTypeID& id) const
{
    if (!m_isText) {
        id = m_code;
        return noErr;
    }
    return StringIDToTypeID(m_stringID, id);
}

#pragma once
// A key, class, type, enumeration value or event, named either by a
// four-character code ('Lyr ', kClassLayer) or by one of the image editor's
// text ids ("layerLocking", kIdLayerLocking). A code is used as it is; a text
// id is converted to its type id where the key is used, through the
// action-control suite, so a failed conversion is the error of that use. One
// put or read then serves both forms, with no twin per form.
#include "platform/photoshop/ActionSuites.h"

class DescriptorKey
{
public:
    // Both convert implicitly: a call site passes a code or a text id alike.
    constexpr DescriptorKey(DescriptorTypeID code)
        : m_code(code)
    {}
    constexpr DescriptorKey(const char* stringID)
        : m_stringID(stringID)
        , m_isText(true)
    {}

    // The type id: the code, or the text id converted (its error returned).
    OSErr resolve(DescriptorTypeID& id) const;
    // The type id handed to use once it is converted: the conversion's error,
    // else what use returns.
    template<typename Use> OSErr with(Use use) const
    {
        DescriptorTypeID id = 0;
        const OSErr converted = resolve(id);
        return converted != noErr ? converted : use(id);
    }

private:
    DescriptorTypeID m_code = 0;
    const char* m_stringID = nullptr;
    bool m_isText = false;
};

#pragma once
// A save format's options: the values by index over the format's table of
// fields (photoshop/core/OptionFields.h), from which the Save To node makes
// and reads its inputs. Fields names them (its Field enum) and gives the
// table:
//
//     struct PsdSaveFields { enum Field { MaximizeCompatibility }; static const OptionTable& table(); };
//     using SavePSDOptions = FormatOptions<PsdSaveFields>;
#include "photoshop/core/OptionFields.h"

template<class Fields> class FormatOptions : public OptionValues, public Fields
{
public:
    FormatOptions()
        : OptionValues(Fields::table())
    {}
};

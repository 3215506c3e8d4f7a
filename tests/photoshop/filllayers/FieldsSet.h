#pragma once
// Options with the fields set that a setter is to write.
#include <initializer_list>

template<class Options> Options withSet(Options options, std::initializer_list<int> fields)
{
    for (int field : fields)
        options.markSet(field);
    return options;
}

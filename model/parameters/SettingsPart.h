#pragma once

// What a parameter settings writer writes and a reader reads.
enum class SettingsPart : int
{
    All = 0,      // common fields and type data
    Common = 1,   // common fields only; a reader accepts settings of another type
    TypeData = 2, // the type's own fields only
};

// The common fields go with All and Common (the part is 0 or 1); values the
// enum does not name write nothing.
constexpr bool partHasCommon(SettingsPart part)
{
    return static_cast<int>(part) == 0 || static_cast<int>(part) == 1;
}

// The type's own fields go with All and TypeData (the part with bit 1 cleared
// is 0).
constexpr bool partHasTypeData(SettingsPart part)
{
    return (static_cast<int>(part) & ~2) == 0;
}

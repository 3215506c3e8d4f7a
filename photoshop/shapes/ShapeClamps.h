#pragma once
// The clamp of the shape builders and makers: below the low bound the low
// bound, above the high bound the high bound, anything else (NaN too)
// unchanged.
template<class T> T clampTo(T value, T low, T high)
{
    if (value < low)
        return low;
    if (value > high)
        return high;
    return value;
}

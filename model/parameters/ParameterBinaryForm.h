#pragma once
#include "files/stream/BinaryStreamReader.h"

#include <QString>
#include <cstdint>

// Value-returning reads of the little-endian settings and parameter forms
// (written with the helpers of files/stream/BinaryWriting.h). Short data
// throws std::runtime_error: "Not enough data to read arithmetic type",
// "Not enough data to read bool type", or "Error reading string" when a
// string's bytes run out.
class ParameterBinaryForm
{
public:
    static std::int32_t readInt32(BinaryStreamReader& in)
    {
        qint32 value = 0;
        in.readInt32(value);
        return value;
    }

    static bool readBool(BinaryStreamReader& in)
    {
        bool value = false;
        in.readBool(value);
        return value;
    }

    static QString readString(BinaryStreamReader& in) { return in.readText(); }
};

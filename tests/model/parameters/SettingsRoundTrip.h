#pragma once
// The round trip every parameter type's settings must pass: written in one
// form (JSON, binary, stream) and one part (All, Common, TypeData), read back
// into a default object of the same class. Each test file lists its own types
// and instantiates the suite over them with settingsRoundTripCases.
#include "files/stream/BinaryStreamReader.h"
#include "files/stream/BinaryWriting.h"
#include "model/parameters/BaseNodeParameterSettings.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QJsonObject>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace settingsroundtrip {

using SettingsPtr = std::unique_ptr<BaseNodeParameterSettings>;

struct SettingsType
{
    const char* name;
    std::function<BaseNodeParameterSettings*()> makeDefault;
    // Every field away from its default, so that a field that is not
    // written or read shows up.
    std::function<BaseNodeParameterSettings*()> makeFilled;
};

enum class Form
{
    Json,
    Binary,
    Stream
};

struct RoundTripCase
{
    const SettingsType* type;
    Form form;
    SettingsPart part;
};

template<std::size_t N> std::vector<RoundTripCase> settingsRoundTripCases(const SettingsType (&types)[N])
{
    std::vector<RoundTripCase> cases;
    for (const SettingsType& type : types)
        for (Form form : {Form::Json, Form::Binary, Form::Stream})
            for (SettingsPart part : {SettingsPart::All, SettingsPart::Common, SettingsPart::TypeData})
                cases.push_back({&type, form, part});
    return cases;
}

inline std::string caseName(const testing::TestParamInfo<RoundTripCase>& info)
{
    static const char* forms[] = {"Json", "Binary", "Stream"};
    static const char* parts[] = {"All", "Common", "TypeData"};
    return std::string(info.param.type->name) + forms[int(info.param.form)] + parts[int(info.param.part)];
}

// Writes the filled settings in the case's form and part and reads them into a
// default object; the reader must consume exactly what the writer wrote, and
// the object read holds the part's fields over the defaults of the others.
inline void checkSettingsRoundTrip(const RoundTripCase& c)
{
    SettingsPtr original(c.type->makeFilled());
    SettingsPtr copy(c.type->makeDefault());
    int typeRead = 12345;
    bool ok = false;
    switch (c.form) {
    case Form::Json: {
        QJsonObject json;
        original->saveToJson(json, c.part);
        ok = copy->loadFromJson(json, c.part, typeRead);
        break;
    }
    case Form::Binary: {
        QByteArray bytes;
        // Type data alone is preceded by the type id, as its writers do.
        if (c.part == SettingsPart::TypeData)
            binary::appendInt32(bytes, original->type());
        original->saveToBinData(bytes, c.part);
        BinaryStreamReader reader(bytes);
        ok = copy->loadFromBinData(reader, c.part, typeRead, 252);
        EXPECT_EQ(reader.bytesLeft(), 0);
        break;
    }
    case Form::Stream: {
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            if (c.part == SettingsPart::TypeData)
                out << qint32(original->type());
            original->saveToStream(out, c.part);
        }
        QDataStream in(bytes);
        ok = copy->loadFromStream(in, c.part, typeRead, 252);
        EXPECT_TRUE(in.atEnd());
        EXPECT_EQ(in.status(), QDataStream::Ok);
        break;
    }
    }
    ASSERT_TRUE(ok);
    EXPECT_EQ(copy->index, -1) << "the index always comes from the creator";
    copy->index = original->index;

    SettingsPtr expected;
    SettingsPtr defaults(c.type->makeDefault());
    if (c.part == SettingsPart::All) {
        expected.reset(original->clone());
    } else if (c.part == SettingsPart::Common) {
        // Common fields of the original over the type data of a default.
        expected.reset(c.type->makeDefault());
        expected->BaseNodeParameterSettings::copyFrom(*original);
    } else {
        // Type data of the original over default common fields.
        expected.reset(original->clone());
        expected->BaseNodeParameterSettings::copyFrom(*defaults);
        expected->index = original->index;
    }
    EXPECT_TRUE(copy->equals(*expected));
    if (c.part == SettingsPart::TypeData)
        EXPECT_EQ(typeRead, 12345) << "type data alone sets no type";
    else
        EXPECT_EQ(typeRead, original->type());
}

class SettingsRoundTrip : public testing::TestWithParam<RoundTripCase>
{
};

} // namespace settingsroundtrip

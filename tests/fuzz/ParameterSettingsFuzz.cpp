// The settings of the thirteen parameter types, in every form: the first byte
// picks the type, the second the form and the part, the rest is the input.
// Any input reads or is refused; none may ask for memory it cannot hold.
#include <QByteArray>
#include <QDataStream>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSharedPointer>

#include <exception>
#include <memory>

#include "files/stream/BinaryStreamReader.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/parameters/ParameterTypeFactories.h"
#include "model/types/NodePortType.h"
#include "model/types/TypesRegistry.h"
#include "tests/fuzz/FuzzTarget.h"

namespace parameterSettingsFuzz {

namespace {

constexpr int kFirstType = static_cast<int>(NodeParameterType::Sequence);
// Both ends are included, so this holds only while Sequence is the first parameter type, Search
// the last, and the values between them have no gaps. A type added outside that range would not be
// fuzzed.
constexpr int kTypeCount = static_cast<int>(NodeParameterType::Search) - kFirstType + 1;
constexpr int kCurrentVersion = 252;
constexpr int kFormCount = 3;
constexpr int kPartCount = 3;

TypesRegistry& registry()
{
    // The static's initializer runs once, on the first call, so the factories are registered
    // before any settings are created and are not registered again for later inputs.
    static const std::shared_ptr<TypesRegistry> shared = [] {
        registerParameterTypeFactories(*TypesRegistry::instance());
        return TypesRegistry::instance();
    }();
    return *shared;
}

// The result can be null when the registry makes no settings for the type, so both callers test it
// before use.
QSharedPointer<BaseNodeParameterSettings> settingsOfType(int type)
{
    return QSharedPointer<BaseNodeParameterSettings>(registry().createParameterSettings(type));
}

// Loads one input into new settings of the chosen type, then saves and clones whatever the load
// left behind. The two selector bytes are required; an input with nothing after them is still run,
// with empty data.
void readForms(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return;
    const int type = kFirstType + data[0] % kTypeCount;
    const int form = data[1] % kFormCount;
    // The second byte carries two choices: the remainder by 3 is the form and the quotient, again
    // by 3, is the part. For example 5 gives form 2 (JSON) and part 1, while 0, 1 and 2 give the
    // three forms with part 0.
    const auto part = static_cast<SettingsPart>((data[1] / kFormCount) % kPartCount);
    const QSharedPointer<BaseNodeParameterSettings> settings = settingsOfType(type);
    if (!settings)
        return;
    const QByteArray input(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(size - 2));
    int typeRead = 0;
    try {
        if (form == 0) {
            QDataStream in(input);
            settings->loadFromStream(in, part, typeRead, kCurrentVersion);
        } else if (form == 1) {
            BinaryStreamReader in(input);
            settings->loadFromBinData(in, part, typeRead, kCurrentVersion);
        } else {
            // Text that is not valid JSON, or whose root is not an object, becomes an empty object
            // here, so the loader still runs and has to cope with every key being absent.
            settings->loadFromJson(QJsonDocument::fromJson(input).object(), part, typeRead);
        }
    } catch (const std::exception&) {
        // The binary form's documented errors.
    }
    // Whatever was read can be written again and copied.
    QByteArray out;
    // This runs after a failed load too, so settings that were only partly filled when an
    // exception was thrown must still be fit to save and clone. The bytes written are not compared
    // with the input.
    settings->saveToBinData(out, SettingsPart::All);
    const QSharedPointer<BaseNodeParameterSettings> copy(settings->clone());
    fuzzCheck(copy->equals(*settings), "a clone of the settings differs from them");
}

// Saves newly created settings of each type in all three forms, in the order readForms numbers
// them: 0 for the data stream, 1 for the binary form, 2 for JSON. A form added there needs a seed
// here and a larger kFormCount.
std::vector<std::string> writtenSettings()
{
    std::vector<std::string> seeds;
    for (int t = 0; t < kTypeCount; ++t) {
        const QSharedPointer<BaseNodeParameterSettings> settings = settingsOfType(kFirstType + t);
        if (!settings)
            continue;
        // Builds the two selector bytes. t is the offset from kFirstType, not the type's own
        // value, because readForms adds kFirstType back; a form below 3 leaves the part at 0.
        const auto head = [t](int form) { return std::string{static_cast<char>(t), static_cast<char>(form)}; };
        QByteArray stream;
        {
            QDataStream out(&stream, QIODevice::WriteOnly);
            settings->saveToStream(out, SettingsPart::All);
        }
        seeds.push_back(head(0) + stream.toStdString());
        QByteArray binary;
        settings->saveToBinData(binary, SettingsPart::All);
        seeds.push_back(head(1) + binary.toStdString());
        QJsonObject json;
        settings->saveToJson(json, SettingsPart::All);
        seeds.push_back(head(2) + QJsonDocument(json).toJson(QJsonDocument::Compact).toStdString());
    }
    return seeds;
}

} // namespace

BW_FUZZ_TARGET("parameter_settings", readForms, writtenSettings);

} // namespace parameterSettingsFuzz

#pragma once
#include "model/parameters/BaseNodeParameterSettings.h"

// A text input with a default text and a text type: 0 "Simple text", 1
// "JavaScript code"; any type but 0 turns syntax highlighting on in the
// multi-line editor of the text.
class StringNodeParameterSettings : public TypedNodeParameterSettings
{
public:
    // Forms of a version up to this one carry no text type.
    static constexpr int kLastVersionWithoutTextType = 220;

    StringNodeParameterSettings() = default;
    StringNodeParameterSettings(std::int32_t index, const QString& caption, const QString& id,
                                const QString& defaultText, const QString& tooltip, bool checkable,
                                bool checked);

    BaseNodeParameterSettings* clone() const override;
    QSharedPointer<BaseNodeParameterSettings> sharedClone() const override;
    int type() const override;
    // Type data: the default text, then the text type (int32 in binary).
    // An absent JSON key reads as empty text or type 0.
    const SettingsFields& typeFields() const override;
    // The type data of a catalogue declaration.
    void applyDeclaration(const ParameterDeclaration& declaration);

    QString defaultText;       // "str_def"
    std::int32_t textType = 0; // "str_type"
};

// A new String input definition for the catalogue: text type 0, not checked,
// not removable; the caller owns it.
StringNodeParameterSettings* newStringNodeParameterSettings(int index, const QString& caption,
                                                            const QString& id, const QString& defaultText,
                                                            const QString& tooltip, bool checkable);

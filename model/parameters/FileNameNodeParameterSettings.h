#pragma once
#include "model/parameters/BaseNodeParameterSettings.h"

#include <QStringList>

// An input holding the path of one file, chosen by typing or through a file
// dialog whose title, name filters and open/save behaviour are part of the
// definition.
class FileNameNodeParameterSettings : public BaseNodeParameterSettings
{
public:
    FileNameNodeParameterSettings() = default;
    // Not checkable, not checked. `filters` holds the entries separated by
    // ";;"; empty parts are dropped.
    FileNameNodeParameterSettings(std::int32_t index, const QString& caption, const QString& id,
                                  const QString& defaultFileName, const QString& dialogTitle,
                                  const QString& filters, bool isSaveDialog, const QString& tooltip);

    BaseNodeParameterSettings* clone() const override;
    int type() const override;
    // Type data: default file name and title (uint32-counted UTF-8), uint8
    // save flag, int32 filter count, the filters.
    void saveToBinData(QByteArray& out, SettingsPart part) const override;
    // Type data: QString default file name, QString title, bool save flag,
    // QStringList filters.
    void saveToStream(QDataStream& out, SettingsPart part) const override;
    void saveToJson(QJsonObject& out, SettingsPart part) const override;
    bool loadFromBinData(BinaryStreamReader& in, SettingsPart part, int& typeRead, int version) override;
    bool loadFromStream(QDataStream& in, SettingsPart part, int& typeRead, int version) override;
    // The filters are emptied, then read from an "fn_filters" array. The type
    // data counts as read when "fn_def", "fn_title" or "fn_is_save" was
    // present or "fn_filters" was an array.
    bool loadFromJson(const QJsonObject& in, SettingsPart part, int& typeRead) override;
    void copyFrom(const BaseNodeParameterSettings& other) override;
    // The type data of a catalogue declaration.
    void applyDeclaration(const ParameterDeclaration& declaration);
    bool equals(const BaseNodeParameterSettings& other) const override;

    // Reads a text member when present (a non-string reads as empty text);
    // answers whether it was there. Shared with the Path settings.
    static bool readTextMember(const QJsonObject& in, const QString& key, QString& field);

    // The ";;"-separated entries of a filter text, empty parts dropped.
    static QStringList splitFilters(const QString& filters);

    QString defaultFileName; // "fn_def"
    QString dialogTitle;     // "fn_title"
    // File-dialog name filters, one entry each ("PNG (*.png)").
    QStringList filters; // "fn_filters"
    // True: the dialog accepts a file that does not exist yet.
    bool isSaveDialog = false; // "fn_is_save"
};

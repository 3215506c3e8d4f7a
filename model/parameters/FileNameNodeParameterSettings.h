#pragma once
#include "model/parameters/BaseNodeParameterSettings.h"

#include <QStringList>

// An input holding the path of one file, chosen by typing or through a file
// dialog whose title, name filters and open/save behaviour are part of the
// definition.
class FileNameNodeParameterSettings : public TypedNodeParameterSettings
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
    // Type data: default file name, title, save flag, filters (binary: the
    // texts uint32-counted UTF-8, uint8 save flag, int32 filter count, the
    // filters; stream: QString, QString, bool, QStringList). In JSON the
    // filters are emptied, then read from an "fn_filters" array; the type
    // data counts as read when "fn_def", "fn_title" or "fn_is_save" was
    // present or "fn_filters" was an array.
    const SettingsFields& typeFields() const override;
    // The type data of a catalogue declaration.
    void applyDeclaration(const ParameterDeclaration& declaration);

    // The ";;"-separated entries of a filter text, empty parts dropped.
    static QStringList splitFilters(const QString& filters);

    QString defaultFileName; // "fn_def"
    QString dialogTitle;     // "fn_title"
    // File-dialog name filters, one entry each ("PNG (*.png)").
    QStringList filters; // "fn_filters"
    // True: the dialog accepts a file that does not exist yet.
    bool isSaveDialog = false; // "fn_is_save"
};

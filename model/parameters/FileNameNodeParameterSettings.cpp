#include "model/parameters/FileNameNodeParameterSettings.h"

#include "base/catalogue/ParameterDeclaration.h"
#include "base/catalogue/ParameterSettingsKeys.h"
#include "files/stream/BinaryWriting.h"
#include "files/stream/StringListStream.h"
#include "model/editors/ListItemData.h"
#include "model/parameters/ParameterBinaryForm.h"
#include "model/types/NodePortType.h"

#include <QJsonArray>
#include <QJsonValue>

namespace {
// Binary: int32 count, then the filters; stream: the QStringList; JSON: an
// array of texts.
struct FiltersSettingsCodec
{
    using Value = QStringList;
    static void appendBinary(QByteArray& out, const QStringList& filters)
    {
        binary::appendInt32(out, static_cast<qint32>(filters.size()));
        for (const QString& filter : filters)
            binary::appendString(out, filter);
    }
    // Each filter is kept as soon as it was read, as the other fields are. A
    // count from a damaged file cannot run away: every filter needs its four
    // length bytes, so the reads throw at the end of the data.
    static void readBinary(BinaryStreamReader& in, QStringList& filters)
    {
        filters.clear();
        const std::int32_t count = ParameterBinaryForm::readInt32(in);
        for (std::int32_t i = 0; i < count; ++i)
            filters.append(ParameterBinaryForm::readString(in));
    }
    static void writeStream(QDataStream& out, const QStringList& filters) { out << filters; }
    static bool readStream(QDataStream& in, QStringList& filters)
    {
        return readStringList(in, filters, kMaxListItems);
    }
    static QJsonValue toJson(const QStringList& filters) { return QJsonArray::fromStringList(filters); }
    static JsonTaken fromJson(const QJsonValue& value, QStringList& filters)
    {
        if (!value.isArray())
            return JsonTaken::No;
        filters.clear();
        for (const QJsonValue& filter : value.toArray())
            filters.append(filter.toString());
        return JsonTaken::Yes;
    }
};
} // namespace

FileNameNodeParameterSettings::FileNameNodeParameterSettings(
    std::int32_t index, const QString& caption, const QString& id, const QString& defaultFileName,
    const QString& dialogTitle, const QString& filters, bool isSaveDialog, const QString& tooltip)
    : TypedNodeParameterSettings(index, caption, id, tooltip, false, false)
    , defaultFileName(defaultFileName)
    , dialogTitle(dialogTitle)
    , filters(splitFilters(filters))
    , isSaveDialog(isSaveDialog)
{}

QStringList FileNameNodeParameterSettings::splitFilters(const QString& filters)
{
    return filters.split(QStringLiteral(";;"), Qt::SkipEmptyParts);
}

BaseNodeParameterSettings* FileNameNodeParameterSettings::clone() const
{
    return cloneAs(*this);
}

int FileNameNodeParameterSettings::type() const
{
    return toInt(NodeParameterType::FileName);
}

const SettingsFields& FileNameNodeParameterSettings::typeFields() const
{
    using S = FileNameNodeParameterSettings;
    static const SettingsFields fields{
        settingsField<TextSettingsCodec, &S::defaultFileName>(settingsKey::FileNameDefault),
        settingsField<TextSettingsCodec, &S::dialogTitle>(settingsKey::FileNameTitle),
        settingsField<BoolSettingsCodec, &S::isSaveDialog>(settingsKey::FileNameIsSave),
        settingsField<FiltersSettingsCodec, &S::filters>(settingsKey::FileNameFilters, {JsonAbsent::Reset}),
    };
    return fields;
}

void FileNameNodeParameterSettings::applyDeclaration(const ParameterDeclaration& declaration)
{
    defaultFileName = QString::fromStdString(declaration.textDefault);
    dialogTitle = QString::fromStdString(declaration.dialogTitle);
    filters.clear();
    for (const std::string& filter : declaration.fileFilters)
        filters.append(QString::fromStdString(filter));
    isSaveDialog = declaration.isSaveDialog;
}

/*
 * Holds the rows of a combo box choice and converts them to and from the forms in which settings
 * are saved and passed on. The entries in m_items are the source: setItems, and the two readers
 * that fill them directly, finish with rebuildLookups, which derives the option values and
 * separator rows that the index conversions and valueOfOption read. EntriesCodec presents the
 * entries as a single field through typeFields. Its binary and stream forms store one default row,
 * while JSON stores a default mark per option. Changing rows, separator flags or values without
 * rebuilding leaves the lookups describing the old list.
 */
#include "model/parameters/ListNodeParameterSettings.h"

#include "base/catalogue/ParameterDeclaration.h"
#include "base/catalogue/ParameterSettingsKeys.h"
#include "files/stream/BinaryWriting.h"
#include "model/parameters/ParameterBinaryForm.h"
#include "model/types/NodePortType.h"

#include <QJsonArray>
#include <QJsonValue>

#include <algorithm>

namespace {
const QString kSeparator = QString::fromLatin1(settingsKey::ListSeparator);
const QString kIntValue = QString::fromLatin1(settingsKey::ListIntValue);
const QString kStrValue = QString::fromLatin1(settingsKey::ListStringValue);
const QString kListDefault = QString::fromLatin1(settingsKey::ListDefault);

// An explicit separator key decides the kind of entry. Without it, an object with none of the
// option keys is a separator, so {} gives a separator and an object holding just a caption gives
// an option. A separator key that is not a boolean reads as false, which makes an option.
ListItemData readJsonEntry(const QJsonObject& object)
{
    ListItemData entry;
    const bool hasOptionKeys =
        object.contains(kListDefault) || object.contains(kIntValue) || object.contains(kStrValue);
    entry.isSeparator = object.contains(kSeparator) ? object.value(kSeparator).toBool(false) : !hasOptionKeys;
    if (entry.isSeparator)
        return entry;
    entry.isDefault = object.value(kListDefault).toBool(false);
    // An option without "int_val" (never written by this program) gets 0,
    // in the entry and in the run lookup alike.
    entry.intValue = static_cast<std::int32_t>(object.value(kIntValue).toInteger(0));
    entry.strValue = object.value(kStrValue).toString();
    return entry;
}
} // namespace

ListNodeParameterSettings::ListNodeParameterSettings()
{
    setItems({ListItemData{true, false, 0, QStringLiteral("0")}});
}

ListNodeParameterSettings::ListNodeParameterSettings(std::int32_t index, const QString& caption,
                                                     const QString& id, int defaultOptionIndex,
                                                     const QStringList& itemCaptions,
                                                     const QList<int>& separatorRows, const QString& tooltip,
                                                     bool checkable, QList<std::int32_t> itemValues)
    : TypedNodeParameterSettings(index, caption, id, tooltip, checkable, false)
{
    ListItemDataList entries;
    int row = 0;
    int option = 0;
    int separatorPosition = 0;
    // -1 matches no row, so without separator rows every entry becomes an option.
    int nextSeparator = separatorRows.isEmpty() ? -1 : separatorRows.front();
    // Separators stand before or between entries, never after the last one.
    while (option < itemCaptions.size() && entries.size() < kMaxListItems) {
        // With captions A, B, C and separator rows {1, 3} the rows become A, separator, B,
        // separator, C. The row only grows, so a separator row that repeats or falls below an
        // earlier one is never met, and those after it are not reached either.
        if (row == nextSeparator) {
            entries.append(ListItemData{false, true, 0, QString()});
            if (separatorPosition + 1 < separatorRows.size())
                nextSeparator = separatorRows[++separatorPosition];
        } else {
            // Values are matched by option index, not by row, so separators use up none of them.
            // With itemValues {10, 20} and three captions the values are 10, 20 and 2.
            const std::int32_t value = option < itemValues.size() ? itemValues[option] : option;
            // A default index outside the options marks no entry; defaultOption then falls back to
            // the last option.
            entries.append(ListItemData{option == defaultOptionIndex, false, value, itemCaptions[option]});
            ++option;
        }
        ++row;
    }
    setItems(entries);
}

BaseNodeParameterSettings* ListNodeParameterSettings::clone() const
{
    return cloneAs(*this);
}

int ListNodeParameterSettings::type() const
{
    return toInt(NodeParameterType::List);
}

void ListNodeParameterSettings::setItems(const ListItemDataList& items)
{
    m_items = items.size() > kMaxListItems ? items.mid(0, kMaxListItems) : items;
    rebuildLookups();
}

// One pass in row order makes m_itemValues indexable by option and leaves m_separatorRows
// ascending, which both index conversions rely on.
void ListNodeParameterSettings::rebuildLookups()
{
    m_itemValues.clear();
    m_separatorRows.clear();
    for (int row = 0; row < m_items.size(); ++row) {
        if (m_items[row].isSeparator)
            m_separatorRows.append(row);
        else
            m_itemValues.append(m_items[row].intValue);
    }
}

// Each separator at or before the running row pushes it down by one. With separators at rows 1 and
// 3, option 2 moves to 3, then to 4. The option is not checked against the list: one past the end
// gives a row past the end, and -1 stays -1.
int ListNodeParameterSettings::optionToRow(int option) const
{
    int row = option;
    for (int separator : m_separatorRows) {
        // An equal row must still move on, as that row is the separator itself. Stopping early is
        // right because later separators lie further down.
        if (row < separator)
            break;
        ++row;
    }
    return row;
}

// Finds the last separator above the row; its position plus one is the number of separators to
// take off. With separators at 1 and 3, row 4 gives 4 - 2 = 2. A separator's own row gives the
// index of the option after it: row 3 also gives 2.
int ListNodeParameterSettings::rowToOption(int row) const
{
    for (int i = int(m_separatorRows.size()) - 1; i >= 0; --i)
        if (m_separatorRows[i] < row)
            return row - (i + 1);
    return row;
}

std::int32_t ListNodeParameterSettings::valueOfOption(int option) const
{
    const int n = int(m_itemValues.size());
    // A list without options is filled by the running program: the option is
    // a position in the list its consumer fetches when it runs.
    if (n == 0)
        return option;
    // Needs at least one option, since std::clamp with an upper bound below the lower one is
    // undefined. With values {10, 20, 30}, option 7 reads 30 and option -1 reads 10.
    return m_itemValues[std::clamp(option, 0, n - 1)];
}

// On false the caption argument is left as the caller set it.
bool ListNodeParameterSettings::captionOfOption(int option, QString& caption) const
{
    const int n = int(m_itemValues.size());
    if (n == 0)
        return false;
    const int row = optionToRow(std::clamp(option, 0, n - 1));
    if (row < 0 || row >= int(m_items.size()) || m_items[row].isSeparator)
        return false;
    caption = m_items[row].strValue;
    return true;
}

// The comparison is exact, including case. The result counts options, so it needs optionToRow
// before it can serve as a combo box index.
int ListNodeParameterSettings::optionOfCaption(const QString& caption) const
{
    int option = 0;
    for (const ListItemData& entry : m_items) {
        if (entry.isSeparator)
            continue;
        if (entry.strValue == caption)
            return option;
        ++option;
    }
    return -1;
}

int ListNodeParameterSettings::defaultOption() const
{
    int options = 0;
    for (const ListItemData& entry : m_items) {
        if (entry.isSeparator)
            continue;
        ++options;
        if (entry.isDefault)
            return options - 1;
    }
    // Separators are not counted, so this can name a different entry than defaultRow, which falls
    // back to the last row of any kind.
    return options - 1;
}

int ListNodeParameterSettings::defaultRow() const
{
    for (int row = 0; row < m_items.size(); ++row)
        if (!m_items[row].isSeparator && m_items[row].isDefault)
            return row;
    return int(m_items.size()) - 1;
}

// Separator rows are not skipped here, unlike in defaultRow. With defaults on rows 0 and 2,
// defaultRow gives 0 and this gives 2, the one mark that the binary and stream forms keep.
int ListNodeParameterSettings::lastDefaultRow() const
{
    for (int row = int(m_items.size()) - 1; row >= 0; --row)
        if (m_items[row].isDefault)
            return row;
    return -1;
}

// Sets a mark but clears none, so it belongs on freshly read entries. An empty list stays empty.
void ListNodeParameterSettings::applyStoredDefaultRow(int row)
{
    if (row >= 0 && row < m_items.size())
        m_items[row].isDefault = true;
    else if (!m_items.isEmpty())
        m_items.front().isDefault = true;
}

const SettingsFields& ListNodeParameterSettings::typeFields() const
{
    // Built on the first call and shared by all instances, so it must hold nothing that belongs to
    // one object.
    static const SettingsFields fields{
        settingsFieldOf<EntriesCodec>(settingsKey::ListItems, {JsonAbsent::Refuse}),
    };
    return fields;
}

// Binary: uint16 entry count, int32 value of the (last) default entry or -1,
// per entry int32 value, uint32-counted UTF-8 caption and uint8 separator
// flag, then int32 default row or -1.
void ListNodeParameterSettings::EntriesCodec::appendBinary(QByteArray& out, const ListNodeParameterSettings& s)
{
    const ListItemDataList& items = s.m_items;
    const int defaultRowInData = s.lastDefaultRow();
    // The cast loses nothing as long as the list stays within kMaxListItems.
    binary::appendUInt16(out, quint16(items.size()));
    binary::appendInt32(out, defaultRowInData >= 0 ? items[defaultRowInData].intValue : -1);
    for (const ListItemData& entry : items) {
        binary::appendInt32(out, entry.intValue);
        binary::appendString(out, entry.strValue);
        binary::appendBool(out, entry.isSeparator);
    }
    binary::appendInt32(out, defaultRowInData);
}

void ListNodeParameterSettings::EntriesCodec::readBinary(BinaryStreamReader& in, ListNodeParameterSettings& s)
{
    quint16 count = 0;
    in.readUInt16(count);
    ParameterBinaryForm::readInt32(in); // the default entry's value, for readers without entries
    ListItemDataList entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i) {
        ListItemData entry;
        entry.intValue = ParameterBinaryForm::readInt32(in);
        entry.strValue = ParameterBinaryForm::readString(in);
        entry.isSeparator = ParameterBinaryForm::readBool(in);
        entries.append(entry);
    }
    const int storedDefaultRow = ParameterBinaryForm::readInt32(in);
    // The entries are assigned directly, so the lookups must be rebuilt here.
    s.m_items = entries;
    s.applyStoredDefaultRow(storedDefaultRow);
    s.rebuildLookups();
}

void ListNodeParameterSettings::EntriesCodec::writeStream(QDataStream& out, const ListNodeParameterSettings& s)
{
    // QDataStream stores no type information: the widths and the order written here must match
    // readStream exactly.
    out << qint64(s.m_items.size());
    for (const ListItemData& entry : s.m_items)
        out << qint32(entry.intValue) << entry.strValue << entry.isSeparator;
    out << qint32(s.lastDefaultRow());
}

// The stream form comes from the clipboard and undo records: a count beyond
// what a list may hold, or a read that fails, refuses the data with the
// entries unchanged.
bool ListNodeParameterSettings::EntriesCodec::readStream(QDataStream& in, ListNodeParameterSettings& s)
{
    qint64 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || count < 0 || count > kMaxListItems)
        return false;
    ListItemDataList entries;
    for (qint64 i = 0; i < count; ++i) {
        qint32 value = 0;
        ListItemData entry;
        in >> value >> entry.strValue >> entry.isSeparator;
        // Checked for each entry, so a stream cut short ends the loop at once instead of adding
        // entries up to the announced count.
        if (in.status() != QDataStream::Ok)
            return false;
        entry.intValue = value;
        entries.append(entry);
    }
    qint32 storedDefaultRow = -1;
    in >> storedDefaultRow;
    if (in.status() != QDataStream::Ok)
        return false;
    s.m_items = entries;
    s.applyStoredDefaultRow(storedDefaultRow);
    s.rebuildLookups();
    return true;
}

// A separator is written as its flag alone, which readJsonEntry accepts without the option keys.
// Several default marks survive this form.
QJsonValue ListNodeParameterSettings::EntriesCodec::toJson(const ListNodeParameterSettings& s)
{
    QJsonArray array;
    for (const ListItemData& entry : s.m_items) {
        QJsonObject object;
        object.insert(kSeparator, entry.isSeparator);
        if (!entry.isSeparator) {
            object.insert(kIntValue, entry.intValue);
            object.insert(kStrValue, entry.strValue);
            object.insert(kListDefault, entry.isDefault);
        }
        array.append(object);
    }
    return array;
}

// The settings are touched only after the whole array has been read, so both No and Damaged leave
// the old entries in place.
JsonTaken ListNodeParameterSettings::EntriesCodec::fromJson(const QJsonValue& value, ListNodeParameterSettings& s)
{
    if (!value.isArray())
        return JsonTaken::No;
    // Elements that are not objects take no row. Several entries may be
    // marked default, or none.
    ListItemDataList entries;
    for (const QJsonValue& element : value.toArray()) {
        if (!element.isObject())
            continue;
        // More entries than the binary form can count could never be saved.
        if (entries.size() == kMaxListItems)
            return JsonTaken::Damaged;
        entries.append(readJsonEntry(element.toObject()));
    }
    s.setItems(entries);
    return JsonTaken::Yes;
}

// Leaves no entries at all, unlike the default constructor, which starts with one.
void ListNodeParameterSettings::EntriesCodec::reset(ListNodeParameterSettings& s)
{
    s.setItems({});
}

void ListNodeParameterSettings::EntriesCodec::copy(ListNodeParameterSettings& to,
                                                   const ListNodeParameterSettings& from)
{
    to.setItems(from.items());
    // The saved forms do not carry this flag, so a copy has to take it over explicitly.
    to.m_keepsItemText = from.m_keepsItemText;
}

// Separators compare by their flag alone.
bool ListNodeParameterSettings::EntriesCodec::equal(const ListNodeParameterSettings& a,
                                                    const ListNodeParameterSettings& b)
{
    if (a.m_items.size() != b.m_items.size())
        return false;
    for (int i = 0; i < a.m_items.size(); ++i) {
        const ListItemData& x = a.m_items[i];
        const ListItemData& y = b.m_items[i];
        if (x.isSeparator != y.isSeparator)
            return false;
        if (!x.isSeparator &&
            (x.isDefault != y.isDefault || x.intValue != y.intValue || x.strValue != y.strValue))
            return false;
    }
    // m_keepsItemText takes no part: two settings that differ only in that flag compare equal
    // here.
    return true;
}

// The object is allocated with new and ownership passes to the caller.
ListNodeParameterSettings*
newListNodeParameterSettings(int index, const QString& caption, const QString& id, int defaultOptionIndex,
                             const QStringList& itemCaptions, const QList<int>& separatorRows,
                             const QString& tooltip, bool checkable, QList<std::int32_t> itemValues)
{
    return new ListNodeParameterSettings(index, caption, id, defaultOptionIndex, itemCaptions, separatorRows,
                                         tooltip, checkable, std::move(itemValues));
}

void ListNodeParameterSettings::applyDeclaration(const ParameterDeclaration& declaration)
{
    ListItemDataList entries;
    for (const ListEntry& entry : declaration.listEntries())
        entries.append(ListItemData{entry.isDefault, entry.isSeparator, entry.intValue,
                                    QString::fromStdString(entry.caption)});
    // Default marks are taken as declared, be it none or several, and setItems cuts a declaration
    // that is too long.
    setItems(entries);
    m_keepsItemText = declaration.listKeepsItemText;
}

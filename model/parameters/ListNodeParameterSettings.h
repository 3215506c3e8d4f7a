#pragma once
#include "model/editors/ListItemData.h"
#include "model/parameters/BaseNodeParameterSettings.h"

#include <QList>
#include <QStringList>

// A choice among named entries, shown as a combo box; entries may be grouped
// by separator rows and each entry carries an integer value.
//
// Two positions are used: the row of an entry (its place in `items`,
// separators included: the combo box index and every index the list editor
// reports) and its option index (its place among the non-separator entries:
// the parameter's stored value). A run reads the value of the chosen option.
//
// `itemValues` and `separatorRows` are lookups derived from `items`; every
// change of the entries goes through setItems, which rebuilds them. A list
// never holds more than kMaxListItems entries (the binary form counts them in
// 16 bits).
class ListNodeParameterSettings : public TypedNodeParameterSettings
{
public:
    // One entry {default, value 0, caption "0"}.
    ListNodeParameterSettings();
    // Entries from the captions in order, with a separator entry at each of
    // the (ascending) separator rows that lie before or between them; values
    // from itemValues where given, else the option index; the entry at the
    // default option index is the default.
    ListNodeParameterSettings(std::int32_t index, const QString& caption, const QString& id,
                              int defaultOptionIndex, const QStringList& itemCaptions,
                              const QList<int>& separatorRows, const QString& tooltip, bool checkable,
                              QList<std::int32_t> itemValues);

    BaseNodeParameterSettings* clone() const override;
    int type() const override;
    const SettingsFields& typeFields() const override;
    // The type data of a catalogue declaration.
    void applyDeclaration(const ParameterDeclaration& declaration);

    const ListItemDataList& items() const { return m_items; }
    const QList<std::int32_t>& itemValues() const { return m_itemValues; }
    const QList<int>& separatorRows() const { return m_separatorRows; }
    // Replaces the entries (those past kMaxListItems are dropped) and
    // rebuilds the lookups.
    void setItems(const ListItemDataList& items);

    // Row of the option (walking the separator rows upwards).
    int optionToRow(int option) const;
    // Option index of the row (the row less the separators before it).
    int rowToOption(int row) const;
    // The value a run reads for an option index: the option's value with the
    // index limited to the options; the index itself when there are none (a
    // list the image editor fills, whose consumer clamps the position to the
    // list it fetches when it runs).
    std::int32_t valueOfOption(int option) const;
    // The option index of the first default entry; the last option when none
    // is marked; -1 without options.
    int defaultOption() const;
    // The row of the first non-separator default entry; the last row when
    // none is marked.
    int defaultRow() const;
    // The row of the last default entry, -1 when none (the binary and stream
    // forms store it).
    int lastDefaultRow() const;
    // The caption of the option (limited to the options as valueOfOption
    // is); false without options.
    bool captionOfOption(int option, QString& caption) const;
    // The first option whose caption is caption; -1 when none.
    int optionOfCaption(const QString& caption) const;

    // Whether the chosen item is saved by its text too (from the catalogue
    // declaration; the settings' file forms do not hold it).
    bool keepsItemText() const { return m_keepsItemText; }
    void setKeepsItemText(bool keeps) { m_keepsItemText = keeps; }

private:
    // The entries as the one field of the type data.
    struct EntriesCodec
    {
        using Settings = ListNodeParameterSettings;
        static void appendBinary(QByteArray& out, const ListNodeParameterSettings& s);
        static void readBinary(BinaryStreamReader& in, ListNodeParameterSettings& s);
        static void writeStream(QDataStream& out, const ListNodeParameterSettings& s);
        static bool readStream(QDataStream& in, ListNodeParameterSettings& s);
        static QJsonValue toJson(const ListNodeParameterSettings& s);
        static JsonTaken fromJson(const QJsonValue& value, ListNodeParameterSettings& s);
        static void reset(ListNodeParameterSettings& s);
        static void copy(ListNodeParameterSettings& to, const ListNodeParameterSettings& from);
        static bool equal(const ListNodeParameterSettings& a, const ListNodeParameterSettings& b);
    };

    void rebuildLookups();
    // The binary and stream readers' default rule: the stored row when it is
    // a row of the list, else the first entry.
    void applyStoredDefaultRow(int row);

    ListItemDataList m_items;
    QList<std::int32_t> m_itemValues;
    QList<int> m_separatorRows;
    bool m_keepsItemText = false;
};

ListNodeParameterSettings*
newListNodeParameterSettings(int index, const QString& caption, const QString& id, int defaultOptionIndex,
                             const QStringList& itemCaptions, const QList<int>& separatorRows,
                             const QString& tooltip, bool checkable, QList<std::int32_t> itemValues);

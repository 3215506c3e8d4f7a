/*
 * Keeps the choice of a list input as an option index and translates at the edges: to a row for
 * the combo box and body item, and to the entry's value for whoever reads the input. Rows count
 * separators and options do not, so with the rows A, separator, B the entry B is row 2 but option
 * 1. ListOptionPortData does the value translation inside the holder, while the parameter does the
 * row translation through its settings. Saving can add the item's text, which on loading takes
 * precedence over the saved index.
 */
#include "model/parameters/ListNodeParameter.h"

#include "base/catalogue/ParameterSettingsKeys.h"

#include "model/parameters/ListNodeParameterSettings.h"
#include "model/parameters/items/ListNodeWidgetItem.h"
#include "model/types/NodeDataClasses.h"
#include "model/types/NodePortDataClasses.h"
#include "model/widgets/FocusComboBox.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QLabel>

namespace {

const QString kEntryItemText = QString::fromLatin1(settingsKey::ListItemText);

// The value holder of a List input: an Integer holding the option index
// whose typed reads answer the option's entry value. Storing, copying and
// every serialised form keep the option index.
class ListOptionPortData : public IntegerNodePortData
{
public:
    explicit ListOptionPortData(QSharedPointer<ListNodeParameterSettings> settings)
        : m_settings(std::move(settings))
    {
        IntegerNodePortData::assign(m_settings->defaultOption());
    }

    // The qualified call reads the raw index. A plain value() would reach the override below,
    // which itself calls option(), and recurse without end.
    std::int32_t option() const { return IntegerNodePortData::value(); }

    const std::int32_t& value() const override
    {
        // The function returns a reference, so the mapped value needs storage that outlives the
        // call. The next read overwrites it; copy the number if it must last.
        m_runValue = m_settings->valueOfOption(option());
        return m_runValue;
    }

    // Reads a linked integer as an option index and answers the entry's value: with entry values
    // 10, 20, 30 a linked 2 gives 30. On failure out is left unwritten.
    bool valueOf(const std::shared_ptr<QtNodes::NodeData>& data, std::int32_t& out) const override
    {
        std::int32_t linkedOption = 0;
        if (!IntegerNodePortData::valueOf(data, linkedOption))
            return false;
        out = m_settings->valueOfOption(linkedOption);
        return true;
    }

    bool setFromNodeData(const std::shared_ptr<QtNodes::NodeData>& data) override
    {
        std::int32_t linkedOption = 0;
        // Uses the base's valueOf to get the raw index. The override would give the entry's value,
        // and storing that as an index would map it a second time on reading.
        if (!IntegerNodePortData::valueOf(data, linkedOption))
            return false;
        IntegerNodePortData::assign(linkedOption);
        return true;
    }

    // Gives the raw option index and not the entry's value, unlike valueOf.
    bool nodeDataToVariant(QVariant& out, const std::shared_ptr<QtNodes::NodeData>& data) const override
    {
        std::int32_t linkedOption = 0;
        if (!IntegerNodePortData::valueOf(data, linkedOption))
            return false;
        out = QVariant::fromValue(linkedOption);
        return true;
    }

private:
    QSharedPointer<ListNodeParameterSettings> m_settings;
    mutable std::int32_t m_runValue = -1;
};

ListOptionPortData* optionHolder(const QSharedPointer<BaseNodeParameterSettings>& settings)
{
    return new ListOptionPortData(settingsAs<ListNodeParameterSettings>(settings));
}

} // namespace

ListNodeParameter::ListNodeParameter(bool creationFlag, QSharedPointer<BaseNodeParameterSettings> settings)
    : ValueNodeParameter(creationFlag, settings, optionHolder(settings), optionHolder(settings))
{}

QSharedPointer<ListNodeParameterSettings> ListNodeParameter::typedSettings() const
{
    return settingsAs<ListNodeParameterSettings>(m_settings);
}

std::int32_t ListNodeParameter::optionIndex() const
{
    return static_cast<const ListOptionPortData&>(*m_value).option();
}

void ListNodeParameter::setOptionIndex(std::int32_t option)
{
    static_cast<ListOptionPortData&>(*m_value).assign(option);
}

// Yields an index in both cases, so callers map it to a value themselves. Linked data that is
// absent or not an integer gives false and leaves option untouched.
bool ListNodeParameter::linkedOrStoredOption(std::int32_t& option) const
{
    if (!m_source) {
        option = optionIndex();
        return true;
    }
    const auto* data = dynamic_cast<const IntegerNodeData*>(upstreamData().get());
    if (!data)
        return false;
    option = data->value();
    return true;
}

QHBoxLayout* ListNodeParameter::createRowWidgets()
{
    BaseNodeParameter::createRowWidgets();
    const auto typed = typedSettings();
    m_comboBox = new FocusComboBox(nullptr);
    m_comboBox->view()->setAlternatingRowColors(true);
    m_comboBox->setStyleSheet(QStringLiteral("QComboBox QAbstractItemView { color: rgb(200, 200, 200); "
                                             "alternate-background-color: rgb(80, 80, 80); } "
                                             "QComboBox QAbstractItemView::item { min-height: 24px; }"));
    // Separators are inserted as rows of their own, which keeps combo box rows in step with the
    // positions in items(); the row and option conversions depend on that.
    for (const ListItemData& entry : typed->items()) {
        if (entry.isSeparator)
            m_comboBox->insertSeparator(m_comboBox->count());
        else
            m_comboBox->addItem(entry.strValue);
    }
    m_comboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_comboBox->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    // Set before the connection below, so showing the default row does not store it over the held
    // option.
    m_comboBox->setCurrentIndex(typed->defaultRow());
    connect(m_comboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ListNodeParameter::onValueIndexChanged);
    return assembleRow(new QLabel(), m_comboBox);
}

void ListNodeParameter::onValueIndexChanged(int index)
{
    // Must come before the new option is stored, or the choice being replaced would be lost.
    keepValueAsPrevious();
    setOptionIndex(typedSettings()->rowToOption(index));
}

void ListNodeParameter::refreshValueWidgets()
{
    if (!m_bodyItem && !m_comboBox)
        return;
    const int row = typedSettings()->optionToRow(optionIndex());
    if (auto* item = static_cast<ListNodeWidgetItem*>(m_bodyItem.data()))
        item->setCurrentIndex(row);
    // If this changes the row, the combo box signals onValueIndexChanged, which stores the option
    // belonging to that row.
    if (m_comboBox)
        m_comboBox->setCurrentIndex(row);
}

QtNodes::NodeDataType ListNodeParameter::dataType() const
{
    return IntegerNodeData::nodeDataType();
}

void ListNodeParameter::saveToJson(QJsonObject& out) const
{
    ValueNodeParameter::saveToJson(out);
    QString text;
    if (!typedSettings()->keepsItemText() || !storedItemText(text))
        return;
    // value() returns a copy of the entry written by the base class, so the extended object has to
    // be inserted again under the same id.
    QJsonObject entry = out.value(m_settings->id).toObject();
    entry.insert(kEntryItemText, text);
    out.insert(m_settings->id, entry);
}

bool ListNodeParameter::loadFromJson(const QJsonObject& in)
{
    if (!ValueNodeParameter::loadFromJson(in))
        return false;
    // Text kept from an earlier load must not name the item that is loaded now.
    m_keptText.clear();
    m_keptOption = -1;
    const QJsonValue text = in.value(m_settings->id).toObject().value(kEntryItemText);
    if (typedSettings()->keepsItemText() && text.isString()) {
        // The saved name chooses its option wherever the list now holds it;
        // a name the list lacks stays the item's text.
        const int option = typedSettings()->optionOfCaption(text.toString());
        if (option >= 0) {
            setOptionIndex(option);
        } else {
            m_keptText = text.toString();
            m_keptOption = optionIndex();
        }
        refreshValueWidgets();
    }
    // Comes last, since refreshValueWidgets above can pass through onValueIndexChanged and keep an
    // intermediate value.
    keepValueAsPrevious();
    return true;
}

bool ListNodeParameter::storedItemText(QString& text) const
{
    // The kept text counts only while the option it was loaded with is the stored one; otherwise
    // the caption from the settings is used.
    if (!m_keptText.isEmpty() && m_keptOption == optionIndex()) {
        text = m_keptText;
        return true;
    }
    return typedSettings()->captionOfOption(optionIndex(), text);
}

bool ListNodeParameter::itemText(QString& text) const
{
    if (!typedSettings()->keepsItemText() || m_source)
        return false;
    return storedItemText(text);
}

// With followLink a link that gives no integer leaves *out as it was. Without it the stored option
// is used even when the input is linked.
void ListNodeParameter::valueToVariant(QVariant* out, bool followLink) const
{
    if (!out)
        return;
    std::int32_t option = 0;
    if (followLink && m_source) {
        if (!linkedOrStoredOption(option))
            return;
    } else {
        option = optionIndex();
    }
    *out = QVariant::fromValue(typedSettings()->valueOfOption(option));
}

// A link that carries no Integer value gives no node data.
std::shared_ptr<QtNodes::NodeData> ListNodeParameter::nodeData() const
{
    std::int32_t option = 0;
    if (!linkedOrStoredOption(option))
        return nullptr;
    return std::make_shared<IntegerNodeData>(typedSettings()->valueOfOption(option));
}

QSharedPointer<BaseNodeWidgetItem> ListNodeParameter::createValueItem(int height)
{
    auto item = QSharedPointer<ListNodeWidgetItem>::create(height, m_settings);
    item->setCurrentIndex(typedSettings()->optionToRow(optionIndex()));
    return item;
}

void ListNodeParameter::takeItemValue()
{
    // The item reports a row, separators included, so it is converted before it is stored.
    const int row = static_cast<ListNodeWidgetItem*>(m_bodyItem.data())->currentIndex();
    setOptionIndex(typedSettings()->rowToOption(row));
}

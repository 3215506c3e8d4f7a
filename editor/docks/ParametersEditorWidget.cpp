/*
 * Manages the list of parameter or input sections: it creates items, keeps their identifiers
 * distinct through the base class and turns their signals into undo commands and list signals. New
 * entries pass through createParameterItem(), which connects the item; insertParameterData() adds
 * the copying of existing data on top. The public add, insert and duplicate methods then announce
 * the entry with parameterAdded. User edits arrive from ParameterItem with old and new values, and
 * the handlers look up the item's current index, because commands and list signals name entries by
 * position.
 */
#include "editor/docks/ParametersEditorWidget.h"

#include "editor/docks/ParameterItem.h"
#include "editor/docks/ParametersListCommands.h"
#include "editor/docks/SectionPlaceholderWidget.h"
#include "editor/scene/DragFormats.h"
#include "editor/widgets/CollapseWidget.h"
#include "model/context/ParameterData.h"
#include "model/parameters/BaseNodeParameterEditor.h"
#include "model/types/TypesRegistry.h"
#include "model/widgets/FocusLineEdit.h"

#include <QMimeData>

ParametersEditorWidget::ParametersEditorWidget(QWidget* parent, bool inputs)
    : EntryListWidget(parent, QStringLiteral("ParametersWidget"), kParametersFormat)
    , inputsMode(inputs)
{}

ParametersEditorWidget::~ParametersEditorWidget() = default;

QString ParametersEditorWidget::word(const char* parameterText, const char* inputText) const
{
    return tr(inputsMode ? inputText : parameterText);
}

// The cast relies on the entries being ParameterItem objects, as createParameterItem() inserts
// them. removeParameterAt() and duplicateParameter() test the result for null.
ParameterItem* ParametersEditorWidget::parameterAt(int index) const
{
    return static_cast<ParameterItem*>(entryAt(index));
}

ParameterItem* ParametersEditorWidget::createParameterItem(const QString& baseId, int index,
                                                           NodeParameterType type)
{
    auto* item = new ParameterItem(contentWidget(), inputsMode, type);
    // The base id is a wish; takeNewIdentifier() returns the one to use. showIdentifier() does not
    // refresh the header, hence the next call.
    item->showIdentifier(takeNewIdentifier(baseId));
    item->updateHeader();
    insertEntry(item, index);
    // Connected after the identifier is set and the entry inserted, so the set-up itself produces
    // no undo commands.
    connect(item, &ParameterItem::nameChanged, this, &ParametersEditorWidget::onIdChanged);
    connect(item, &ParameterItem::typeChanged, this, &ParametersEditorWidget::onTypeChanged);
    connect(item, &ParameterItem::captionChanged, this, &ParametersEditorWidget::onCaptionChanged);
    connect(item, &ParameterItem::tooltipChanged, this, &ParametersEditorWidget::onTooltipChanged);
    connect(item, &ParameterItem::checkableChanged, this, &ParametersEditorWidget::onCheckableChanged);
    connect(item, &ParameterItem::checkedChanged, this, &ParametersEditorWidget::onCheckedChanged);
    connect(item, &ParameterItem::typeDataChanged, this, &ParametersEditorWidget::onTypeDataChanged);
    // The section signals carry the base type, so these lambdas cast back to ParameterItem. With
    // this list as context object they are disconnected when it is destroyed.
    connect(item, &EntrySection::sectionDuplicateClicked, this,
            [this](EntrySection* entry) { onDuplicateButtonClicked(static_cast<ParameterItem*>(entry)); });
    connect(item, &EntrySection::sectionDeleteClicked, this,
            [this](EntrySection* entry) { onDeleteButtonClicked(static_cast<ParameterItem*>(entry)); });
    connect(item, &EntrySection::sectionDragStarted, this, [this](EntrySection* entry, QPoint shift) {
        onDragStarted(static_cast<ParameterItem*>(entry), shift);
    });
    connect(item, &EntrySection::sectionDraggingOver, this,
            [this](EntrySection* entry) { onDraggingOver(static_cast<ParameterItem*>(entry)); });
    return item;
}

ParameterItem* ParametersEditorWidget::insertParameterData(const QSharedPointer<ParameterData>& data, int index)
{
    ParameterItem* item = createParameterItem(data->id(), index, data->type());
    // setParameterData() overwrites the identifier with the one in the data, which may already be
    // taken in this list. The identifier chosen at creation is therefore remembered and put back
    // afterwards.
    const QString chosen = item->identifier();
    item->setParameterData(data);
    applyIdentifier(item, chosen);
    return item;
}

ParameterItem* ParametersEditorWidget::addNewParameter(bool withUndo)
{
    // Index -1 appends, which is why the new entry is found at count() - 1.
    ParameterItem* item = createParameterItem(QStringLiteral("value"), -1, NodeParameterType::Boolean);
    const int index = count() - 1;
    emit parameterAdded(item, index);
    // The command is created after the entry exists and refers to it by its index. With withUndo
    // false the entry is added without a command.
    if (withUndo)
        emit newUndoCommandAdded(new ParamItemAddUndoCommand(this, index));
    scrollToEndSoon();
    return item;
}

// Adds a copy of the data at the end without an undo command; null data add nothing and return
// null. addParameterOfType() is the variant that records one.
ParameterItem* ParametersEditorWidget::addParameterData(const QSharedPointer<ParameterData>& data)
{
    if (!data)
        return nullptr;
    ParameterItem* item = insertParameterData(data, -1);
    emit parameterAdded(item, count() - 1);
    return item;
}

ParameterItem* ParametersEditorWidget::addParameterOfType(NodeParameterType type, const QString& id,
                                                          const QString& caption)
{
    auto data = QSharedPointer<ParameterData>::create(type);
    data->setId(id);
    data->setCaption(caption);
    ParameterItem* item = insertParameterData(data, -1);
    const int index = count() - 1;
    emit parameterAdded(item, index);
    emit newUndoCommandAdded(new ParamItemAddUndoCommand(this, index));
    scrollToEndSoon();
    return item;
}

EntrySection* ParametersEditorWidget::insertRecord(QDataStream& record, int index)
{
    // Boolean is just the type the blank record starts with; the item is created from the type the
    // data report after reading. A record that cannot be read returns null before the list is
    // touched.
    auto data = QSharedPointer<ParameterData>::create(NodeParameterType::Boolean);
    if (!data->readUndoState(record, 0, false, kRecordVersion))
        return nullptr;
    ParameterItem* item = insertParameterData(data, index);
    // The position is looked up again because the index passed in need not be the final one, as
    // with -1 for appending.
    emit parameterAdded(item, indexOf(item));
    return item;
}

void ParametersEditorWidget::clearParameters(bool withUndo)
{
    // The command and the signal both come before the entries are taken out, so their receivers
    // still find the full list.
    if (withUndo)
        emit newUndoCommandAdded(new ParamItemsClearUndoCommand(this));
    emit parametersCleared();
    takeAllEntries();
}

// The order matters: parameterRemoved goes out while the item is still in the list at this index,
// then the item is taken out and hidden, and its data announce their own removal. deleteLater() is
// needed because the call can come from the item's own delete signal, which is still running.
void ParametersEditorWidget::removeParameterItem(int index, ParameterItem* item)
{
    emit parameterRemoved(item, index);
    takeEntry(index);
    item->section()->hide();
    emit item->parameterData()->removed(item->parameterData().data());
    item->deleteLater();
}

bool ParametersEditorWidget::removeParameterAt(int index)
{
    ParameterItem* item = parameterAt(index);
    if (!item)
        return false;
    removeParameterItem(index, item);
    return true;
}

bool ParametersEditorWidget::moveParameter(int from, int to, ParameterItem*)
{
    return moveEntry(from, to);
}

// Copies the entry by writing its record and reading it into new data, so source and copy share no
// ParameterData. The copy goes right below the source: duplicating index 2 inserts at 3, and the
// undo command is given 2. The identifier is chosen anew by insertParameterData(). An index
// without an entry returns null.
ParameterItem* ParametersEditorWidget::duplicateParameter(int index, bool withUndo)
{
    ParameterItem* source = parameterAt(index);
    if (!source)
        return nullptr;
    QByteArray state;
    {
        QDataStream out(&state, QIODevice::WriteOnly);
        source->writeRecord(out);
    }
    auto data = QSharedPointer<ParameterData>::create(source->parameterData()->type());
    QDataStream in(state);
    data->readUndoState(in, 0, false, kRecordVersion);
    ParameterItem* copy = insertParameterData(data, index + 1);
    emit parameterAdded(copy, index + 1);
    if (withUndo)
        emit newUndoCommandAdded(new ParamItemDuplicateCommand(this, index));
    return copy;
}

EntrySection* ParametersEditorWidget::duplicateEntry(int index, bool withUndo)
{
    return duplicateParameter(index, withUndo);
}

void ParametersEditorWidget::announceIdChanged(int index, const QString& oldId, const QString& newId)
{
    emit parameterIdChanged(index, oldId, newId);
}

// Settles a rename asked for by the item, whose data still hold the old identifier.
// takeRenamedIdentifier() may return something other than the typed text, so the command, the
// signal and the item all get the chosen one.
void ParametersEditorWidget::onIdChanged(ParameterItem* param, QString old_value, QString new_value)
{
    if (new_value == old_value)
        return;
    const QString chosen = takeRenamedIdentifier(old_value, new_value);
    // The rename came to nothing: the field still shows the typed text and is set back to the
    // identifier in the data, and no command is made.
    if (chosen == old_value) {
        if (param->identifierField())
            param->identifierField()->setText(param->identifier());
        return;
    }
    const int index = indexOf(param);
    emit newUndoCommandAdded(new ParamItemNameChangedUndoCommand(this, index, old_value, chosen));
    emit parameterIdChanged(index, old_value, chosen);
    applyIdentifier(param, chosen);
}

void ParametersEditorWidget::onCaptionChanged(ParameterItem* param, QString old_value, QString new_value)
{
    const int index = indexOf(param);
    emit newUndoCommandAdded(new ParamItemCaptionChangedUndoCommand(this, index, old_value, new_value));
    emit parameterCaptionChanged(index, old_value, new_value);
    // The data already hold the caption; this call is what brings the section's header up to date.
    param->showCaption(new_value);
}

// No list signal and no write-back here: the item stored the text while it was typed, so just the
// undo command is left to make. The two check box handlers below work alike.
void ParametersEditorWidget::onTooltipChanged(ParameterItem* param, QString old_value, QString new_value)
{
    emit newUndoCommandAdded(new ParamItemTooltipChangedUndoCommand(this, indexOf(param), old_value, new_value));
}

void ParametersEditorWidget::onCheckableChanged(ParameterItem* param, bool old_value, bool new_value)
{
    emit newUndoCommandAdded(new ParamItemCheckableChangedUndoCommand(this, indexOf(param), old_value, new_value));
}

void ParametersEditorWidget::onCheckedChanged(ParameterItem* param, bool old_value, bool new_value)
{
    emit newUndoCommandAdded(new ParamItemCheckedChangedUndoCommand(this, indexOf(param), old_value, new_value));
}

void ParametersEditorWidget::onTypeChanged(ParameterItem* param, NodeParameterType old_type,
                                           NodeParameterType new_type, QByteArray old_data)
{
    const int index = indexOf(param);
    // The item has already switched; old_data holds the previous type and its settings. Note the
    // order of the arguments: the new type comes before the old one here, but after it in the
    // signal below.
    emit newUndoCommandAdded(new ParamItemTypeChangedUndoCommand(this, index, new_type, old_type, old_data));
    emit parameterTypeChanged(index, old_type, new_type);
}

// The old settings are not passed along; changes_id is the editor's own mark for the change and is
// handed on as it came.
void ParametersEditorWidget::onTypeDataChanged(ParameterItem* param, BaseNodeParameterEditor*, int32_t changes_id)
{
    emit newUndoCommandAdded(new ParamItemTypeDataChangedUndoCommand(this, indexOf(param), changes_id));
}

void ParametersEditorWidget::onDuplicateButtonClicked(ParameterItem* param)
{
    const int index = indexOf(param);
    if (index >= 0)
        duplicateParameter(index, true);
}

void ParametersEditorWidget::onDeleteButtonClicked(ParameterItem* param)
{
    const int index = indexOf(param);
    if (index < 0)
        return;
    // Made before the removal, while the index still leads to the entry being deleted.
    emit newUndoCommandAdded(new ParamItemDeleteUndoCommand(this, index));
    removeParameterItem(index, param);
}

void ParametersEditorWidget::onDragStarted(ParameterItem* item, QPoint shiftPos)
{
    runReorderDrag(item, shiftPos);
}

void ParametersEditorWidget::onDraggingOver(ParameterItem* item)
{
    movePlaceholderOver(item);
}

QByteArray ParametersEditorWidget::dragPayload(const EntrySection* entry) const
{
    const auto* item = static_cast<const ParameterItem*>(entry);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Position, type, identifier and caption, in that order. dropExternal() reads variables and
    // outputs in a similar layout, with the type second and the identifier third.
    out << qint32(indexOf(item)) << qint32(toInt(item->parameterData()->type())) << item->identifier()
        << item->parameterData()->caption();
    return bytes;
}

SectionPlaceholderWidget* ParametersEditorWidget::makePlaceholder()
{
    return new ParametersPlaceholderWidget(this);
}

QUndoCommand* ParametersEditorWidget::makeMoveCommand(int from, int to)
{
    return new ParamItemMoveUndoCommand(this, from, to);
}

bool ParametersEditorWidget::acceptsExternal(const QMimeData& data) const
{
    return data.hasFormat(kVariablesFormat) || data.hasFormat(kOutputsFormat);
}

void ParametersEditorWidget::dropExternal(const QMimeData& data)
{
    // Variables win when the data carry both formats. The format also decides the layout: an
    // output has a caption after the identifier, a variable has none and leaves the caption empty.
    const bool variable = data.hasFormat(kVariablesFormat);
    if (!variable && !data.hasFormat(kOutputsFormat))
        return;
    QDataStream in(data.data(variable ? kVariablesFormat : kOutputsFormat));
    qint32 unused = 0;
    qint32 valueType = 0;
    QString id;
    QString caption;
    in >> unused >> valueType >> id;
    if (!variable)
        in >> caption;
    // A payload that is too short leaves the stream in an error state, and nothing is added.
    if (in.status() != QDataStream::Ok)
        return;
    // The payload names a port type, which can have several parameter types: the first one listed
    // is used, and a port type without one is ignored. The entry is then added at the end with an
    // undo command.
    const QList<int> types = TypesRegistry::instance()->parameterTypesOfPortType(valueType);
    if (types.isEmpty())
        return;
    addParameterOfType(static_cast<NodeParameterType>(types.first()), id, caption);
}

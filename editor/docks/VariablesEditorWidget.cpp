/*
 * Keeps one list of typed entries and turns edits of it into changes, signals by index and undo
 * commands. New entries, whether from the add button, a stored record, a duplicate or a drop, all
 * go through createVariableItem, which builds the section, inserts it and wires its signals to the
 * slots here. The slots turn the item that spoke into its index at that moment, since commands and
 * signals know entries by position. Removal goes through removeVariableItem, except for a clear,
 * which takes all entries at once. outputsMode picks the drag format, the wording and whether
 * captions count.
 */
#include "editor/docks/VariablesEditorWidget.h"

#include "editor/docks/SectionPlaceholderWidget.h"
#include "editor/docks/VariableItem.h"
#include "editor/docks/VariablesListCommands.h"
#include "editor/scene/DragFormats.h"
#include "editor/widgets/CollapseWidget.h"
#include "model/context/VariableData.h"
#include "model/types/BaseNodePortData.h"
#include "model/types/TypesRegistry.h"
#include "model/widgets/FocusLineEdit.h"

#include <QMimeData>

namespace {

// The (unused index, type) head of a list payload; false when cut short.
bool readPayloadType(const QMimeData& data, const QString& format, qint32& type)
{
    // The stream shares the bytes it is built from, so the temporary array may go at the end of
    // this line.
    QDataStream in(data.data(format));
    qint32 unused = 0;
    in >> unused >> type;
    // Two 4-byte integers are needed: a payload of 6 bytes fails on the second one. What follows
    // them is not looked at here.
    return in.status() == QDataStream::Ok;
}

} // namespace

// The base is built before outputsMode is set, so the drag format has to be chosen from the
// parameter and not from the member.
VariablesEditorWidget::VariablesEditorWidget(QWidget* parent, bool outputs)
    : EntryListWidget(parent, QStringLiteral("VariablesWidget"), outputs ? kOutputsFormat : kVariablesFormat)
    , outputsMode(outputs)
{}

VariablesEditorWidget::~VariablesEditorWidget() = default;

QString VariablesEditorWidget::word(const char* variableText, const char* outputText) const
{
    return tr(outputsMode ? outputText : variableText);
}

VariableItem* VariablesEditorWidget::variableAt(int index) const
{
    // A null entry stays null through the cast, so callers test the result for a missing index.
    return static_cast<VariableItem*>(entryAt(index));
}

// The id is only a wish: the section shows what takeNewIdentifier answers. An index of -1 puts the
// entry at the end.
VariableItem* VariablesEditorWidget::createVariableItem(const QString& id, int index, NodePortType type)
{
    auto* item = new VariableItem(contentWidget(), outputsMode, dragFormat(), type);
    item->showIdentifier(takeNewIdentifier(id));
    item->updateHeader();
    insertEntry(item, index);
    connect(item, &VariableItem::identifierEditFinished, this, &VariablesEditorWidget::onIdChanged);
    // Captions belong to outputs alone; a variable's section gets no caption connection.
    if (outputsMode)
        connect(item, &VariableItem::captionEditFinished, this, &VariablesEditorWidget::onCaptionChanged);
    connect(item, &VariableItem::typeChanged, this, &VariablesEditorWidget::onTypeChanged);
    connect(item, &VariableItem::typeDataChanged, this, &VariablesEditorWidget::onTypeDataChanged);
    // The section signals carry the base type while the slots here take a VariableItem, hence the
    // casting lambdas. The sender is the item made above, so the cast holds.
    connect(item, &EntrySection::sectionDuplicateClicked, this,
            [this](EntrySection* entry) { onDuplicateButtonClicked(static_cast<VariableItem*>(entry)); });
    connect(item, &EntrySection::sectionDeleteClicked, this,
            [this](EntrySection* entry) { onDeleteButtonClicked(static_cast<VariableItem*>(entry)); });
    connect(item, &EntrySection::sectionDragStarted, this, [this](EntrySection* entry, QPoint shift) {
        onDragStarted(static_cast<VariableItem*>(entry), shift);
    });
    connect(item, &EntrySection::sectionDraggingOver, this,
            [this](EntrySection* entry) { onDraggingOver(static_cast<VariableItem*>(entry)); });
    return item;
}

// Binds an existing record to a new section. The data must not be null, as its id and type are
// read first.
VariableItem* VariablesEditorWidget::insertVariableData(const QSharedPointer<VariableData>& data, int index)
{
    VariableItem* item = createVariableItem(data->id(), index, data->type());
    // The data still carries the id it came with, which may differ from the one given to the
    // section. The chosen id is kept across setVariableData and then applied again, so that
    // section and record agree.
    const QString chosen = item->identifier();
    item->setVariableData(data);
    applyIdentifier(item, chosen);
    return item;
}

VariableItem* VariablesEditorWidget::addNewVariable()
{
    // No record is bound here: the entry keeps the one its section was made with.
    VariableItem* item = createVariableItem(QStringLiteral("value"), -1, NodePortType::Boolean);
    const int index = count() - 1;
    emit variableAdded(item, index);
    // The command names the entry by index, so it is made once the entry is in the list.
    emit newUndoCommandAdded(new VarItemAddUndoCommand(this, index));
    scrollToEndSoon();
    return item;
}

// Adds a record without an undo command, unlike addVariableOfType. Null data changes nothing and
// sends no signal.
VariableItem* VariablesEditorWidget::addVariableData(const QSharedPointer<VariableData>& data)
{
    if (!data)
        return nullptr;
    VariableItem* item = insertVariableData(data, -1);
    emit variableAdded(item, count() - 1);
    return item;
}

VariableItem* VariablesEditorWidget::addVariableOfType(NodePortType type, const QString& id, const QString& caption)
{
    auto data = QSharedPointer<VariableData>::create(type);
    data->setId(id);
    if (outputsMode)
        data->setCaption(caption);
    VariableItem* item = insertVariableData(data, -1);
    // The real position is asked from the list, as the -1 above only means the end.
    const int index = indexOf(item);
    emit variableAdded(item, index);
    emit newUndoCommandAdded(new VarItemAddUndoCommand(this, index));
    return item;
}

EntrySection* VariablesEditorWidget::insertRecord(QDataStream& record, int index)
{
    // Boolean is just a start: insertVariableData asks the type again after the read. The record
    // is read before a section exists, so a failed read leaves the list as it was.
    auto data = QSharedPointer<VariableData>::create(NodePortType::Boolean);
    if (!data->readFromStream(record))
        return nullptr;
    VariableItem* item = insertVariableData(data, index);
    emit variableAdded(item, indexOf(item));
    return item;
}

void VariablesEditorWidget::clearVariables(bool withUndo)
{
    // Both the command and the signal come before the entries are taken, so that what they reach
    // can still read the full list.
    if (withUndo)
        emit newUndoCommandAdded(new VarItemsClearUndoCommand(this));
    emit variablesCleared();
    takeAllEntries();
}

// The order matters: variableRemoved goes out while the item still has its index, then the entry
// leaves the list, and then the record tells its own listeners. The item must still be alive for
// that last step.
void VariablesEditorWidget::removeVariableItem(int index, VariableItem* item)
{
    emit variableRemoved(item, index);
    takeEntry(index);
    item->section()->hide();
    emit item->variableData()->removed(item->variableData().data());
    // Deletion waits for the event loop, because this can run inside a signal of the same item,
    // such as its delete button's.
    item->deleteLater();
}

bool VariablesEditorWidget::removeVariableAt(int index)
{
    VariableItem* item = variableAt(index);
    if (!item)
        return false;
    removeVariableItem(index, item);
    return true;
}

bool VariablesEditorWidget::moveVariable(int from, int to, VariableItem*)
{
    return moveEntry(from, to);
}

// Copies by writing the source's record and reading it into a new one, so the two entries share no
// data. The copy lands right after its source: duplicating index 2 puts it at 3.
VariableItem* VariablesEditorWidget::duplicateVariable(int index, bool withUndo)
{
    VariableItem* source = variableAt(index);
    if (!source)
        return nullptr;
    QByteArray state;
    {
        QDataStream out(&state, QIODevice::WriteOnly);
        source->writeRecord(out);
    }
    auto data = QSharedPointer<VariableData>::create(source->variableData()->type());
    QDataStream in(state);
    data->readFromStream(in);
    VariableItem* copy = insertVariableData(data, index + 1);
    emit variableAdded(copy, index + 1);
    // The command is given the source's index, not the copy's.
    if (withUndo)
        emit newUndoCommandAdded(new VarItemDuplicateUndoCommand(this, index));
    return copy;
}

EntrySection* VariablesEditorWidget::duplicateEntry(int index, bool withUndo)
{
    return duplicateVariable(index, withUndo);
}

void VariablesEditorWidget::onIdChanged(VariableItem* var, QString old_value, QString new_value)
{
    if (new_value == old_value)
        return;
    // The list may settle on another identifier than the typed one. From here on only the chosen
    // one is recorded and announced.
    const QString chosen = takeRenamedIdentifier(old_value, new_value);
    // The rename came to nothing: the field gets the current identifier back in place of the typed
    // text, and no command is made.
    if (chosen == old_value) {
        if (var->identifierField())
            var->identifierField()->setText(var->identifier());
        return;
    }
    const int index = indexOf(var);
    emit newUndoCommandAdded(new VarItemNameChangedUndoCommand(this, index, old_value, chosen));
    emit variableIdChanged(index, old_value, chosen);
    applyIdentifier(var, chosen);
}

// Unlike an identifier, a caption is taken as typed, with no check against the other entries.
void VariablesEditorWidget::onCaptionChanged(VariableItem* var, QString old_value, QString new_value)
{
    if (old_value == new_value)
        return;
    const int index = indexOf(var);
    emit newUndoCommandAdded(new VarItemCaptionChangedUndoCommand(this, index, old_value, new_value));
    emit variableCaptionChanged(index, old_value, new_value);
    var->showCaption(new_value);
}

void VariablesEditorWidget::onTypeChanged(VariableItem* var, NodePortType old_type, NodePortType new_type)
{
    const int index = indexOf(var);
    // The command takes the new type before the old one, the signal below the old before the new.
    // A receiver that pushes the command on a QUndoStack runs its redo() at once, so
    // variableBeforeTypeChange is sent ahead of variableTypeChanged.
    emit newUndoCommandAdded(
        new VarItemTypeChangedUndoCommand(this, index, new_type, old_type, var->lastTypeSwitchValue()));
    emit variableTypeChanged(index, old_type, new_type);
}

void VariablesEditorWidget::onTypeDataChanged(VariableItem* var, BaseNodePortDataEditor*, int32_t changes_id)
{
    // The record takes over the editor's value before the command goes out, so a listener reads
    // the new value.
    var->syncValue(true);
    emit newUndoCommandAdded(new VarItemTypeDataChangedUndoCommand(this, indexOf(var), changes_id));
}

void VariablesEditorWidget::onDuplicateButtonClicked(VariableItem* var)
{
    duplicateVariable(indexOf(var), true);
}

void VariablesEditorWidget::onDeleteButtonClicked(VariableItem* var)
{
    const int index = indexOf(var);
    if (index < 0)
        return;
    // The index names this entry only until it is removed, so the command has to be made first.
    emit newUndoCommandAdded(new VarItemDelUndoCommand(this, index));
    removeVariableItem(index, var);
}

void VariablesEditorWidget::onDragStarted(VariableItem* var, QPoint shiftPos)
{
    runReorderDrag(var, shiftPos);
}

void VariablesEditorWidget::onDraggingOver(VariableItem* var)
{
    movePlaceholderOver(var);
}

// Writes index, type and identifier, then the caption for an output. readPayloadType and
// dropExternal read in this same order, so a change here must be made there too.
QByteArray VariablesEditorWidget::dragPayload(const EntrySection* entry) const
{
    const auto* item = static_cast<const VariableItem*>(entry);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint32(indexOf(item)) << qint32(toInt(item->variableData()->type())) << item->identifier();
    if (outputsMode)
        out << item->variableData()->caption();
    return bytes;
}

SectionPlaceholderWidget* VariablesEditorWidget::makePlaceholder()
{
    return new VariablesPlaceholderWidget(dragFormat(), this);
}

QUndoCommand* VariablesEditorWidget::makeMoveCommand(int from, int to)
{
    return new VarItemMoveUndoCommand(this, from, to);
}

bool VariablesEditorWidget::acceptsExternal(const QMimeData& data) const
{
    qint32 type = 0;
    // Parameters carry a NodeParameterType and list entries a NodePortType, so each payload is
    // compared with the Sequence of its own enumeration.
    if (data.hasFormat(kParametersFormat))
        return readPayloadType(data, kParametersFormat, type) &&
               (type != toInt(NodeParameterType::Sequence) || outputsMode);
    // Outputs may be of type Sequence, so the type of a dropped variable needs no look.
    if (outputsMode)
        return data.hasFormat(kVariablesFormat);
    return data.hasFormat(kOutputsFormat) && readPayloadType(data, kOutputsFormat, type) &&
           type != toInt(NodePortType::Sequence);
}

void VariablesEditorWidget::dropExternal(const QMimeData& data)
{
    qint32 unused = 0;
    qint32 type = 0;
    QString id;
    QString caption;
    if (data.hasFormat(kParametersFormat)) {
        QDataStream in(data.data(kParametersFormat));
        in >> unused >> type >> id;
        // A variables list leaves a caption in the payload unread. For outputs it is required:
        // without it the status below is not Ok and the drop is ignored.
        if (outputsMode)
            in >> caption;
        if (in.status() != QDataStream::Ok || (type == toInt(NodeParameterType::Sequence) && !outputsMode))
            return;
        // The parameter's type number has to be translated before it can serve as a port type.
        // Entries of the other list below already carry a port type.
        const int valueType = TypesRegistry::instance()->portTypeOfParameterType(type);
        addVariableOfType(static_cast<NodePortType>(valueType), id, outputsMode ? caption : QString());
        return;
    }
    // Only the format of the opposite mode is taken: an outputs list reads variables, a variables
    // list outputs.
    const QString format = outputsMode ? kVariablesFormat : kOutputsFormat;
    if (!data.hasFormat(format))
        return;
    QDataStream in(data.data(format));
    in >> unused >> type >> id;
    if (in.status() != QDataStream::Ok || (!outputsMode && type == toInt(NodePortType::Sequence)))
        return;
    addVariableOfType(static_cast<NodePortType>(type), id, QString());
}

/*
 * Edits the default path, dialog title, save flag and filter list of a File Name input. Typing and
 * ticking go into the settings at once but are reported when the field loses focus, by comparison
 * with a value saved at focus-in; filter edits and a path chosen in the dialog are reported
 * immediately. Each report carries a changes id, by which writeUndoValues() picks what to write
 * and readUndoValue() must read the same layout back. The default and title fields share
 * m_oldText, so it belongs to whichever of them was entered last.
 */
#include "model/parameters/FileNameNodeParameterEditor.h"

#include "files/stream/StringListStream.h"
#include "model/editors/ListItemData.h"
#include "model/parameters/FileNameNodeParameter.h"
#include "model/parameters/FileNameNodeParameterSettings.h"
#include "model/pickers/ModalDialogs.h"
#include "model/types/NodePortType.h"

#include <QAction>
#include <QFileInfo>

FileNameNodeParameterEditor::FileNameNodeParameterEditor(QSharedPointer<BaseNodeParameterSettings> settings)
    : BaseNodeParameterEditor(settings)
    , m_typedSettings(settingsAs<FileNameNodeParameterSettings>(settings))
{}

FileNameNodeParameterEditor::~FileNameNodeParameterEditor() = default;

int FileNameNodeParameterEditor::typeId() const
{
    return toInt(NodeParameterType::FileName);
}

// The moved filter's index after the move, from the model's destination row
// (which counts the rows before the move).
static int movedToIndex(const FileFilterChange& change)
{
    // Moving row 1 to just before row 4 gives destRow 4 and index 3, because taking the row out
    // shifts the later ones up. Moving row 3 up to destRow 1 needs no correction and gives 1.
    return change.row < change.destRow ? change.destRow - 1 : change.destRow;
}

// The before stream is what an undo reads and the after stream what a redo reads. Old values come
// from the members saved ahead of the signal, new ones from the settings or from the filter
// change. Rows are written as qint32 to match the reading side.
void FileNameNodeParameterEditor::writeUndoValues(int changesId, QDataStream& before, QDataStream& after)
{
    const FileFilterChange& c = m_filterChange;
    switch (changesId) {
    case TitleChange:
        before << m_oldText;
        after << m_typedSettings->dialogTitle;
        break;
    case SaveDialogChange:
        before << m_oldIsSave;
        after << m_typedSettings->isSaveDialog;
        break;
    case FilterEdited:
        before << qint32(c.row) << c.oldText;
        after << qint32(c.row) << c.newText;
        break;
    case FilterInserted:
        // Undoing an insertion needs just the row to remove, while redoing it needs the text as
        // well. A removal is the mirror image.
        before << qint32(c.row);
        after << qint32(c.row) << c.newText;
        break;
    case FilterRemoved:
        before << qint32(c.row) << c.oldText;
        after << qint32(c.row);
        break;
    case FilterMoved:
        // Each side is a from and to pair for QList::move(). For row 1 moved to destRow 4, redo
        // gets 1, 3 and undo gets 3, 1.
        before << qint32(movedToIndex(c)) << qint32(c.row);
        after << qint32(c.row) << qint32(movedToIndex(c));
        break;
    case FiltersCleared:
        before << c.oldList;
        // An empty list is written rather than nothing, so that undo and redo can both read a
        // list.
        after << QStringList();
        break;
    default:
        before << m_oldText;
        after << m_typedSettings->defaultFileName;
        break;
    }
}

// The one place where undo and redo put a filter list back. The settings are updated even when no
// list editor exists.
void FileNameNodeParameterEditor::storeFilters(const QStringList& filters)
{
    m_typedSettings->filters = filters;
    // A reset of the model: the list reports none of it as an edit.
    if (m_filtersEditor)
        m_filtersEditor->setFilters(filters);
}

void FileNameNodeParameterEditor::readUndoValue(int changesId, QDataStream& in, bool undo)
{
    // The filter cases work on this copy, which reaches the settings through storeFilters() at the
    // end. The text and flag cases return earlier, as they leave the filters alone.
    QStringList filters = m_typedSettings->filters;
    qint32 row = 0;
    QString text;
    switch (changesId) {
    case TitleChange:
        in >> text;
        m_typedSettings->dialogTitle = text;
        // Moves the saved value along with the restored one. If the field has focus during an
        // undo, its focus-out would otherwise see a difference and report the undo as a new edit.
        m_oldText = text;
        if (m_titleLineEdit)
            m_titleLineEdit->setText(text);
        return;
    case SaveDialogChange: {
        bool isSave = false;
        in >> isSave;
        m_typedSettings->isSaveDialog = isSave;
        // Kept in step for the same reason as m_oldText. setChecked() does not emit clicked, so
        // the settings are set directly above.
        m_oldIsSave = isSave;
        if (m_saveCheckBox)
            m_saveCheckBox->setChecked(isSave);
        return;
    }
    case FilterEdited:
        in >> row >> text;
        // A row outside the current list changes nothing, and the list is stored as it was.
        if (row >= 0 && row < filters.size())
            filters[row] = text;
        break;
    case FilterInserted:
    case FilterRemoved: {
        // Undoing an insertion and redoing a removal remove the filter; the
        // other two directions put it back.
        const bool removes = (changesId == FilterInserted) == undo;
        in >> row;
        // For FilterInserted with undo set, true == true removes the filter; for FilterRemoved
        // with undo set, false == true is false and puts it back. The stream holds a text after
        // the row just when the filter is put back, so the text is read in that branch alone.
        if (removes) {
            if (row >= 0 && row < filters.size())
                filters.removeAt(row);
        } else {
            in >> text;
            // The row is limited to the valid insert positions: row 7 in a list of three appends
            // at 3, and a negative row inserts at 0.
            filters.insert(qBound(0, int(row), int(filters.size())), text);
        }
        break;
    }
    case FilterMoved: {
        qint32 to = 0;
        in >> row >> to;
        // QList::move() requires both indexes to lie inside the list, so a pair that does not fit
        // is ignored.
        if (row != to && row >= 0 && row < filters.size() && to >= 0 && to < filters.size())
            filters.move(row, to);
        break;
    }
    case FiltersCleared:
        readStringList(in, filters, kMaxListItems);
        break;
    default:
        in >> text;
        m_typedSettings->defaultFileName = text;
        m_oldText = text;
        if (m_defaultLineEdit)
            m_defaultLineEdit->setText(text);
        return;
    }
    storeFilters(filters);
}

bool FileNameNodeParameterEditor::hasTypeData() const
{
    return true;
}

// Copies the settings into whichever widgets exist. Setting a line edit to a different text emits
// textChanged, and its slot then stores the same text again, which changes nothing.
void FileNameNodeParameterEditor::updateWidgets()
{
    if (m_defaultLineEdit)
        m_defaultLineEdit->setText(m_typedSettings->defaultFileName);
    if (m_titleLineEdit)
        m_titleLineEdit->setText(m_typedSettings->dialogTitle);
    if (m_saveCheckBox)
        m_saveCheckBox->setChecked(m_typedSettings->isSaveDialog);
    if (m_filtersEditor)
        m_filtersEditor->setFilters(m_typedSettings->filters);
}

void FileNameNodeParameterEditor::createWidgets(QFormLayout* form, int* row, QWidget* parent, bool isInput)
{
    // The default label stands for the whole set of widgets, so a second call adds no duplicate
    // rows.
    if (m_defaultLabel)
        return;
    m_defaultLabel = new QLabel(tr("Default:"), parent);
    m_defaultLineEdit = new FocusLineEdit(parent);
    m_defaultLineEdit->setText(m_typedSettings->defaultFileName);
    // The line edit creates this action and is its parent, so the action is deleted together with
    // it.
    QAction* browse = m_defaultLineEdit->addAction(QIcon(QStringLiteral(":/Icons/file-folder-100.png")),
                                                   QLineEdit::TrailingPosition);
    m_titleLabel = new QLabel(tr("Dialog Box Title:"), parent);
    m_titleLineEdit = new FocusLineEdit(parent);
    m_titleLineEdit->setText(m_typedSettings->dialogTitle);
    m_saveLabel = new QLabel(tr("Is Save Dialog Box:"), parent);
    m_saveCheckBox = new FocusCheckBox(parent);
    m_saveCheckBox->setChecked(m_typedSettings->isSaveDialog);
    m_filtersLabel = new QLabel(tr("Filters:"), parent);
    m_filtersLabel->setObjectName(QStringLiteral("labelFilters"));
    m_filtersEditor = new FileFilterListEditor(parent);
    m_filtersEditor->setFilters(m_typedSettings->filters);

    const QString defaultTip =
        isInput ? tr("Default value for File Name input") : tr("Default value for File Name parameter");
    m_defaultLabel->setToolTip(defaultTip);
    m_defaultLineEdit->setToolTip(defaultTip);
    const QString titleTip = tr("Title of the file selection dialog box");
    m_titleLabel->setToolTip(titleTip);
    m_titleLineEdit->setToolTip(titleTip);
    const QString saveTip = tr("If it's NOT a save dialog, then you can only select an existing file");
    m_saveLabel->setToolTip(saveTip);
    m_saveCheckBox->setToolTip(saveTip);
    const QString filtersTip = tr("Filters editor");
    m_filtersLabel->setToolTip(filtersTip);
    m_filtersEditor->setToolTip(filtersTip);

    m_rows.add(m_defaultLabel, m_defaultLineEdit);
    m_rows.add(m_titleLabel, m_titleLineEdit);
    m_rows.add(m_saveLabel, m_saveCheckBox);
    m_rows.add(m_filtersLabel, m_filtersEditor);
    insertRows(form, row);

    using E = FileNameNodeParameterEditor;
    // Connections are made after the widgets have been filled, so that their first values do not
    // come back as edits.
    connect(browse, &QAction::triggered, this, &E::onSetFileNameClicked);
    connect(m_defaultLineEdit, &QLineEdit::textChanged, this, &E::onLineEditFileNameDefTextChanged);
    connect(m_defaultLineEdit, &FocusLineEdit::focusIn, this, &E::onFileNameDefFocusIn);
    connect(m_defaultLineEdit, &FocusLineEdit::focusOut, this, &E::onFileNameDefFocusOut);
    connect(m_titleLineEdit, &QLineEdit::textChanged, this, &E::onLineEditTitleTextChanged);
    connect(m_titleLineEdit, &FocusLineEdit::focusIn, this, &E::onTitleFocusIn);
    connect(m_titleLineEdit, &FocusLineEdit::focusOut, this, &E::onTitleFocusOut);
    // Uses clicked and not toggled, because clicked is emitted for user actions but not for the
    // setChecked() calls in updateWidgets() and readUndoValue().
    connect(m_saveCheckBox, &QCheckBox::clicked, this, &E::onCheckIsSaveDialogChecked);
    connect(m_saveCheckBox, &FocusCheckBox::focusIn, this, &E::onCheckIsSaveDialogFocusIn);
    connect(m_saveCheckBox, &FocusCheckBox::focusOut, this, &E::onCheckIsSaveDialogFocusOut);
    connect(m_filtersEditor, &FileFilterListEditor::filtersEdited, this, &E::onFiltersEdited);
}

void FileNameNodeParameterEditor::destroyWidgets()
{
    m_rows.destroy();
}

void FileNameNodeParameterEditor::setWidgetsVisible(bool visible)
{
    m_rows.setVisible(visible);
}

void FileNameNodeParameterEditor::insertRows(QFormLayout* form, int* row)
{
    m_rows.insertRows(form, row);
}

QString FileNameNodeParameterEditor::undoText(int changesId, bool isInput) const
{
    // Used by the title, save flag and default texts; the filter texts are the same for inputs and
    // parameters.
    const QString owner = isInput ? QStringLiteral("input") : QStringLiteral("parameter");
    switch (changesId) {
    case TitleChange:
        return QStringLiteral("change file name %1 dialog's title").arg(owner);
    case SaveDialogChange:
        return QStringLiteral("change file name %1 is save dialog").arg(owner);
    case FilterEdited:
        return QStringLiteral("change file name filter");
    case FilterInserted:
        return QStringLiteral("add file name filter");
    case FilterRemoved:
        return QStringLiteral("remove file name filter");
    case FilterMoved:
        return QStringLiteral("move file name filter");
    case FiltersCleared:
        return QStringLiteral("remove all file name filters");
    default:
        return QStringLiteral("change file name %1 default").arg(owner);
    }
}

BaseNodeParameter* FileNameNodeParameterEditor::createParameter(bool creationFlag)
{
    return new FileNameNodeParameter(creationFlag, m_settings);
}

void FileNameNodeParameterEditor::onSetFileNameClicked(bool)
{
    FileDialogRequest request;
    request.title = QStringLiteral("Set Default File Name");
    request.fileNameLabel = tr("Default:");
    request.nameFilter = QStringLiteral("Any File (*.*)");
    // The default path may name a file that does not exist.
    request.anyFile = true;
    if (!m_typedSettings->defaultFileName.isEmpty())
        request.directory = QFileInfo(m_typedSettings->defaultFileName).path();
    const auto chosen = ModalDialogs::current().chooseFile(request);
    if (!chosen)
        return;
    // The old path must be saved before the next line overwrites it, or there would be nothing to
    // undo to.
    m_oldText = m_typedSettings->defaultFileName;
    m_typedSettings->defaultFileName = *chosen;
    if (m_defaultLineEdit)
        m_defaultLineEdit->setText(*chosen);
    // Choosing the path that was already set reports no change.
    if (m_typedSettings->defaultFileName != m_oldText)
        emit parameterTypeDataChanged(this, DefaultChange);
}

void FileNameNodeParameterEditor::onLineEditFileNameDefTextChanged(const QString& text)
{
    // Stores each keystroke without a report; the focus-out handler reports the whole edit once.
    m_typedSettings->defaultFileName = text;
}

void FileNameNodeParameterEditor::onFileNameDefFocusIn()
{
    m_oldText = m_typedSettings->defaultFileName;
}

void FileNameNodeParameterEditor::onFileNameDefFocusOut()
{
    // Compares the end result only: typing a letter and deleting it again leaves the texts equal
    // and reports nothing.
    if (m_oldText != m_typedSettings->defaultFileName)
        emit parameterTypeDataChanged(this, DefaultChange);
}

void FileNameNodeParameterEditor::onLineEditTitleTextChanged(const QString& text)
{
    m_typedSettings->dialogTitle = text;
}

void FileNameNodeParameterEditor::onTitleFocusIn()
{
    // Overwrites the value saved for the default field, which has to have made its own comparison
    // by then.
    m_oldText = m_typedSettings->dialogTitle;
}

void FileNameNodeParameterEditor::onTitleFocusOut()
{
    if (m_oldText != m_typedSettings->dialogTitle)
        emit parameterTypeDataChanged(this, TitleChange);
}

void FileNameNodeParameterEditor::onCheckIsSaveDialogChecked(bool checked)
{
    m_typedSettings->isSaveDialog = checked;
}

void FileNameNodeParameterEditor::onCheckIsSaveDialogFocusIn()
{
    m_oldIsSave = m_typedSettings->isSaveDialog;
}

void FileNameNodeParameterEditor::onCheckIsSaveDialogFocusOut()
{
    // Two clicks that return the box to its first state are not reported.
    if (m_oldIsSave != m_typedSettings->isSaveDialog)
        emit parameterTypeDataChanged(this, SaveDialogChange);
}

void FileNameNodeParameterEditor::onFiltersEdited(const FileFilterChange& change)
{
    // Saved before the signal, since writeUndoValues() takes rows and old texts from it. The kind
    // of the change is also the changes id, so its values must agree with the Filter ids in the
    // switches above. The settings take the complete new list instead of applying the single step.
    m_filterChange = change;
    m_typedSettings->filters = change.newList;
    emit parameterTypeDataChanged(this, change.kind);
}

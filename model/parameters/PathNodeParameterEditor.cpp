#include "model/parameters/PathNodeParameterEditor.h"

#include "model/parameters/PathNodeParameter.h"
#include "model/parameters/PathNodeParameterSettings.h"
#include "model/pickers/ModalDialogs.h"
#include "model/types/NodePortType.h"

#include <QAction>

PathNodeParameterEditor::PathNodeParameterEditor(QSharedPointer<BaseNodeParameterSettings> settings)
    : BaseNodeParameterEditor(settings)
    , m_typedSettings(settingsAs<PathNodeParameterSettings>(settings))
{}

PathNodeParameterEditor::~PathNodeParameterEditor() = default;

int PathNodeParameterEditor::typeId() const
{
    return toInt(NodeParameterType::Path);
}

QString& PathNodeParameterEditor::field(int changesId) const
{
    return changesId == TitleChange ? m_typedSettings->dialogTitle : m_typedSettings->defaultPath;
}

FocusLineEdit* PathNodeParameterEditor::fieldWidget(int changesId) const
{
    return changesId == TitleChange ? m_titleLineEdit : m_defaultLineEdit;
}

void PathNodeParameterEditor::writeUndoValues(int changesId, QDataStream& before, QDataStream& after)
{
    before << m_oldText;
    after << field(changesId);
}

void PathNodeParameterEditor::readUndoValue(int changesId, QDataStream& in, bool)
{
    QString text;
    in >> text;
    field(changesId) = text;
    m_oldText = text;
    if (FocusLineEdit* edit = fieldWidget(changesId))
        edit->setText(text);
}

bool PathNodeParameterEditor::hasTypeData() const
{
    return true;
}

void PathNodeParameterEditor::updateWidgets()
{
    if (m_defaultLineEdit)
        m_defaultLineEdit->setText(m_typedSettings->defaultPath);
    if (m_titleLineEdit)
        m_titleLineEdit->setText(m_typedSettings->dialogTitle);
}

void PathNodeParameterEditor::createWidgets(QFormLayout* form, int* row, QWidget* parent, bool isInput)
{
    if (m_defaultLabel)
        return;
    m_defaultLabel = new QLabel(tr("Default:"), parent);
    m_defaultLineEdit = new FocusLineEdit(parent);
    m_defaultLineEdit->setText(m_typedSettings->defaultPath);
    QAction* browse = m_defaultLineEdit->addAction(QIcon(QStringLiteral(":/Icons/folder-100.png")),
                                                   QLineEdit::TrailingPosition);
    m_titleLabel = new QLabel(tr("Dialog Box Title:"), parent);
    m_titleLineEdit = new FocusLineEdit(parent);
    m_titleLineEdit->setText(m_typedSettings->dialogTitle);

    const QString defaultTip =
        isInput ? tr("Default value for Path input") : tr("Default value for Path parameter");
    m_defaultLabel->setToolTip(defaultTip);
    m_defaultLineEdit->setToolTip(defaultTip);
    const QString titleTip = tr("Title of the path selection dialog box");
    m_titleLabel->setToolTip(titleTip);
    m_titleLineEdit->setToolTip(titleTip);

    m_rows.add(m_defaultLabel, m_defaultLineEdit);
    m_rows.add(m_titleLabel, m_titleLineEdit);
    insertRows(form, row);

    using E = PathNodeParameterEditor;
    connect(browse, &QAction::triggered, this, &E::onSetPathClicked);
    connect(m_defaultLineEdit, &QLineEdit::textChanged, this, &E::onLineEditPathDefTextChanged);
    connect(m_defaultLineEdit, &FocusLineEdit::focusIn, this, &E::onPathDefFocusIn);
    connect(m_defaultLineEdit, &FocusLineEdit::focusOut, this, &E::onPathDefFocusOut);
    connect(m_titleLineEdit, &QLineEdit::textChanged, this, &E::onLineEditTitleTextChanged);
    connect(m_titleLineEdit, &FocusLineEdit::focusIn, this, &E::onTitleFocusIn);
    connect(m_titleLineEdit, &FocusLineEdit::focusOut, this, &E::onTitleFocusOut);
}

void PathNodeParameterEditor::destroyWidgets()
{
    m_rows.destroy();
}

void PathNodeParameterEditor::setWidgetsVisible(bool visible)
{
    m_rows.setVisible(visible);
}

void PathNodeParameterEditor::insertRows(QFormLayout* form, int* row)
{
    m_rows.insertRows(form, row);
}

QString PathNodeParameterEditor::undoText(int changesId, bool isInput) const
{
    const QString owner = isInput ? QStringLiteral("input") : QStringLiteral("parameter");
    if (changesId == TitleChange)
        return QStringLiteral("change path %1 dialog's title").arg(owner);
    return QStringLiteral("change path %1 default").arg(owner);
}

BaseNodeParameter* PathNodeParameterEditor::createParameter(bool creationFlag)
{
    return new PathNodeParameter(creationFlag, m_settings);
}

void PathNodeParameterEditor::onSetPathClicked(bool)
{
    const QString chosen = ModalDialogs::current().chooseFolder(QStringLiteral("Set Default Path"),
                                                                m_typedSettings->defaultPath);
    if (chosen.isEmpty())
        return;
    m_oldText = m_typedSettings->defaultPath;
    m_typedSettings->defaultPath = chosen;
    if (m_defaultLineEdit)
        m_defaultLineEdit->setText(chosen);
    reportIfChanged(DefaultChange);
}

void PathNodeParameterEditor::reportIfChanged(int changesId)
{
    if (m_oldText != field(changesId))
        emit parameterTypeDataChanged(this, changesId);
}

void PathNodeParameterEditor::onLineEditPathDefTextChanged(const QString& text)
{
    m_typedSettings->defaultPath = text;
}

void PathNodeParameterEditor::onPathDefFocusIn()
{
    m_oldText = m_typedSettings->defaultPath;
}

void PathNodeParameterEditor::onPathDefFocusOut()
{
    reportIfChanged(DefaultChange);
}

void PathNodeParameterEditor::onLineEditTitleTextChanged(const QString& text)
{
    m_typedSettings->dialogTitle = text;
}

void PathNodeParameterEditor::onTitleFocusIn()
{
    m_oldText = m_typedSettings->dialogTitle;
}

void PathNodeParameterEditor::onTitleFocusOut()
{
    reportIfChanged(TitleChange);
}

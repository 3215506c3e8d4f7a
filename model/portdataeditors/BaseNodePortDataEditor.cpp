/*
 * Carries a typed value between its port data holder, a label and value widget, and streams, JSON
 * or undo records. Subclasses supply the widget, the two transfer steps showValue and takeValue,
 * and the texts; the code here decides when those run. createWidgets must come before the layout
 * calls, and the setup methods do both in that order. A null m_label means that no row exists, and
 * the layout methods then do nothing.
 */
#include "model/portdataeditors/BaseNodePortDataEditor.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QWidget>

// Takes ownership of both objects through the shared pointers. The current one must not be null,
// since methods such as typeId and value use it unchecked.
BaseNodePortDataEditor::BaseNodePortDataEditor(BaseNodePortData* current, BaseNodePortData* previous)
    : m_current(current)
    , m_previous(previous)
{}

BaseNodePortDataEditor::~BaseNodePortDataEditor()
{
    destroyWidgets();
}

int BaseNodePortDataEditor::typeId() const
{
    return m_current->typeId();
}

QList<QWidget*> BaseNodePortDataEditor::rowWidgets() const
{
    return m_valueWidget ? QList<QWidget*>{m_valueWidget} : QList<QWidget*>{};
}

void BaseNodePortDataEditor::createWidgets(QWidget* parent)
{
    // The label doubles as the mark that the row exists, so a repeated call keeps the first
    // widgets and their parent.
    if (m_label || !hasWidgets())
        return;
    m_label = new QLabel(parent);
    m_valueWidget = makeValueWidget(parent);
    showValue();
}

void BaseNodePortDataEditor::addToLayout(QBoxLayout* layout)
{
    if (!m_label)
        return;
    layout->addWidget(m_label, 0);
    layout->addWidget(m_valueWidget, 0);
}

void BaseNodePortDataEditor::insertIntoForm(QFormLayout* form, int& row)
{
    if (!m_label)
        return;
    form->insertRow(row, m_label, m_valueWidget);
    ++row;
}

void BaseNodePortDataEditor::setupAsValue(QBoxLayout* layout, QWidget* parent)
{
    createWidgets(parent);
    // Still null when hasWidgets() is false; such a type gets no row at all.
    if (!m_label)
        return;
    m_label->setText(tr("Value:"));
    const QString tip = texts().valueTooltip;
    m_label->setToolTip(tip);
    for (QWidget* w : rowWidgets())
        w->setToolTip(tip);
    addToLayout(layout);
}

void BaseNodePortDataEditor::setupAsDefault(QFormLayout* form, int& row, QWidget* parent, bool forOutput)
{
    createWidgets(parent);
    if (!m_label)
        return;
    m_label->setText(tr("Default:"));
    const Texts t = texts();
    const QString tip = forOutput ? t.outputDefaultTooltip : t.variableDefaultTooltip;
    m_label->setToolTip(tip);
    // rowWidgets() is virtual, so an editor with extra widgets, such as a refresh button, gets the
    // tooltip on those too.
    for (QWidget* w : rowWidgets())
        w->setToolTip(tip);
    insertIntoForm(form, row);
}

// Can be called repeatedly: deleting a null pointer does nothing, and the guarded pointers are
// already null if the form deleted its widgets first.
void BaseNodePortDataEditor::destroyWidgets()
{
    delete m_label;
    m_label = nullptr;
    delete m_valueWidget;
    m_valueWidget = nullptr;
}

void BaseNodePortDataEditor::setVisible(bool visible)
{
    if (m_label)
        m_label->setVisible(visible);
    for (QWidget* w : rowWidgets())
        w->setVisible(visible);
}

void BaseNodePortDataEditor::setEnabled(bool enabled)
{
    if (m_label)
        m_label->setEnabled(enabled);
    for (QWidget* w : rowWidgets())
        w->setEnabled(enabled);
}

// Without a widget the value simply stays in m_current, and the next createWidgets shows it.
void BaseNodePortDataEditor::updateWidget()
{
    if (m_valueWidget)
        showValue();
}

void BaseNodePortDataEditor::updateValueFromWidget()
{
    if (m_valueWidget)
        takeValue();
}

QVariant BaseNodePortDataEditor::value() const
{
    return m_current->variant();
}

void BaseNodePortDataEditor::getValue(QVariant& out) const
{
    m_current->toVariant(out);
}

void BaseNodePortDataEditor::writeValue(QDataStream& out) const
{
    m_current->write(out);
}

void BaseNodePortDataEditor::toJson(QJsonObject& json) const
{
    m_current->toJson(json);
}

void BaseNodePortDataEditor::writePreviousValue(QDataStream& out) const
{
    m_previous->write(out);
}

// Returns true whatever the variant held; unlike readValue and fromJson, it passes on no result
// from the port data.
bool BaseNodePortDataEditor::setValue(const QVariant& value)
{
    m_current->setFromVariant(value);
    return true;
}

bool BaseNodePortDataEditor::readValue(QDataStream& in)
{
    return m_current->read(in);
}

bool BaseNodePortDataEditor::fromJson(const QJsonObject& json)
{
    return m_current->fromJson(json);
}

std::shared_ptr<QtNodes::NodeData> BaseNodePortDataEditor::toNodeData() const
{
    return m_current->toNodeData();
}

// Changes the current value only. The previous value keeps the state from the last edit, and no
// edit is reported.
void BaseNodePortDataEditor::setPortData(const BaseNodePortData& data)
{
    m_current->copyValueFrom(data);
    updateWidget();
}

void BaseNodePortDataEditor::copyFrom(const BaseNodePortDataEditor& other)
{
    m_current->copyValueFrom(*other.m_current);
    updateWidget();
}

// Writes whatever the two holders contain at this moment, so an editor must set both before it
// calls reportEdit.
void BaseNodePortDataEditor::writeUndoData(int, QDataStream& newValue, QDataStream& oldValue) const
{
    m_current->write(newValue);
    m_previous->write(oldValue);
}

// Undo and redo take the same path: the caller picks the stream with the old or the new value, so
// the direction flag is not needed.
void BaseNodePortDataEditor::applyUndoData(int, QDataStream& in, bool)
{
    m_current->read(in);
    updateWidget();
}

QString BaseNodePortDataEditor::undoText(int, bool forOutput) const
{
    const Texts t = texts();
    return forOutput ? t.outputUndo : t.variableUndo;
}

bool BaseNodePortDataEditor::equals(const BaseNodePortDataEditor& other) const
{
    // The type test comes first, so the port data is compared only with data of the same type id.
    return typeId() == other.typeId() && m_current->equals(*other.m_current);
}

BaseNodePortDataEditor::Texts BaseNodePortDataEditor::standardTexts(const char* context, const char* kind,
                                                                    bool variableSaysParameter)
{
    const auto tr = [context](const QString& text) {
        // The lookup key is the finished sentence, not the %1 pattern. For kind "color" a
        // translation must exist for "Custom value of color type"; without one, translate returns
        // the English text.
        return QCoreApplication::translate(context, text.toUtf8().constData());
    };
    const QString k = QString::fromLatin1(kind);
    const QString owner = QString::fromLatin1(variableSaysParameter ? "parameter" : "variable");
    Texts t;
    t.valueTooltip = tr(QStringLiteral("Custom value of %1 type").arg(k));
    t.outputDefaultTooltip = tr(QStringLiteral("Default value for %1 output").arg(k));
    // Both places are filled in one call: "string" with variableSaysParameter set gives "Default
    // value for string parameter".
    t.variableDefaultTooltip = tr(QStringLiteral("Default value for %1 %2").arg(k, owner));
    t.outputUndo = tr(QStringLiteral("change %1 output default").arg(k));
    t.variableUndo = tr(QStringLiteral("change %1 variable default").arg(k));
    return t;
}

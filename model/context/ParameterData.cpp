#include "model/context/ParameterData.h"

#include "model/parameters/BaseNodeParameterEditor.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/types/TypesRegistry.h"

#include <QBuffer>

namespace {

constexpr int kCurrentVersion = 252;

} // namespace

ParameterData::ParameterData(NodeParameterType type)
{
    if (!setType(type) && !m_editor)
        setType(NodeParameterType::Boolean);
}

ParameterData::~ParameterData() = default;

bool ParameterData::isKnownType(int type)
{
    return TypesRegistry::instance()->hasParameterEditor(type);
}

bool ParameterData::setType(NodeParameterType type)
{
    if (m_editor && m_editor->typeId() == toInt(type))
        return false;
    if (!isKnownType(toInt(type)))
        return false;
    auto registry = TypesRegistry::instance();
    QSharedPointer<BaseNodeParameterSettings> settings(registry->createParameterSettings(toInt(type)));
    if (!settings)
        return false;
    const bool hadEditor = !m_editor.isNull();
    if (hadEditor) {
        m_editor->destroyWidgets();
        // Only the common fields cross: the type's own keep the new defaults.
        const QSharedPointer<BaseNodeParameterSettings> old = m_editor->settings();
        settings->index = old->index;
        settings->caption = old->caption;
        settings->id = old->id;
        settings->tooltip = old->tooltip;
        settings->checkable = old->checkable;
        settings->checked = old->checked;
    } else {
        settings->index = -1;
        settings->caption.clear();
        settings->id = QStringLiteral("value");
        settings->tooltip.clear();
        settings->checkable = false;
        settings->checked = false;
    }
    m_editor.reset(registry->createParameterEditor(toInt(type), settings));
    return hadEditor;
}

bool ParameterData::changeType(NodeParameterType type)
{
    const NodeParameterType previous = this->type();
    if (!setType(type))
        return false;
    emit typeChanged(this, previous, type);
    return true;
}

NodeParameterType ParameterData::type() const
{
    return static_cast<NodeParameterType>(m_editor->settings()->type());
}

QSharedPointer<BaseNodeParameterSettings> ParameterData::settings() const
{
    return m_editor->settings();
}

QString ParameterData::id() const
{
    return settings()->id;
}

void ParameterData::setId(const QString& id)
{
    const QString previous = settings()->id;
    settings()->id = id;
    emit idChanged(this, previous, id);
}

QString ParameterData::caption() const
{
    return settings()->caption;
}

void ParameterData::setCaption(const QString& caption)
{
    settings()->caption = caption;
}

QString ParameterData::tooltip() const
{
    return settings()->tooltip;
}

void ParameterData::setTooltip(const QString& tooltip)
{
    settings()->tooltip = tooltip;
}

bool ParameterData::isCheckable() const
{
    return settings()->checkable;
}

void ParameterData::setCheckable(bool checkable)
{
    settings()->checkable = checkable;
}

bool ParameterData::isChecked() const
{
    return settings()->checked;
}

void ParameterData::setChecked(bool checked)
{
    settings()->checked = checked;
}

bool ParameterData::readUndoState(QDataStream& in, qint32 mode, bool refresh, qint32 version)
{
    qint32 type = 0;
    in.startTransaction();
    in >> type;
    const bool typeRead = in.status() == QDataStream::Ok;
    in.rollbackTransaction();
    // A rollback leaves the status at ReadPastEnd even after a whole read.
    in.resetStatus();
    if (!typeRead || !isKnownType(type))
        return false;
    setType(static_cast<NodeParameterType>(type));
    int typeFound = 0;
    return m_editor->loadFromStream(in, static_cast<SettingsPart>(mode), typeFound, refresh, version);
}

bool ParameterData::setSettings(const QSharedPointer<BaseNodeParameterSettings>& settings)
{
    if (!settings || !isKnownType(settings->type()))
        return false;
    setType(static_cast<NodeParameterType>(settings->type()));
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        settings->saveToStream(out, SettingsPart::All);
    }
    QDataStream in(bytes);
    int typeRead = 0;
    return m_editor->loadFromStream(in, SettingsPart::All, typeRead, true, kCurrentVersion);
}

/*
 * Gives parameter editors a common way to save, load, copy and compare by forwarding to the
 * settings object they hold. Loading and copying also refresh the widgets through the virtual
 * updateWidgets, which does nothing here, so an editor that shows values must override it.
 */
#include "model/parameters/BaseNodeParameterEditor.h"

#include "model/parameters/BaseNodeParameterSettings.h"

BaseNodeParameterEditor::BaseNodeParameterEditor(QSharedPointer<BaseNodeParameterSettings> settings)
    : m_settings(std::move(settings))
{}

// Widgets are parented into the form they were inserted in; only
// destroyWidgets deletes them.
BaseNodeParameterEditor::~BaseNodeParameterEditor() = default;

void BaseNodeParameterEditor::saveToBinData(QByteArray& out, SettingsPart part) const
{
    m_settings->saveToBinData(out, part);
}

void BaseNodeParameterEditor::saveToStream(QDataStream& out, SettingsPart part) const
{
    m_settings->saveToStream(out, part);
}

void BaseNodeParameterEditor::saveToJson(QJsonObject& out, SettingsPart part) const
{
    m_settings->saveToJson(out, part);
}

// The widgets are refreshed only after a successful load and on request; after a failure they keep
// showing what they showed before. The flag hides the method of the same name, hence the explicit
// this.
bool BaseNodeParameterEditor::loadFromBinData(BinaryStreamReader& in, SettingsPart part, int& typeRead,
                                              bool updateWidgets, int version)
{
    const bool ok = m_settings->loadFromBinData(in, part, typeRead, version);
    if (ok && updateWidgets)
        this->updateWidgets();
    return ok;
}

bool BaseNodeParameterEditor::loadFromStream(QDataStream& in, SettingsPart part, int& typeRead,
                                             bool updateWidgets, int version)
{
    const bool ok = m_settings->loadFromStream(in, part, typeRead, version);
    if (ok && updateWidgets)
        this->updateWidgets();
    return ok;
}

// Works like the other two loads, but JSON data is read without a version number.
bool BaseNodeParameterEditor::loadFromJson(const QJsonObject& in, SettingsPart part, int& typeRead,
                                           bool updateWidgets)
{
    const bool ok = m_settings->loadFromJson(in, part, typeRead);
    if (ok && updateWidgets)
        this->updateWidgets();
    return ok;
}

// Copies the contents into this editor's own settings object and does not share the other's
// pointer, so holders of this object see the new values and the two editors stay independent.
void BaseNodeParameterEditor::copyFrom(const BaseNodeParameterEditor& other)
{
    m_settings->copyFrom(*other.m_settings);
    updateWidgets();
}

// Compares the contents of the settings; the state of the widgets plays no part.
bool BaseNodeParameterEditor::equals(const BaseNodeParameterEditor& other) const
{
    return m_settings->equals(*other.m_settings);
}

bool BaseNodeParameterEditor::hasTypeData() const
{
    return false;
}

void BaseNodeParameterEditor::updateWidgets() {}

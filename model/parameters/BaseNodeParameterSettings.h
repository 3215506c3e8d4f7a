#pragma once
#include "model/parameters/SettingsFields.h"
#include "model/parameters/SettingsPart.h"

#include <QByteArray>
#include <QDataStream>
#include <QJsonObject>
#include <QSharedPointer>
#include <QString>
#include <cstdint>
#include <stdexcept>
#include <string>

class BinaryStreamReader;
struct ParameterDeclaration;

// The definition of one node input: where it sits among the node's
// parameters, its label, its key, its tooltip, whether it has a use-value
// check box, and (in each subclass) the type's own data. Shared through
// QSharedPointer by the node model, the body items, the parameter and the
// settings editor, which all see edits at once.
//
// Each subclass lists its type data once, as a table of fields
// (typeFields); the forms and equals here handle the common fields and then
// walk that table. copyFrom here copies the common fields alone; the classes
// with type data derive from TypedNodeParameterSettings, whose copyFrom
// walks the table too.
class BaseNodeParameterSettings
{
public:
    BaseNodeParameterSettings() = default;
    BaseNodeParameterSettings(std::int32_t index, const QString& caption, const QString& id,
                              const QString& tooltip, bool checkable, bool checked);
    virtual ~BaseNodeParameterSettings();

    virtual BaseNodeParameterSettings* clone() const = 0;
    // The same copy, shared: the types nodes make many of (the operand
    // templates) make it with its share count in one allocation.
    virtual QSharedPointer<BaseNodeParameterSettings> sharedClone() const;
    // The NodeParameterType of the class.
    virtual int type() const = 0;

    virtual void saveToBinData(QByteArray& out, SettingsPart part) const;
    virtual void saveToStream(QDataStream& out, SettingsPart part) const;
    virtual void saveToJson(QJsonObject& out, SettingsPart part) const;
    // `version` is the format version of the enclosing data (252 for current
    // files and for undo records); types read later-added fields above a
    // version. `typeRead` receives the type id found in the data (not set for
    // part TypeData).
    virtual bool loadFromBinData(BinaryStreamReader& in, SettingsPart part, int& typeRead, int version);
    virtual bool loadFromStream(QDataStream& in, SettingsPart part, int& typeRead, int version);
    virtual bool loadFromJson(const QJsonObject& in, SettingsPart part, int& typeRead);
    // The common fields.
    virtual void copyFrom(const BaseNodeParameterSettings& other);
    virtual bool equals(const BaseNodeParameterSettings& other) const;
    // The type's own fields in the order of the binary and stream forms;
    // none for the types without type data.
    virtual const SettingsFields& typeFields() const;
    // The type data of a catalogue declaration: each class with type data
    // has its own (the registry row of its type calls it); this one, for the
    // types without, does nothing.
    void applyDeclaration(const ParameterDeclaration&) {}
    // The fields every type has, from a catalogue declaration: index,
    // caption, key (id), tool tip, check box.
    void applyCommonDeclaration(const ParameterDeclaration& declaration);

    // The type id of JSON settings without consuming them: "type" as an
    // integer, or JsonTypeMissing when it is absent or not a number.
    static int readJsonTypeId(const QJsonObject& json);
    static constexpr int JsonTypeMissing = -1000;

    // The label shown for the input: the caption, or the id when the caption
    // is empty.
    QString displayCaption() const;

    // Given by the creator, never read from serialised data.
    std::int32_t index = -1;
    QString caption;
    // Member name in node JSON and in the run-parameters JSON, and the name of
    // the input's block in the binary node form.
    QString id;
    QString tooltip;
    bool checkable = false;
    bool checked = false;
    // The node body shows a remove button for inputs added while the user
    // edits the node. Never serialised, copied or compared.
    bool removable = false;

private:
    void readTypeDataBinary(BinaryStreamReader& in, int version);
    bool readTypeDataStream(QDataStream& in, int version);
    bool readTypeDataJson(const QJsonObject& in);

protected:
    // The `clone` of every type: a default object of its class, then copyFrom.
    template<class Derived> static BaseNodeParameterSettings* cloneAs(const Derived& self)
    {
        auto* copy = new Derived();
        copy->copyFrom(self);
        return copy;
    }
    // The `sharedClone` of such a type: the same copy, made with its share
    // count. Only for a class whose members are the common fields and its
    // type fields: its copy constructor then copies what copyFrom copies, in
    // one pass instead of a walk of the field table (operands are made from
    // their template this way, two or more to a node), and removable, which
    // copyFrom leaves alone, starts unset as in a new object.
    template<class Derived>
    static QSharedPointer<BaseNodeParameterSettings> sharedCloneAs(const Derived& self)
    {
        auto copy = QSharedPointer<Derived>::create(self);
        copy->removable = false;
        return copy;
    }

    BaseNodeParameterSettings(const BaseNodeParameterSettings&) = default;
    BaseNodeParameterSettings& operator=(const BaseNodeParameterSettings&) = default;
};

// The settings of a type with type data: copyFrom also copies the type's
// fields, from settings of the same type only.
class TypedNodeParameterSettings : public BaseNodeParameterSettings
{
public:
    using BaseNodeParameterSettings::BaseNodeParameterSettings;
    void copyFrom(const BaseNodeParameterSettings& other) override;

protected:
    TypedNodeParameterSettings() = default;
    TypedNodeParameterSettings(const TypedNodeParameterSettings&) = default;
    TypedNodeParameterSettings& operator=(const TypedNodeParameterSettings&) = default;
};

// The shared settings as their concrete class. A typed parameter, editor or
// body item made on settings of another class is a programming error: it
// throws std::logic_error instead of reading foreign fields.
// settingsRefAs reads them without taking a share.
template<class Settings> Settings& settingsRefAs(const QSharedPointer<BaseNodeParameterSettings>& settings)
{
    auto* typed = dynamic_cast<Settings*>(settings.data());
    if (!typed)
        throw std::logic_error("parameter settings of type " +
                               std::to_string(settings ? settings->type() : -1000) +
                               " handed to a parameter of another type");
    return *typed;
}

template<class Settings>
QSharedPointer<Settings> settingsAs(const QSharedPointer<BaseNodeParameterSettings>& settings)
{
    settingsRefAs<Settings>(settings);
    return settings.template staticCast<Settings>();
}

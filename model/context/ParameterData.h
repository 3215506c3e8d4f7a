#pragma once

#include <QDataStream>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include "model/types/NodePortType.h"

class BaseNodeParameterEditor;
class BaseNodeParameterSettings;

// One input: a parameter of an action or an input of a custom node. All it
// is lives in the settings of its parameter type, held by its parameter
// editor, which exists from construction on. Held by QSharedPointer, without
// parent.
//
// A type the types registry cannot make settings for is refused: the
// constructor then falls back to the Boolean type and setType answers false,
// so the record is never without settings. File readers check isKnownType
// before they make a record.
class ParameterData : public QObject
{
    Q_OBJECT

public:
    explicit ParameterData(NodeParameterType type);
    ~ParameterData() override;

    // Whether the types registry can make settings and an editor of the type.
    static bool isKnownType(int type);

    // Switches to another type, keeping the common fields; false when the
    // type is the input's already, at the first assignment and for an
    // unknown type. Emits nothing.
    bool setType(NodeParameterType type);
    // setType, then typeChanged when the type changed.
    bool changeType(NodeParameterType type);
    NodeParameterType type() const;

    QString id() const;
    // Announces also when the id does not change.
    void setId(const QString& id);
    QString caption() const;
    void setCaption(const QString& caption);
    QString tooltip() const;
    void setTooltip(const QString& tooltip);
    bool isCheckable() const;
    void setCheckable(bool checkable);
    bool isChecked() const;
    void setChecked(bool checked);

    QSharedPointer<BaseNodeParameterEditor> editor() const { return m_editor; }
    QSharedPointer<BaseNodeParameterSettings> settings() const;

    // Takes the type found at the stream's position (without consuming it),
    // then lets the editor read its recorded state.
    bool readUndoState(QDataStream& in, qint32 mode, bool refresh, qint32 version);
    // Takes the type and a copy of the given settings; false for null.
    bool setSettings(const QSharedPointer<BaseNodeParameterSettings>& settings);

signals:
    void idChanged(ParameterData* parameter, QString old_id, QString new_id);
    void typeChanged(ParameterData* parameter, NodeParameterType old_type, NodeParameterType new_type);
    // Emitted by the parameters list when it removes the entry holding the
    // record; never by the record itself.
    void removed(ParameterData* parameter);

private:
    QSharedPointer<BaseNodeParameterEditor> m_editor;
};

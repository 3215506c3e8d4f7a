#pragma once

#include "canvas/NodeData.h"
#include "model/types/BaseNodePortData.h"

#include <QDataStream>
#include <QJsonObject>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>

class QBoxLayout;
class QFormLayout;
class QWidget;

// Edits one typed value in a form row: the default of an action variable or
// of a custom node's output. Holds the current value and the value at the
// start of the running edit (previous) as port data of its type, owns the
// row's label and value widget while they exist, and reports each finished
// user edit once with variableTypeDataChanged (this, 0). The owning list then
// asks writeUndoData and undoText and replays the records through
// applyUndoData. Programmatic changes never emit the signal.
class BaseNodePortDataEditor : public QObject
{
    Q_OBJECT
public:
    ~BaseNodePortDataEditor() override;

    // Creates label and value widget once (nothing when they exist) and
    // shows the current value.
    virtual void createWidgets(QWidget* parent);
    virtual void addToLayout(QBoxLayout* layout);
    // Inserts label and value widget as form row `row` and moves row on.
    virtual void insertIntoForm(QFormLayout* form, int& row);
    virtual int typeId() const;
    virtual bool hasWidgets() const { return true; }
    // A constant's row: label "Value:" and the type's value tooltip.
    virtual void setupAsValue(QBoxLayout* layout, QWidget* parent);
    // A default's row: label "Default:" and the output or variable tooltip.
    virtual void setupAsDefault(QFormLayout* form, int& row, QWidget* parent, bool forOutput);
    virtual void destroyWidgets();
    virtual void setVisible(bool visible);
    virtual void setEnabled(bool enabled);
    // Shows the current value in the widget when the widget exists.
    virtual void updateWidget();
    // Stores the widget's value as current value (nothing without widgets).
    virtual void updateValueFromWidget();

    virtual QVariant value() const;
    virtual QSharedPointer<BaseNodePortData> portData() const { return m_current; }
    virtual void getValue(QVariant& out) const;
    virtual void writeValue(QDataStream& out) const;
    virtual void toJson(QJsonObject& json) const;
    virtual void writePreviousValue(QDataStream& out) const;
    virtual bool setValue(const QVariant& value);
    virtual bool readValue(QDataStream& in);
    virtual bool fromJson(const QJsonObject& json);
    virtual std::shared_ptr<QtNodes::NodeData> toNodeData() const;
    virtual void setPortData(const BaseNodePortData& data);
    virtual void copyFrom(const BaseNodePortDataEditor& other);
    // The new value's stream form into newValue, the previous one's into
    // oldValue. changesId is always 0 for these editors.
    virtual void writeUndoData(int changesId, QDataStream& newValue, QDataStream& oldValue) const;
    virtual void applyUndoData(int changesId, QDataStream& in, bool undo);
    virtual QString undoText(int changesId, bool forOutput) const;
    virtual bool equals(const BaseNodePortDataEditor& other) const;

    QLabel* label() const { return m_label; }
    QWidget* valueWidget() const { return m_valueWidget; }
    const QSharedPointer<BaseNodePortData>& previousValue() const { return m_previous; }

    // The texts of one editor class, translated in its own context.
    struct Texts
    {
        QString valueTooltip;
        QString outputDefaultTooltip;
        QString variableDefaultTooltip;
        QString outputUndo;
        QString variableUndo;
    };

signals:
    void variableTypeDataChanged(BaseNodePortDataEditor* typeData, int32_t changes_id);

protected:
    // Takes the two value holders of the editor's type.
    BaseNodePortDataEditor(BaseNodePortData* current, BaseNodePortData* previous);

    virtual Texts texts() const = 0;
    // The texts of the value editors, in the translation context of the
    // editor class: "Custom value of <kind> type", "Default value for <kind>
    // output", "Default value for <kind> variable" (the String editor says
    // "parameter" there while its undo text says "variable"), "change <kind>
    // output default", "change <kind> variable default".
    static Texts standardTexts(const char* context, const char* kind, bool variableSaysParameter = false);
    // The value widget, made with the parent, showing nothing yet.
    virtual QWidget* makeValueWidget(QWidget* parent) = 0;
    // Widget <-> current value.
    virtual void showValue() = 0;
    virtual void takeValue() = 0;
    // The widgets that tooltips, visibility and enabling apply to, after the
    // label.
    virtual QList<QWidget*> rowWidgets() const;

    void reportEdit() { emit variableTypeDataChanged(this, 0); }

    QSharedPointer<BaseNodePortData> m_current;
    QSharedPointer<BaseNodePortData> m_previous;
    // The widgets belong to the parent given to createWidgets; guarded so
    // that an editor outliving its form never touches deleted widgets.
    QPointer<QLabel> m_label;
    QPointer<QWidget> m_valueWidget;
};

#pragma once

#include "model/types/NodePortType.h"

#include "model/typepickers/TreePopupComboBox.h"

#include <QIcon>
#include <QPersistentModelIndex>

class QStandardItemModel;
class QTreeView;

// A combo box that picks a parameter type and with it the value type it
// produces. Its popup is a tree of value-type groups, each listing its
// parameter types by their editors' names; the closed box shows the value
// type as a coloured badge with its icon over the parameter type's name.
// The three lists (an action's parameter types, a custom node's input types
// with Sequence, the value editors) are built once and shared.
class TypesTreeComboBox : public TreePopupComboBox
{
    Q_OBJECT
public:
    // Item data of the lists: the value type id on groups, the parameter type
    // id on entries, and each group's colour.
    static constexpr int TypeIdRole = Qt::UserRole + 1;
    static constexpr int GroupColorRole = Qt::UserRole + 100;
    static constexpr int NoType = -10000;

    explicit TypesTreeComboBox(QWidget* parent = nullptr);

    // Gives the picker its list (kind false: parameter types, true: value
    // editors; inputsMode: a custom node's inputs, with Sequence). A second
    // call keeps the first list.
    void fill(bool kind, bool inputsMode);
    // Selects the entry of the parameter type without reporting it.
    void setCurrentType(NodeParameterType parameterType);
    QIcon currentIcon() const;

    int currentParameterType() const { return m_currentParameterType; }
    int currentValueType() const { return m_currentValueType; }
    QModelIndex currentEntry() const { return m_currentIndex; }
    QTreeView* popupView() const { return m_popupView; }

    void showPopup() override;

    // The shared list of the two flags, built on first use.
    static QStandardItemModel* sharedList(bool kind, bool inputsMode);

signals:
    void userTypeChanged(NodeParameterType newParamType, NodePortType newPortType, NodeParameterType oldParamType,
                         NodePortType oldPortType);

public slots:
    void onCurrentIndexChanged(int index);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QStandardItemModel* m_list = nullptr;
    int m_currentParameterType = NoType;
    int m_currentValueType = NoType;
    bool m_notify = true;
    QTreeView* m_popupView = nullptr;
    QPersistentModelIndex m_currentIndex;
};

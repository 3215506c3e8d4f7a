#pragma once

#include "model/types/GetValueKind.h"

#include "model/typepickers/TreePopupComboBox.h"

#include <QIcon>
#include <QPersistentModelIndex>

class QStandardItem;
class QStandardItemModel;
class QTreeView;

// The combo box in which the user chooses where a value comes from: the
// node's constant, a variable or an input (an action's parameters, a custom
// node's inputs). Its popup is a tree of "<Constant>" and one group per kind;
// it paints the closed box itself, so a choice that matches no entry (a
// deleted variable) still shows, in red with its kind's icon. The wheel steps
// through the sources across the groups. Only the user's choices are
// reported.
class ValuesComboBox : public TreePopupComboBox
{
    Q_OBJECT
public:
    static constexpr int KindRole = Qt::UserRole + 1;

    ValuesComboBox(bool variablesOnly, QWidget* parent = nullptr);

    // True names the input group "Parameters" with the parameter icon, false
    // "Inputs" with the input icon; set before adding entries.
    bool actionMode = true;
    const bool variablesOnly;
    GetValueKind unresolvedKind = kConstantValue;
    // The "<Constant>" entry the owner places at row 0 (none in a
    // variables-only picker), and the group entries made by addValue.
    QStandardItem* constantItem = nullptr;
    QStandardItem* variablesGroup = nullptr;
    QStandardItem* inputsGroup = nullptr;

    QStandardItemModel* itemModel() const { return m_model; }
    QTreeView* popupView() const { return m_view; }
    const QString& unresolvedName() const { return m_unresolvedName; }
    QModelIndex currentSource() const { return m_currentSource; }
    int widestEntry() const { return m_widest; }
    void setWidestEntry(int width) { m_widest = width; }

    // Appends a source of kind 1 or 2 to its group, making the group first.
    void addValue(GetValueKind kind, const QString& identifier);
    // Selects the matching entry without reporting it; false (and the choice
    // kept as the unresolved one) when none matches.
    bool selectValue(GetValueKind kind, const QString& identifier);

    void showPopup() override;
    void hidePopup() override;

signals:
    void userItemSelected(GetValueKind valueKind, QString valueName);

public slots:
    void onCurrentIndexChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QStandardItem* groupOf(GetValueKind kind) const;
    void selectEntry(QStandardItem* entry);
    QIcon kindIcon(int kind) const;

    QIcon m_variableIcon;
    QIcon m_parameterIcon;
    QIcon m_inputIcon;
    QString m_unresolvedName;
    int m_widest = 0;
    QTreeView* m_view;
    QStandardItemModel* m_model;
    bool m_report = true;
    QPersistentModelIndex m_currentSource;
};

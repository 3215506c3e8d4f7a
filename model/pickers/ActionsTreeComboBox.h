#pragma once
#include "base/values/ActionSelector.h"

#include <QComboBox>
#include <QPointer>

#include <QStandardItemModel>
class QTreeView;

// The action picker: a combo box whose popup is a two-level tree of
// Photoshop's action sets (ActionSetList) with the actions of each set under
// it. The closed combo shows the chosen action's name; an action that the
// list lacks is shown by its name as a placeholder in the not-found colour.
class ActionsTreeComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit ActionsTreeComboBox(QWidget* parent = nullptr);
    ~ActionsTreeComboBox() override;

    // Rebuilds the tree from the action-set list (loading it when empty).
    // Afterwards nothing is chosen until selectAction.
    void fillActionsTree();
    // Shows the action: found by set index, then set name, then by action
    // index, then action name (names ignoring case). An action that is not in
    // the list leaves nothing chosen and shows its name as placeholder (an
    // empty name keeps the placeholder as it was).
    void selectAction(const ActionSelector& action);
    // The chosen action; empty names with both indexes -1 when none (or a
    // set row) is current.
    ActionSelector currentAction() const;
    // The last selectAction found nothing and named an action: the shown
    // text is a placeholder for an action Photoshop does not list now.
    bool hasUnresolvedAction() const { return m_unresolved && currentIndex() == -1; }

    // Polishes the picker again with its parent's style, so that style
    // sheet rules on the current index follow a change of it.
    void repolish();

    QTreeView* treeView() const { return m_view; }
    QStandardItemModel* treeModel() const { return m_model; }

    void showPopup() override;
    void hidePopup() override;

    // Colour of the placeholder of an action that was not found.
    static QColor notFoundColor();

signals:
    void focusIn();
    void focusOut();
    void popupShown(ActionsTreeComboBox* comboBox);
    void popupHidden(ActionsTreeComboBox* comboBox);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // The mouse wheel never changes the shown action.
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QTreeView* m_view = nullptr;
    QPointer<QStandardItemModel> m_model;
    bool m_unresolved = false;
};

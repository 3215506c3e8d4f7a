#pragma once
#include "model/parameters/items/BaseNodeWidgetItem.h"
#include "model/values/ActionSelector.h"

// The action row of an Action parameter: shows the action's name, in the
// not-found colour when Photoshop's action-set list lacks it. The owning
// parameter writes the action, then asks for resolveAction.
class ActionNodeWidgetItem : public BaseNodeWidgetItem
{
    Q_OBJECT
public:
    ActionNodeWidgetItem(int height, QSharedPointer<BaseNodeParameterSettings> settings);

    const ActionSelector& action() const { return m_action; }
    // As the program sets it: no signal. Call resolveAction afterwards.
    void setAction(const ActionSelector& action);
    // Looks the action up in the action-set list by set index and name,
    // then by action index and name, and records whether it was found.
    void resolveAction();
    bool isFound() const { return m_found; }
    // The shortened display text is measured again on the next paint.
    void markDisplayTextStale() { m_textWidth = -1; }
    QString displayText() const;
    // An action the user picked in the row.
    void userSetAction(const ActionSelector& action);

    int minimumValueWidth() const override;
    int preferredValueWidth() const override;

protected:
    void paintValue(QPainter* painter, QRectF rect);

public:
    int fixedWidth() const override;
    void paint(QPainter* painter, QRectF& rect) override;

private:
    ActionSelector m_action;
    bool m_found = false;
    mutable int m_textWidth = -1; // -1: measure again
};

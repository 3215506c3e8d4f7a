#pragma once
#include "base/values/ActionSelector.h"
#include "model/parameters/items/BaseNodeWidgetItem.h"

#include <QPointer>

class ActionNodeParameterSettings;
class ActionsTreeComboBox;

// The row of an Action parameter: the action's name in a drop-down
// look-alike and a refresh button. The stored reference is resolved against
// Photoshop's action sets, by position and then by name, so it follows its
// names when the sets were reordered; an action the list lacks keeps its
// names and is shown in red. A press on the name embeds the action picker;
// leaving it commits. The refresh button asks Photoshop for its sets again,
// which every action row follows.
class ActionNodeWidgetItem : public BaseNodeWidgetItem
{
    Q_OBJECT
public:
    // Starts at the settings' default action, resolved.
    ActionNodeWidgetItem(int height, QSharedPointer<BaseNodeParameterSettings> settings);
    ~ActionNodeWidgetItem() override;

    const ActionSelector& action() const { return m_current; }
    // Takes a reference that differs (positions, or names ignoring case),
    // resolved; no userValueChanged.
    void setAction(const ActionSelector& action);
    // Matches the reference against the action-set list.
    void resolveAction();
    bool isFound() const { return m_found; }
    // The shown text is elided again at the next paint.
    void markDisplayTextStale() { m_elideDirty = true; }
    // The action's name as the row shows it.
    QString displayText() const;
    // What leaving the picker on an action does: stored, resolved and
    // reported when it differs.
    void userSetAction(const ActionSelector& action);

    QRectF comboRect() const { return m_comboRect; }
    QRectF refreshRect() const { return m_refreshRect; }
    QWidget* editor() const { return m_editor; }
    ActionsTreeComboBox* picker() const { return m_picker; }

    int fixedWidth() const override;
    int minimumValueWidth() const override;
    int preferredValueWidth() const override;
    void paint(QPainter* painter, QRectF& rect) override;
    bool hasEditor() const override;
    QWidget* createEditor(QPointF& position, const QColor& background, EditorClosedCallback onClosed) override;
    bool mousePress(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                    QtNodes::NodeGraphicsObject& node, QMouseEvent* event, QRectF itemRect,
                    QPointF pos) override;
    bool mouseRelease(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                      QtNodes::NodeGraphicsObject& node, QMouseEvent* event) override;
    bool hoverEnter(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                    QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event, QRectF itemRect,
                    QPointF pos, QString& toolTip) override;
    bool hoverLeave(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                    QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event) override;
    bool hoverMove(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                   QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event, QRectF itemRect,
                   QPointF pos, QString& toolTip, bool& toolTipChanged) override;

public slots:
    void onActionsListUpdated();

private:
    void hover(QGraphicsSceneHoverEvent* event);

    bool m_refreshHovered = false;
    bool m_comboHovered = false;
    bool m_refreshPressed = false;
    bool m_filling = false;
    bool m_found = false;
    QPointer<QWidget> m_editor;
    QPointer<ActionsTreeComboBox> m_picker;
    bool m_popupOpen = false;
    ActionSelector m_current;
    ActionSelector m_pending;
    QSharedPointer<ActionNodeParameterSettings> m_typed;
    QRectF m_comboRect;
    QRectF m_refreshRect;
    bool m_elideDirty = true;
    QString m_elidedAction;
    qreal m_lastComboWidth = -1;
    mutable bool m_preferredDirty = true;
    mutable int m_preferredWidth = 0;
};

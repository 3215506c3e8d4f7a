#pragma once
#include "model/parameters/items/BaseNodeWidgetItem.h"

#include <QPointer>

#include <cstdint>

#include "model/widgets/FocusComboBox.h"
#include "model/widgets/FocusWidget.h"
class ListNodeParameterSettings;

// The row of a List parameter: the caption and a drop-down look-alike with
// the current entry. A press on the box embeds a combo box under the cursor
// (the same press opens its list); leaving the combo box while its list is
// closed commits the row it shows. Rows count the separators: they are
// positions in the settings' entries.
class ListNodeWidgetItem : public BaseNodeWidgetItem
{
    Q_OBJECT
public:
    // Starts at the first default entry; without one nothing is selected.
    ListNodeWidgetItem(int height, QSharedPointer<BaseNodeParameterSettings> settings);
    ~ListNodeWidgetItem() override;

    int currentIndex() const { return m_currentIndex; }
    QString currentText() const { return m_currentText; }
    std::int32_t currentValue() const { return m_currentValue; }
    // False when the index is already current. Otherwise stores it; for an
    // entry of the settings also takes its text and value (true), for an
    // index outside them keeps both (false).
    bool setCurrentIndex(int index);
    // What leaving the editor on a row does: setCurrentIndex, reported when
    // it changed the entry.
    void userSetCurrentIndex(int index);

    QRectF valueRect() const { return m_valueRect; }
    bool isValueHovered() const { return m_valueHovered; }
    FocusComboBox* editorComboBox() const { return m_editorCombo; }
    // The value text as the next paint (or measure) shows it.
    QString elidedText() const { return m_elidedText; }

    int fixedWidth() const override;
    int minimumValueWidth() const override;
    int preferredValueWidth() const override;
    void paint(QPainter* painter, QRectF& rect) override;
    bool hasEditor() const override;
    QWidget* createEditor(QPointF& position, const QColor& background, EditorClosedCallback onClosed) override;
    bool mousePress(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                    QtNodes::NodeGraphicsObject& node, QMouseEvent* event, QRectF itemRect,
                    QPointF pos) override;
    bool hoverEnter(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                    QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event, QRectF itemRect,
                    QPointF pos, QString& toolTip) override;
    bool hoverLeave(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                    QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event) override;
    bool hoverMove(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                   QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event, QRectF itemRect,
                   QPointF pos, QString& toolTip, bool& toolTipChanged) override;

private:
    void updateElision(const QFontMetrics& metrics) const;

    QPointer<FocusWidget> m_editor;
    bodyitems::LaidOutText m_valueLayout;
    QPointer<FocusComboBox> m_editorCombo;
    bool m_popupOpen = false;
    int m_currentIndex = -1;
    QString m_currentText;
    std::int32_t m_currentValue = -1;
    QSharedPointer<ListNodeParameterSettings> m_typed;
    QRectF m_valueRect;
    bool m_valueHovered = false;
    mutable bool m_elisionDirty = true;
    mutable QString m_elidedText;
    qreal m_lastValueWidth = 0;
    mutable bool m_preferredDirty = true;
    mutable int m_preferredWidth = 0;
    mutable bool m_minimumDirty = true;
    mutable int m_minimumWidth = 10;
};

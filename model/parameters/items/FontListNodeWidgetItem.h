#pragma once
#include "model/parameters/items/BaseNodeWidgetItem.h"

#include <QPointer>

#include "model/widgets/FocusComboBox.h"
class FocusSplitter;
class FontListNodeParameterSettings;

// The row of a Font List parameter: the family and the style of the font as
// two drop-down look-alikes with a 4-pixel gap between them that the user
// drags to share the width (neither part below its minimum). A press on a
// part embeds a family and a style combo box in a splitter; leaving both
// commits what the user chose there, Escape closes it unchanged. A stored
// font that Photoshop's list lacks keeps its name and is shown in red; the
// row never stores a font the user did not choose.
class FontListNodeWidgetItem : public BaseNodeWidgetItem
{
    Q_OBJECT
public:
    // Starts at the settings' default font.
    FontListNodeWidgetItem(int height, QSharedPointer<BaseNodeParameterSettings> settings);
    ~FontListNodeWidgetItem() override;

    // The full font name: family, one space, style.
    const QString& currentFont() const { return m_fontName; }
    QString familyText() const { return m_familyText; }
    QString styleText() const { return m_styleText; }
    // The stored font is not in the font list.
    bool isFontMissing() const { return m_missing; }
    // Shows a font; true when the shown font changed.
    bool setCurrentFont(const QString& fontName);
    // What leaving the editor on a family and a style does.
    void userSetFont(const QString& fontName);

    QRectF familyRect() const { return m_familyRect; }
    QRectF styleRect() const { return m_styleRect; }
    QRectF gapRect() const { return m_gapRect; }
    int styleWidth() const { return m_styleWidth; }
    // The least width of either part.
    int partMinimum() const;
    QWidget* editor() const { return m_editor; }
    FocusComboBox* familyCombo() const { return m_familyCombo; }
    FocusComboBox* styleCombo() const { return m_styleCombo; }

    int fixedWidth() const override;
    int minimumValueWidth() const override;
    int preferredValueWidth() const override;
    void paint(QPainter* painter, QRectF& rect) override;
    bool hasEditor() const override;
    QWidget* createEditor(QPointF& position, const QColor& background, EditorClosedCallback onClosed) override;
    bool mousePress(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                    QtNodes::NodeGraphicsObject& node, QMouseEvent* event, QRectF itemRect,
                    QPointF pos) override;
    bool mouseMove(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                   QtNodes::NodeGraphicsObject& node, QMouseEvent* event, QPointF pos) override;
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

protected:
    // Escape in the open editor's combo boxes closes it unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void commitEditor(EditorClosedCallback onClosed);
    void updateElision(const QFontMetrics& metrics);

    QPointer<QWidget> m_editor;
    QPointer<FocusSplitter> m_splitter;
    QPointer<FocusComboBox> m_familyCombo;
    QPointer<FocusComboBox> m_styleCombo;
    int m_activity = 0;
    // The user chose a family or a style in the open editor.
    bool m_picked = false;
    EditorClosedCallback m_onClosed;
    QString m_fontName;
    QString m_familyText;
    QString m_styleText;
    bool m_overPart = false;
    bool m_missing = false;
    QSharedPointer<FontListNodeParameterSettings> m_typed;
    QRectF m_familyRect;
    QRectF m_styleRect;
    QRectF m_gapRect;
    bool m_dragging = false;
    bool m_familyElideDirty = true;
    bool m_styleElideDirty = true;
    QString m_elidedFamily;
    QString m_elidedStyle;
    qreal m_lastFamilyWidth = -1;
    qreal m_lastStyleWidth = -1;
    mutable bool m_preferredDirty = true;
    mutable int m_preferredWidth = 0;
    mutable int m_partMinimum = -1;
    int m_styleWidth = 0;
};

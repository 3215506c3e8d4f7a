#pragma once
#include "base/values/GradientData.h"
#include "model/parameters/items/BaseClickableNodeWidgetItem.h"

#include <QImage>

class GradientNodeParameterSettings;

// The row of a Gradient parameter: a preview of the gradient over a checker
// pattern, with copy and paste buttons. A click on the preview opens the
// gradient dialog; copy and paste carry the gradient as
// "application/gradient-data".
class GradientNodeWidgetItem : public BaseClickableNodeWidgetItem
{
    Q_OBJECT
public:
    // Starts at the settings' default gradient.
    GradientNodeWidgetItem(int height, QSharedPointer<BaseNodeParameterSettings> settings);

    const GradientData& gradient() const { return m_gradient; }
    // As the program sets it: stores a copy and drops the cached preview.
    void setGradient(const GradientData& gradient);
    bool hasCachedPreview() const { return !m_preview.isNull(); }
    // The preview as the last paint built it.
    const QImage& preview() const { return m_preview; }
    // The preview of a gradient at a size: colour stops blended at their
    // midpoints, opacity stops applied, over a 10-pixel checker pattern.
    static QImage renderPreview(const GradientData& gradient, QSize size);

    int minimumValueWidth() const override;
    int preferredValueWidth() const override;
    void paintValue(QPainter* painter, const QRectF& rect, const QRectF& captionRect) override;
    const QRectF& valueRect() const override { return m_previewRect; }
    bool openDialog(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId, QtNodes::NodeGraphicsObject& node,
                    QMouseEvent* event, QRectF itemRect, QPointF pos) override;

protected:
    void copyValue() override;
    void pasteValue() override;
    QString copyToolTip() const override;
    QString pasteToolTip() const override;

private:
    // Stores a gradient the user chose and reports it when it differs.
    void takeUserGradient(const GradientData& gradient);

    QSharedPointer<GradientNodeParameterSettings> m_typed;
    GradientData m_gradient;
    QRectF m_previewRect;
    QImage m_preview;
};

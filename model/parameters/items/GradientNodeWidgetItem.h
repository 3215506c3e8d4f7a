#pragma once
#include "model/parameters/items/BaseNodeWidgetItem.h"
#include "model/values/GradientData.h"

#include <QImage>

// The gradient row of a Gradient parameter: a preview of the gradient held in
// a cached image that every new gradient drops. Starts at the settings'
// default gradient.
class GradientNodeWidgetItem : public BaseNodeWidgetItem
{
    Q_OBJECT
public:
    GradientNodeWidgetItem(int height, QSharedPointer<BaseNodeParameterSettings> settings);

    const GradientData& gradient() const { return m_gradient; }
    // Stores a gradient and drops the cached preview.
    void setGradient(const GradientData& gradient);
    void userSetGradient(const GradientData& gradient);
    bool hasCachedPreview() const { return !m_preview.isNull(); }

    int minimumValueWidth() const override;
    int preferredValueWidth() const override;

protected:
    void paintValue(QPainter* painter, QRectF rect);

public:
    int fixedWidth() const override;
    void paint(QPainter* painter, QRectF& rect) override;

private:
    GradientData m_gradient;
    QImage m_preview;
};

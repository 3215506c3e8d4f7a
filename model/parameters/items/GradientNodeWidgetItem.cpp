#include "model/parameters/items/GradientNodeWidgetItem.h"

#include "model/parameters/items/ItemSupport.h"

#include "model/editors/GradientRamp.h"
#include "model/parameters/GradientNodeParameterSettings.h"

#include <QPainter>

namespace {
constexpr int kPreviewWidth = 80;
} // namespace

GradientNodeWidgetItem::GradientNodeWidgetItem(int height, QSharedPointer<BaseNodeParameterSettings> settings)
    : BaseNodeWidgetItem(settings, QSize(10, height))
    , m_gradient(settingsAs<GradientNodeParameterSettings>(settings)->defaultGradient)
{}

void GradientNodeWidgetItem::setGradient(const GradientData& gradient)
{
    m_gradient = gradient;
    m_preview = QImage();
    emit needUpdateNode();
}

void GradientNodeWidgetItem::userSetGradient(const GradientData& gradient)
{
    m_gradient = gradient;
    m_preview = QImage();
    emit userValueChanged(this);
}

int GradientNodeWidgetItem::minimumValueWidth() const
{
    return kPreviewWidth;
}

int GradientNodeWidgetItem::preferredValueWidth() const
{
    return kPreviewWidth;
}

void GradientNodeWidgetItem::paintValue(QPainter* painter, QRectF rect)
{
    const QRect target = rect.adjusted(rect.width() - kPreviewWidth, 3, -3, -3).toRect();
    if (target.width() <= 0 || target.height() <= 0)
        return;
    if (m_preview.isNull() || m_preview.size() != target.size()) {
        m_preview = QImage(target.size(), QImage::Format_ARGB32_Premultiplied);
        QPainter previewPainter(&m_preview);
        GradientRamp::fillCheckerboard(previewPainter, QRect(QPoint(0, 0), target.size()));
        QImage ramp(target.size(), QImage::Format_ARGB32_Premultiplied);
        ramp.fill(Qt::transparent);
        GradientRamp::paintRamp(ramp, m_gradient);
        previewPainter.drawImage(0, 0, ramp);
    }
    painter->drawImage(target.topLeft(), m_preview);
    if (!m_enabled)
        painter->fillRect(target, QColor(83, 83, 83, 160));
}

int GradientNodeWidgetItem::fixedWidth() const
{
    return bodyitems::textExtent(caption()) + 5 + reservedWidth();
}

void GradientNodeWidgetItem::paint(QPainter* painter, QRectF& rect)
{
    BaseNodeWidgetItem::paint(painter, rect);
    const QRectF taken = paintCaption(painter, rect);
    paintValue(painter, rect.adjusted(taken.width() + 4, 0, 0, 0));
}

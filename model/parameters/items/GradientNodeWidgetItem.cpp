/*
 * Shows a gradient as a cached image over a checker pattern and lets the user change it through a
 * dialog or the clipboard. Dialog and paste both go through takeUserGradient, which reports a real
 * change, while setGradient stores without reporting. Either way the cached image is dropped, and
 * the next paintValue renders it again at the size it needs.
 */
#include "model/parameters/items/GradientNodeWidgetItem.h"

#include "model/editors/DarkStyleSheet.h"
#include "model/editors/GradientSelectDialog.h"
#include "model/editors/ModalDialogRunner.h"
#include "model/parameters/GradientNodeParameterSettings.h"
#include "model/types/ValueForms.h"

#include <QBuffer>
#include <QClipboard>
#include <QDataStream>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QMimeData>
#include <QPainter>

namespace {
const QString kGradientFormat = QStringLiteral("application/gradient-data");

// The red, green and blue halfway between two colours, opaque.
QColor halfway(const QColor& from, const QColor& to)
{
    return QColor(from.red() + (to.red() - from.red()) / 2, from.green() + (to.green() - from.green()) / 2,
                  from.blue() + (to.blue() - from.blue()) / 2);
}

// Turns a percentage into an alpha value, cutting the fraction: 50 gives 127. Callers clamp the
// result to 0 to 255.
int alphaOf(double opacity)
{
    return int(opacity / 100 * 255);
}
} // namespace

GradientNodeWidgetItem::GradientNodeWidgetItem(int height, QSharedPointer<BaseNodeParameterSettings> settings)
    : BaseClickableNodeWidgetItem(settings)
    , m_typed(settingsAs<GradientNodeParameterSettings>(settings))
{
    m_size = QSize(100, height);
    // With settings of another type the gradient stays default-constructed.
    if (m_typed)
        m_gradient = m_typed->defaultGradient;
}

void GradientNodeWidgetItem::setGradient(const GradientData& gradient)
{
    m_gradient = gradient;
    m_preview = QImage();
    requestNodeUpdate();
}

void GradientNodeWidgetItem::takeUserGradient(const GradientData& gradient)
{
    // An equal gradient keeps the cached preview and is not reported, so accepting the dialog
    // unchanged has no effect.
    if (gradient == m_gradient)
        return;
    m_gradient = gradient;
    m_preview = QImage();
    reportUserValue();
}

int GradientNodeWidgetItem::minimumValueWidth() const
{
    // A constant, so the row's width does not depend on the gradient.
    return 104;
}

int GradientNodeWidgetItem::preferredValueWidth() const
{
    return minimumValueWidth();
}

// Works on two images: the colours go opaque into a layer, the opacity stops then cut its alpha,
// and the layer is laid over the checker. Without colour points the layer is black; without
// opacity points it stays opaque.
QImage GradientNodeWidgetItem::renderPreview(const GradientData& source, QSize size)
{
    QImage checker(size, QImage::Format_ARGB32_Premultiplied);
    checker.fill(Qt::transparent);
    {
        QPainter p(&checker);
        QImage tile(10, 10, QImage::Format_ARGB32_Premultiplied);
        tile.fill(Qt::transparent);
        QPainter t(&tile);
        t.fillRect(0, 0, 5, 5, Qt::lightGray);
        t.fillRect(5, 5, 5, 5, Qt::lightGray);
        t.fillRect(0, 5, 5, 5, Qt::darkGray);
        t.fillRect(5, 0, 5, 5, Qt::darkGray);
        t.end();
        p.fillRect(checker.rect(), QBrush(tile));
    }

    GradientData gradient(source);
    // The loops below pair each point with the one before it, so both lists must be in order. The
    // source is const, hence the copy.
    gradient.markColorPointsUnsorted();
    gradient.sortColorPoints();
    gradient.markOpacityPointsUnsorted();
    gradient.sortOpacityPoints();
    const auto& colors = gradient.colorPoints();
    const auto& opacities = gradient.opacityPoints();

    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter p(&layer);
    if (colors.size() >= 2) {
        QLinearGradient fill(0, 0, size.width(), 0);
        for (std::size_t i = 0; i < colors.size(); ++i) {
            const ColorPoint& c = *colors[i];
            if (i > 0) {
                const ColorPoint& b = *colors[i - 1];
                // Locations and midpoints are percentages, and the midpoint of the right-hand
                // point places the blend between the two. Points at 20 and 60 with a midpoint of
                // 25 put the halfway colour at (40 * 25 / 100 + 20) / 100 = 0.3.
                const double at = ((c.location - b.location) * c.midpoint / 100 + b.location) / 100;
                fill.setColorAt(std::clamp(at, 0.0, 1.0), halfway(toQColor(b.color), toQColor(c.color)));
            }
            QColor stop = toQColor(c.color);
            // The colour layer is kept opaque so that transparency comes from the opacity points
            // alone.
            stop.setAlpha(255);
            fill.setColorAt(std::clamp(c.location / 100, 0.0, 1.0), stop);
        }
        p.fillRect(layer.rect(), fill);
    } else if (colors.size() == 1) {
        QColor only = toQColor(colors[0]->color);
        only.setAlpha(255);
        p.fillRect(layer.rect(), only);
    } else {
        p.fillRect(layer.rect(), Qt::black);
    }

    // Keeps the layer's colours and scales them by the alpha of what is drawn next, so the black
    // of the mask does not show.
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    if (opacities.size() >= 2) {
        QLinearGradient mask(0, 0, size.width(), 0);
        for (std::size_t i = 0; i < opacities.size(); ++i) {
            const OpacityPoint& d = *opacities[i];
            if (i > 0) {
                const OpacityPoint& c = *opacities[i - 1];
                // Same placing as for the colours. Between opacities 100 and 0 the midpoint gets
                // 50, an alpha of 127.
                const double at = ((d.location - c.location) * d.midpoint / 100 + c.location) / 100;
                mask.setColorAt(std::clamp(at, 0.0, 1.0),
                                QColor(0, 0, 0, std::clamp(alphaOf((d.opacity - c.opacity) * 0.5 + c.opacity), 0, 255)));
            }
            mask.setColorAt(std::clamp(d.location / 100, 0.0, 1.0), QColor(0, 0, 0, std::clamp(alphaOf(d.opacity), 0, 255)));
        }
        p.fillRect(layer.rect(), mask);
    } else if (opacities.size() == 1) {
        p.fillRect(layer.rect(), QColor(0, 0, 0, std::clamp(alphaOf(opacities[0]->opacity), 0, 255)));
    }
    p.end();

    QPainter over(&checker);
    over.drawImage(0, 0, layer);
    over.end();
    return checker;
}

void GradientNodeWidgetItem::paintValue(QPainter* painter, const QRectF& rect, const QRectF& captionRect)
{
    m_previewRect = m_buttons.layOut(rect, captionRect);
    m_buttons.paint(painter, m_enabled);
    const QSize size = m_previewRect.size().toSize();
    if (size.width() > 0 && size.height() > 0) {
        // Rendered again just when the gradient changed, which leaves a null image, or when the
        // size did.
        if (m_preview.isNull() || m_preview.size() != size)
            m_preview = renderPreview(m_gradient, size);
        painter->drawImage(m_previewRect.topLeft(), m_preview);
    }
    if (!m_enabled)
        m_buttons.paintDisabledVeil(painter, m_previewRect);
}

bool GradientNodeWidgetItem::openDialog(QtNodes::AbstractGraphModel&, QtNodes::NodeId, QtNodes::NodeGraphicsObject&,
                                        QMouseEvent*, QRectF, QPointF)
{
    GradientSelectDialog dialog(nullptr);
    dialog.setStyleSheet(QStringLiteral("\nQWidget {\n   background-color: rgb(83, 83, 83);\n   color: rgb(240, 240, 240);\n}\n") +
                         sharedDarkStyleSheet());
    dialog.setGradient(m_gradient);
    // A dialog that is cancelled leaves the gradient untouched.
    if (ModalDialogRunner::exec(dialog) == QDialog::Accepted)
        takeUserGradient(dialog.gradient());
    return false;
}

void GradientNodeWidgetItem::copyValue()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << m_gradient;
    auto* data = new QMimeData();
    data->setData(kGradientFormat, bytes);
    // The clipboard takes ownership of the data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

void GradientNodeWidgetItem::pasteValue()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Clipboard content of another kind is ignored and the gradient stays.
    if (!data || !data->hasFormat(kGradientFormat))
        return;
    const QByteArray bytes = data->data(kGradientFormat);
    QDataStream in(bytes);
    GradientData pasted;
    in >> pasted;
    // Pasting the gradient already shown reports nothing.
    takeUserGradient(pasted);
}

QString GradientNodeWidgetItem::copyToolTip() const
{
    return QStringLiteral("Copy a gradient to the clipboard");
}

QString GradientNodeWidgetItem::pasteToolTip() const
{
    return QStringLiteral("Paste a gradient from the clipboard (if it was copied)");
}

#include "model/editors/GradientSelectorWidget.h"

#include "model/editors/DarkStyleSheet.h"
#include "model/editors/GradientRamp.h"
#include "model/editors/GradientSelectDialog.h"
#include "model/editors/ModalDialogRunner.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

GradientSelectorWidget::GradientSelectorWidget(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(100, 22);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
}

void GradientSelectorWidget::setGradient(const GradientData& gradient)
{
    m_gradient = gradient;
    m_rampCache = QImage();
    repaint();
    emit gradientChanged(m_gradient);
}

void GradientSelectorWidget::rebuildCache()
{
    m_rampCache = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    m_rampCache.fill(Qt::transparent);
    QPainter painter(&m_rampCache);
    const QRect whole(QPoint(0, 0), size());
    GradientRamp::fillCheckerboard(painter, whole);
    if (isEnabled()) {
        QImage ramp(size(), QImage::Format_ARGB32_Premultiplied);
        ramp.fill(Qt::transparent);
        GradientRamp::paintRamp(ramp, m_gradient);
        painter.drawImage(0, 0, ramp);
    } else {
        painter.setBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
        painter.setPen(QPen(Qt::darkGray));
        painter.drawRect(whole);
    }
}

void GradientSelectorWidget::paintEvent(QPaintEvent*)
{
    if (m_rampCache.isNull() || m_rampCache.size() != size())
        rebuildCache();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.drawImage(0, 0, m_rampCache);
}

void GradientSelectorWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    GradientSelectDialog dialog;
    applyDarkStyleSheet(&dialog, darkWidgetStyleSheet());
    dialog.setGradient(m_gradient);
    if (ModalDialogRunner::exec(dialog) != QDialog::Accepted)
        return;
    const GradientData edited = dialog.gradient();
    if (!(edited == m_gradient))
        emit userGradientChanged(m_gradient, edited);
    setGradient(edited);
}

void GradientSelectorWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        m_rampCache = QImage();
        repaint();
    }
}

#pragma once
#include "base/values/GradientData.h"
#include "model/types/ValueMetaTypes.h"

#include <QImage>
#include <QWidget>

// The gradient swatch of forms and node rows: paints the gradient over a
// checkerboard; a left click opens the gradient dialog on a copy and takes
// the result when the dialog is accepted.
class GradientSelectorWidget : public QWidget
{
    Q_OBJECT
public:
    explicit GradientSelectorWidget(QWidget* parent = nullptr);

    const GradientData& gradient() const { return m_gradient; }
    // Assigns, drops the cached drawing, repaints at once and emits
    // gradientChanged.
    void setGradient(const GradientData& gradient);

    const QImage& rampCache() const { return m_rampCache; }

signals:
    void gradientChanged(GradientData new_gradient);
    // Only after an accepted dialog whose gradient differs from the old one.
    void userGradientChanged(GradientData old_gradient, GradientData new_gradient);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void rebuildCache();

    GradientData m_gradient;
    QImage m_rampCache;
};

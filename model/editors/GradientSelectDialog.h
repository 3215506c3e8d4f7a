#pragma once
#include "base/values/GradientData.h"

#include <QDialog>

class ColorSelectorWidget;
class GradientEditorWidget;
class QDialogButtonBox;
class QDoubleSpinBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The modal dialog in which the user edits a gradient: a smoothness box, the
// gradient editor widget, and the controls of the selected stop or midpoint
// (value, location, delete). Callers copy a gradient in with setGradient, run
// the dialog and read `gradientEditor->gradient` back after an accepted run.
class GradientSelectDialog : public QDialog
{
    Q_OBJECT
public:
    explicit GradientSelectDialog(QWidget* parent = nullptr);
    ~GradientSelectDialog() override;

    // Assigns the gradient to the editor, refreshes it and shows the
    // gradient's smoothness in the smoothness box.
    void setGradient(const GradientData& gradient);
    const GradientData& gradient() const;

    void setOpacityControlsEnabled(bool enabled);
    void setColorControlsEnabled(bool enabled);

    GradientEditorWidget* gradientEditor = nullptr;

    QVBoxLayout* verticalLayout = nullptr;
    QGroupBox* groupBoxMain = nullptr;
    QVBoxLayout* groupBoxMainLayout = nullptr;
    QHBoxLayout* layoutSmoothness = nullptr;
    QLabel* labelSmoothness = nullptr;
    QDoubleSpinBox* spinBoxSmoothness = nullptr;
    QGroupBox* groupBoxStops = nullptr;
    QGridLayout* groupBoxStopsLayout = nullptr;
    QHBoxLayout* layoutOpacityValue = nullptr;
    QLabel* labelOpacityValue = nullptr;
    QDoubleSpinBox* spinBoxOpacityValue = nullptr;
    QHBoxLayout* layoutOpacityLocation = nullptr;
    QLabel* labelOpacityLocation = nullptr;
    QDoubleSpinBox* spinBoxOpacityLocation = nullptr;
    QPushButton* buttonDeleteOpacity = nullptr;
    QFrame* line = nullptr;
    QHBoxLayout* layoutColorValue = nullptr;
    QLabel* labelColorValue = nullptr;
    ColorSelectorWidget* colorValue = nullptr;
    QHBoxLayout* layoutColorLocation = nullptr;
    QLabel* labelColorLocation = nullptr;
    QDoubleSpinBox* spinBoxColorLocation = nullptr;
    QPushButton* buttonDeleteColor = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    OpacityPointPtr selectedOpacity() const { return m_selectedOpacity; }
    OpacityPointPtr opacityMidpoint() const { return m_opacityMidpoint; }
    ColorPointPtr selectedColor() const { return m_selectedColor; }
    ColorPointPtr colorMidpoint() const { return m_colorMidpoint; }

public slots:
    void onOpacityPointSelected(OpacityPointPtr point);
    void onColorPointSelected(ColorPointPtr point);
    void onOpacityMidpointSelected(OpacityPointPtr point);
    void onColorMidpointSelected(ColorPointPtr point);
    void onSelectionCleared();
    void onSmoothnessValueChanged(double value);
    void onOpacityControlValueChanged(double value);
    void onOpacityControlLocationChanged(double value);
    void onOpacityDeleteButtonClicked(bool checked = false);
    void onColorValueChanged(QColor new_color);
    void onGradientEditorColorChanged(QColor new_color);
    void onColorControlLocationChanged(double value);
    void onColorDeleteButtonClicked(bool checked = false);
    void onGradientEditorOpacityPointLocationChanged(double new_location);
    void onGradientEditorOpacityPointMidpointChanged(int32_t new_midpoint);
    void onGradientEditorColorPointLocationChanged(double new_location);
    void onGradientEditorColorPointMidpointChanged(int32_t new_midpoint);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildWidgets();
    void connectSignals();
    void showSmoothness();
    // Runs fn with updatingControls set.
    template<class Fn> void guarded(Fn fn);
    void showLocation(QLabel* label, QDoubleSpinBox* box, double minimum, double maximum, double value);

    OpacityPointPtr m_selectedOpacity;
    OpacityPointPtr m_opacityMidpoint;
    ColorPointPtr m_selectedColor;
    ColorPointPtr m_colorMidpoint;
    bool m_updatingControls = false;
};

/*
 * Builds the gradient dialog's form and keeps its boxes and the strip editor in step. Selecting
 * something in the editor hands the dialog a pointer to the stop concerned; edits in the boxes
 * write through that pointer into the editor's gradient and then call refresh. In the other
 * direction the editor's signals fill the boxes, inside guarded, so that the boxes' own change
 * signals are not taken for user input. One location box per strip serves both a stop's location
 * and a midpoint, depending on which of the two pointers is set.
 */
#include "model/editors/GradientSelectDialog.h"

#include "model/editors/GradientEditorWidget.h"
#include "model/types/ValueForms.h"
#include "model/widgets/ColorSelectorWidget.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cmath>

namespace {

QDoubleSpinBox* makePercentBox(QWidget* parent, const char* name)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // QDoubleSpinBox ends at 99.99 by default, so the maximum must be raised before a value of 100
    // can be set. The default minimum of 0 is kept.
    box->setMaximum(100.0);
    box->setStepType(QAbstractSpinBox::AdaptiveDecimalStepType);
    box->setSuffix(QStringLiteral(" %"));
    return box;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// The row has no parent yet; the grid takes ownership when the row is added to it. With
// labelStretch the label absorbs the spare width.
QHBoxLayout* makeRow(const char* name, QLabel* label, QWidget* field, bool labelStretch)
{
    auto* row = new QHBoxLayout();
    row->setObjectName(QString::fromLatin1(name));
    if (labelStretch) {
        row->setSpacing(3);
        row->addWidget(label, 1);
    } else {
        row->addWidget(label);
    }
    row->addWidget(field);
    return row;
}

} // namespace

GradientSelectDialog::GradientSelectDialog(QWidget* parent)
    : QDialog(parent)
{
    // The widgets must exist before the default stops can be added to the editor. The signals are
    // connected after that, so the starting values set while building reach no handler.
    buildWidgets();
    // The default is white to black, fully opaque, until setGradient replaces it.
    gradientEditor->addColorPoint(Qt::white, 0.0);
    gradientEditor->addColorPoint(Qt::black, 100.0);
    gradientEditor->addOpacityPoint(100.0, 0.0);
    gradientEditor->addOpacityPoint(100.0, 100.0);
    connectSignals();
    // Nothing is selected at first, so there is no stop for the controls to act on.
    setOpacityControlsEnabled(false);
    setColorControlsEnabled(false);
}

GradientSelectDialog::~GradientSelectDialog() = default;

void GradientSelectDialog::buildWidgets()
{
    setObjectName(QStringLiteral("GradientSelectDialog"));
    resize(640, 211);
    setWindowTitle(tr("Dialog"));

    verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    groupBoxMain = new QGroupBox(this);
    groupBoxMain->setObjectName(QStringLiteral("groupBoxMain"));
    groupBoxMainLayout = new QVBoxLayout(groupBoxMain);
    groupBoxMainLayout->setObjectName(QStringLiteral("groupBoxMainLayout"));

    labelSmoothness = makeLabel(groupBoxMain, "labelSmoothness", tr("Smoothness:"));
    spinBoxSmoothness = makePercentBox(groupBoxMain, "spinBoxSmoothness");
    spinBoxSmoothness->setValue(100.0);
    layoutSmoothness = new QHBoxLayout();
    layoutSmoothness->setObjectName(QStringLiteral("layoutSmoothness"));
    layoutSmoothness->setSpacing(3);
    layoutSmoothness->addWidget(labelSmoothness);
    layoutSmoothness->addWidget(spinBoxSmoothness);
    // The expanding spacer takes the spare width and keeps the label and box together at the left.
    layoutSmoothness->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    groupBoxMainLayout->addLayout(layoutSmoothness);

    gradientEditor = new GradientEditorWidget(groupBoxMain);
    groupBoxMainLayout->addWidget(gradientEditor);
    // Spare height goes between the strip and the stop controls, as the strip has a fixed height
    // and the group below is limited to its size hint.
    groupBoxMainLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    groupBoxStops = new QGroupBox(tr("Stops"), groupBoxMain);
    groupBoxStops->setObjectName(QStringLiteral("groupBoxStops"));
    groupBoxStops->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    groupBoxStopsLayout = new QGridLayout(groupBoxStops);
    groupBoxStopsLayout->setObjectName(QStringLiteral("groupBoxStopsLayout"));
    groupBoxStopsLayout->setHorizontalSpacing(15);
    // Column 3 holds just a spacer and takes the spare width, so the controls in columns 0 to 2
    // stay compact. The separator in row 1 spans those three columns.
    groupBoxStopsLayout->setColumnStretch(3, 1);

    labelOpacityValue = makeLabel(groupBoxStops, "labelOpacityValue", tr("Opacity:"));
    spinBoxOpacityValue = makePercentBox(groupBoxStops, "spinBoxOpacityValue");
    spinBoxOpacityValue->setValue(100.0);
    layoutOpacityValue = makeRow("layoutOpacityValue", labelOpacityValue, spinBoxOpacityValue, true);
    labelOpacityLocation = makeLabel(groupBoxStops, "labelOpacityLocation", tr("Location:"));
    spinBoxOpacityLocation = makePercentBox(groupBoxStops, "spinBoxOpacityLocation");
    layoutOpacityLocation =
        makeRow("layoutOpacityLocation", labelOpacityLocation, spinBoxOpacityLocation, true);
    buttonDeleteOpacity = new QPushButton(tr("Delete"), groupBoxStops);
    buttonDeleteOpacity->setObjectName(QStringLiteral("buttonDeleteOpacity"));
    groupBoxStopsLayout->addLayout(layoutOpacityValue, 0, 0);
    groupBoxStopsLayout->addLayout(layoutOpacityLocation, 0, 1);
    groupBoxStopsLayout->addWidget(buttonDeleteOpacity, 0, 2);
    groupBoxStopsLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);

    line = new QFrame(groupBoxStops);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    groupBoxStopsLayout->addWidget(line, 1, 0, 1, 3);

    labelColorValue = makeLabel(groupBoxStops, "labelColorValue", tr("Color:"));
    colorValue = new ColorSelectorWidget(groupBoxStops);
    colorValue->setObjectName(QStringLiteral("colorValue"));
    // The selector shows its text beside the colour, and its row is built without label stretch,
    // unlike the rows with percent boxes.
    colorValue->setTextVisible(true);
    layoutColorValue = makeRow("layoutColorValue", labelColorValue, colorValue, false);
    labelColorLocation = makeLabel(groupBoxStops, "labelColorLocation", tr("Location:"));
    spinBoxColorLocation = makePercentBox(groupBoxStops, "spinBoxColorLocation");
    layoutColorLocation = makeRow("layoutColorLocation", labelColorLocation, spinBoxColorLocation, true);
    buttonDeleteColor = new QPushButton(tr("Delete"), groupBoxStops);
    buttonDeleteColor->setObjectName(QStringLiteral("buttonDeleteColor"));
    groupBoxStopsLayout->addLayout(layoutColorValue, 2, 0);
    groupBoxStopsLayout->addLayout(layoutColorLocation, 2, 1);
    groupBoxStopsLayout->addWidget(buttonDeleteColor, 2, 2);
    groupBoxMainLayout->addWidget(groupBoxStops, 0);

    verticalLayout->addWidget(groupBoxMain);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    verticalLayout->addWidget(buttonBox);
}

void GradientSelectDialog::connectSignals()
{
    // Both buttons merely close the dialog with a result. Edits are made in the editor's gradient
    // as they happen, and rejecting does not roll them back, so a caller has to look at the result
    // before using gradient().
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Signals from the editor and from the boxes are connected in both directions; the flag set by
    // guarded is what stops an update from running in a circle.
    connect(gradientEditor, &GradientEditorWidget::colorPointSelected, this,
            &GradientSelectDialog::onColorPointSelected);
    connect(gradientEditor, &GradientEditorWidget::opacityPointSelected, this,
            &GradientSelectDialog::onOpacityPointSelected);
    connect(gradientEditor, &GradientEditorWidget::colorMidpointSelected, this,
            &GradientSelectDialog::onColorMidpointSelected);
    connect(gradientEditor, &GradientEditorWidget::opacityMidpointSelected, this,
            &GradientSelectDialog::onOpacityMidpointSelected);
    connect(gradientEditor, &GradientEditorWidget::selectionCleared, this,
            &GradientSelectDialog::onSelectionCleared);
    connect(spinBoxOpacityValue, &QDoubleSpinBox::valueChanged, this,
            &GradientSelectDialog::onOpacityControlValueChanged);
    connect(spinBoxOpacityLocation, &QDoubleSpinBox::valueChanged, this,
            &GradientSelectDialog::onOpacityControlLocationChanged);
    connect(buttonDeleteOpacity, &QPushButton::clicked, this,
            &GradientSelectDialog::onOpacityDeleteButtonClicked);
    connect(colorValue, &ColorSelectorWidget::colorChanged, this, &GradientSelectDialog::onColorValueChanged);
    connect(spinBoxColorLocation, &QDoubleSpinBox::valueChanged, this,
            &GradientSelectDialog::onColorControlLocationChanged);
    connect(buttonDeleteColor, &QPushButton::clicked, this,
            &GradientSelectDialog::onColorDeleteButtonClicked);
    connect(gradientEditor, &GradientEditorWidget::selectedOpacityPointLocationChanged, this,
            &GradientSelectDialog::onGradientEditorOpacityPointLocationChanged);
    connect(gradientEditor, &GradientEditorWidget::selectedOpacityPointMidpointChanged, this,
            &GradientSelectDialog::onGradientEditorOpacityPointMidpointChanged);
    connect(gradientEditor, &GradientEditorWidget::selectedColorPointLocationChanged, this,
            &GradientSelectDialog::onGradientEditorColorPointLocationChanged);
    connect(gradientEditor, &GradientEditorWidget::selectedColorPointMidpointChanged, this,
            &GradientSelectDialog::onGradientEditorColorPointMidpointChanged);
    connect(gradientEditor, &GradientEditorWidget::colorChanged, this,
            &GradientSelectDialog::onGradientEditorColorChanged);
    connect(spinBoxSmoothness, &QDoubleSpinBox::valueChanged, this,
            &GradientSelectDialog::onSmoothnessValueChanged);
}

// Runs fn with the change handlers muted. This works because setValue emits valueChanged before it
// returns, while the flag is still set. Calls must not be nested: the flag is a plain bool, and
// the end of the inner call would unmute the handlers for the rest of the outer one.
template<class Fn> void GradientSelectDialog::guarded(Fn fn)
{
    m_updatingControls = true;
    fn();
    m_updatingControls = false;
}

void GradientSelectDialog::setGradient(const GradientData& gradient)
{
    // Assigning the gradient does not repaint by itself, so the cached drawing has to be dropped
    // afterwards.
    gradientEditor->gradient = gradient;
    gradientEditor->refresh();
    showSmoothness();
}

const GradientData& GradientSelectDialog::gradient() const
{
    // A reference to the gradient under edit: it follows later edits and is valid only as long as
    // the editor exists.
    return gradientEditor->gradient;
}

// The box shows the smoothness of the gradient under edit, so that touching
// it never replaces a smoothness the user did not see.
void GradientSelectDialog::showSmoothness()
{
    guarded([this] { spinBoxSmoothness->setValue(gradientEditor->gradient.smoothness()); });
}

void GradientSelectDialog::showEvent(QShowEvent* event)
{
    // Read again on each show event, so that a smoothness changed in the editor's gradient since
    // setGradient is displayed too.
    showSmoothness();
    QDialog::showEvent(event);
}

void GradientSelectDialog::setOpacityControlsEnabled(bool enabled)
{
    // The casts give the braced list a single element type, which the loop needs to deduce it. The
    // label and the delete button go with the boxes, so the whole row is switched at once.
    for (QWidget* w :
         {static_cast<QWidget*>(labelOpacityValue), static_cast<QWidget*>(spinBoxOpacityValue),
          static_cast<QWidget*>(labelOpacityLocation), static_cast<QWidget*>(spinBoxOpacityLocation),
          static_cast<QWidget*>(buttonDeleteOpacity)})
        w->setEnabled(enabled);
}

void GradientSelectDialog::setColorControlsEnabled(bool enabled)
{
    for (QWidget* w : {static_cast<QWidget*>(labelColorValue), static_cast<QWidget*>(colorValue),
                       static_cast<QWidget*>(labelColorLocation), static_cast<QWidget*>(spinBoxColorLocation),
                       static_cast<QWidget*>(buttonDeleteColor)})
        w->setEnabled(enabled);
}

// Enables one location row and loads it. It must run inside guarded, because setRange alone can
// move the value and emit valueChanged: a box at 0 given the range 5 to 95 jumps to 5.
void GradientSelectDialog::showLocation(QLabel* label, QDoubleSpinBox* box, double minimum, double maximum,
                                        double value)
{
    label->setEnabled(true);
    box->setEnabled(true);
    // The range comes before the value. After a midpoint the box still ends at 95, and a stop at
    // 100 would be cut to 95 if the value were set first.
    box->setRange(minimum, maximum);
    box->setValue(value);
}

void GradientSelectDialog::onOpacityPointSelected(OpacityPointPtr point)
{
    // Selecting an opacity stop disables the colour row, so the user edits one strip at a time.
    setColorControlsEnabled(false);
    setOpacityControlsEnabled(true);
    m_selectedOpacity = point;
    // The stop and midpoint pointers of a strip are never both set by these handlers, so the
    // shared location box has one clear target.
    m_opacityMidpoint.reset();
    if (!point)
        return;
    guarded([&] {
        spinBoxOpacityValue->setValue(point->opacity);
        showLocation(labelOpacityLocation, spinBoxOpacityLocation, 0.0, 100.0, point->location);
    });
}

void GradientSelectDialog::onColorPointSelected(ColorPointPtr point)
{
    setColorControlsEnabled(true);
    setOpacityControlsEnabled(false);
    // The pointer is stored before the boxes are filled, but the guard keeps the filling from
    // writing to the stop, so its exact values survive the rounding of the display.
    m_selectedColor = point;
    m_colorMidpoint.reset();
    if (!point)
        return;
    guarded([&] {
        colorValue->setColor(toQColor(point->color));
        showLocation(labelColorLocation, spinBoxColorLocation, 0.0, 100.0, point->location);
    });
}

void GradientSelectDialog::onOpacityMidpointSelected(OpacityPointPtr point)
{
    setColorControlsEnabled(false);
    // The whole row is switched off first and showLocation then enables just the location label
    // and box: a midpoint has no opacity of its own and cannot be deleted.
    setOpacityControlsEnabled(false);
    m_opacityMidpoint = point;
    m_selectedOpacity.reset();
    if (!point)
        return;
    // The point passed in is the stop to the right of the gap, whose midpoint field describes it.
    // The limits equal those the editor applies when a midpoint is dragged.
    guarded([&] { showLocation(labelOpacityLocation, spinBoxOpacityLocation, 5.0, 95.0, point->midpoint); });
}

void GradientSelectDialog::onColorMidpointSelected(ColorPointPtr point)
{
    setColorControlsEnabled(false);
    setOpacityControlsEnabled(false);
    m_colorMidpoint = point;
    // Without this reset the location handler, which looks at the stop first, would move the stop
    // instead of the midpoint.
    m_selectedColor.reset();
    if (!point)
        return;
    guarded([&] { showLocation(labelColorLocation, spinBoxColorLocation, 5.0, 95.0, point->midpoint); });
}

void GradientSelectDialog::onSelectionCleared()
{
    // Sent when the ramp is pressed and when a stop is dragged out of its strip. Dropping all four
    // pointers ensures that no box can still write to a stop that has left the gradient.
    setOpacityControlsEnabled(false);
    setColorControlsEnabled(false);
    m_selectedOpacity.reset();
    m_opacityMidpoint.reset();
    m_selectedColor.reset();
    m_colorMidpoint.reset();
}

void GradientSelectDialog::onSmoothnessValueChanged(double value)
{
    if (m_updatingControls)
        return;
    // No refresh is needed, since the ramp is drawn from the stops and midpoints and does not read
    // the smoothness.
    gradientEditor->gradient.setSmoothness(value);
}

// Ignored while the dialog fills the box itself: the box shows two decimals,
// and writing that back would round the stop's opacity on mere selection.
void GradientSelectDialog::onOpacityControlValueChanged(double value)
{
    if (m_updatingControls || !m_selectedOpacity)
        return;
    // The pointer leads to the stop held by the gradient, so there is nothing to copy back; the
    // cached drawing just has to be renewed.
    m_selectedOpacity->opacity = value;
    gradientEditor->refresh();
}

void GradientSelectDialog::onOpacityControlLocationChanged(double value)
{
    if (m_updatingControls)
        return;
    if (m_selectedOpacity) {
        m_selectedOpacity->location = value;
        // The new location may carry the stop past a neighbour. The mark must be set before
        // refresh, which sorts the stops as it draws.
        gradientEditor->gradient.markOpacityPointsUnsorted();
        gradientEditor->refresh();
    } else if (m_opacityMidpoint) {
        // Midpoints are whole percentages, so 37.5 is stored as 37. A midpoint does not affect the
        // order of the stops, so no mark is needed.
        m_opacityMidpoint->midpoint = static_cast<int32_t>(std::trunc(value));
        gradientEditor->refresh();
    }
}

void GradientSelectDialog::onOpacityDeleteButtonClicked(bool)
{
    if (!m_selectedOpacity)
        return;
    gradientEditor->gradient.removeOpacityPoint(m_selectedOpacity);
    // With the pointer gone, a second click or a change in the boxes finds no target and does
    // nothing until another selection is made.
    m_selectedOpacity.reset();
    gradientEditor->refresh();
}

void GradientSelectDialog::onColorValueChanged(QColor new_color)
{
    // During a midpoint selection m_selectedColor is null, so a colour change is ignored then as
    // well.
    if (m_updatingControls || !m_selectedColor)
        return;
    m_selectedColor->color = toColor(new_color);
    gradientEditor->refresh();
}

void GradientSelectDialog::onGradientEditorColorChanged(QColor new_color)
{
    // The editor has already stored the colour picked by double click in the stop. The box merely
    // follows, and the guard stops it from writing the colour again.
    guarded([&] { colorValue->setColor(new_color); });
}

void GradientSelectDialog::onColorControlLocationChanged(double value)
{
    if (m_updatingControls)
        return;
    if (m_selectedColor) {
        m_selectedColor->location = value;
        // As for opacity stops, the order may have changed and has to be marked before the redraw.
        gradientEditor->gradient.markColorPointsUnsorted();
        gradientEditor->refresh();
    } else if (m_colorMidpoint) {
        m_colorMidpoint->midpoint = static_cast<int32_t>(std::trunc(value));
        gradientEditor->refresh();
    }
}

void GradientSelectDialog::onColorDeleteButtonClicked(bool)
{
    if (!m_selectedColor)
        return;
    gradientEditor->gradient.removeColorPoint(m_selectedColor);
    // The dialog gives up its hold on the stop here; the refresh then redraws the strip without
    // its marker.
    m_selectedColor.reset();
    gradientEditor->refresh();
}

void GradientSelectDialog::onGradientEditorOpacityPointLocationChanged(double new_location)
{
    // The box rounds to two decimals, so a stop dragged to 33.333... shows 33.33. The guard keeps
    // that rounded number from replacing the exact location in the stop.
    guarded([&] { spinBoxOpacityLocation->setValue(new_location); });
}

void GradientSelectDialog::onGradientEditorOpacityPointMidpointChanged(int32_t new_midpoint)
{
    // The same box shows the midpoint here. Its range was set to 5 to 95 when the midpoint was
    // selected, so the editor's values fit without being cut.
    guarded([&] { spinBoxOpacityLocation->setValue(new_midpoint); });
}

void GradientSelectDialog::onGradientEditorColorPointLocationChanged(double new_location)
{
    // While a stop is dragged this runs on each move; unguarded, it would also trigger a second
    // redraw through the location handler.
    guarded([&] { spinBoxColorLocation->setValue(new_location); });
}

void GradientSelectDialog::onGradientEditorColorPointMidpointChanged(int32_t new_midpoint)
{
    // The value is already in the right-hand stop when this arrives, so updating the display is
    // all that is left to do.
    guarded([&] { spinBoxColorLocation->setValue(new_midpoint); });
}

/*
 * Edits a colour through a swatch that delivers old and new colour together, so one signal becomes
 * one complete edit and no focus tracking is needed.
 */
#include "model/portdataeditors/ColorNodePortDataEditor.h"

#include "model/widgets/ColorSelectorWidget.h"

#include <QCoreApplication>

QWidget* ColorNodePortDataEditor::makeValueWidget(QWidget* parent)
{
    auto* swatch = new ColorSelectorWidget(parent);
    connect(swatch, &ColorSelectorWidget::userColorChanged, this,
            &ColorNodePortDataEditor::onUserColorChanged);
    return swatch;
}

ColorSelectorWidget* ColorNodePortDataEditor::selector() const
{
    return static_cast<ColorSelectorWidget*>(m_valueWidget.data());
}

void ColorNodePortDataEditor::showValue()
{
    selector()->setColor(currentValue());
}

void ColorNodePortDataEditor::takeValue()
{
    setCurrent(selector()->color());
}

void ColorNodePortDataEditor::onUserColorChanged(const QColor& oldColor, const QColor& newColor)
{
    // Both values are stored before the report, because the receiver builds its undo record from
    // them and may do so while the signal is still being delivered.
    setPrevious(oldColor);
    setCurrent(newColor);
    reportEdit();
}

BaseNodePortDataEditor::Texts ColorNodePortDataEditor::texts() const
{
    return standardTexts("ColorNodePortDataEditor", "color");
}

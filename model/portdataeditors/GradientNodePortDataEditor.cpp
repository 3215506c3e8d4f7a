/*
 * Connects a gradient swatch to the stored value. The base class calls showValue and takeValue
 * only while the swatch exists, which is why they use selector() unchecked.
 */
#include "model/portdataeditors/GradientNodePortDataEditor.h"

#include "model/editors/GradientSelectorWidget.h"

QWidget* GradientNodePortDataEditor::makeValueWidget(QWidget* parent)
{
    auto* swatch = new GradientSelectorWidget(parent);
    connect(swatch, &GradientSelectorWidget::userGradientChanged, this,
            &GradientNodePortDataEditor::onUserGradientChanged);
    return swatch;
}

GradientSelectorWidget* GradientNodePortDataEditor::selector() const
{
    return static_cast<GradientSelectorWidget*>(m_valueWidget.data());
}

void GradientNodePortDataEditor::showValue()
{
    selector()->setGradient(currentValue());
}

void GradientNodePortDataEditor::takeValue()
{
    setCurrent(selector()->gradient());
}

void GradientNodePortDataEditor::onUserGradientChanged(const GradientData& oldGradient,
                                                       const GradientData& newGradient)
{
    // The old gradient comes from the swatch, not from m_current, so the undo record matches what
    // the user saw change. It must be stored before reportEdit.
    setPrevious(oldGradient);
    setCurrent(newGradient);
    reportEdit();
}

BaseNodePortDataEditor::Texts GradientNodePortDataEditor::texts() const
{
    return standardTexts("GradientNodePortDataEditor", "gradient");
}

#pragma once

#include "model/types/NodePortDataClasses.h"
#include "model/portdataeditors/TypedPortDataEditor.h"

class GradientSelectorWidget;

// Edits a gradient default with the gradient swatch, whose dialog reports
// each accepted change; every such change is one reported edit. Both values
// start as the default gradient (black to white).
class GradientNodePortDataEditor : public TypedPortDataEditor<GradientNodePortData>
{
    Q_OBJECT
public:
    GradientNodePortDataEditor() = default;

public slots:
    void onUserGradientChanged(const GradientData& oldGradient, const GradientData& newGradient);

protected:
    Texts texts() const override;
    QWidget* makeValueWidget(QWidget* parent) override;
    void showValue() override;
    void takeValue() override;

private:
    GradientSelectorWidget* selector() const;
};

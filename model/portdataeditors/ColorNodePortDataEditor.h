#pragma once

#include "model/types/NodePortDataClasses.h"
#include "model/portdataeditors/TypedPortDataEditor.h"

class ColorSelectorWidget;

// Edits a colour default with the colour swatch. Every completed choice in
// the swatch's dialog is one reported edit, even when the colour stayed.
class ColorNodePortDataEditor : public TypedPortDataEditor<ColorNodePortData>
{
    Q_OBJECT
public:
    ColorNodePortDataEditor() = default;

public slots:
    void onUserColorChanged(const QColor& oldColor, const QColor& newColor);

protected:
    Texts texts() const override;
    QWidget* makeValueWidget(QWidget* parent) override;
    void showValue() override;
    void takeValue() override;

private:
    ColorSelectorWidget* selector() const;
};

/*
 * Copies four option values into a look with no check or clamping here, and declares the opacity
 * input that carries its own limits.
 */
#include "photoshop/layers/LayerLook.h"

LayerLook LayerLook::of(const OptionValues& values, int nameField, int opacityField, int blendModeField,
                        int colorLabelField)
{
    return {values.text(nameField), values.decimal(opacityField), values.integer(blendModeField),
            values.integer(colorLabelField)};
}

DecimalInput layerOpacityInput(std::int32_t field)
{
    return decimalInput(field, "Opacity:", "opacity").byDefault(100.0).range(0.0, 100.0).step(1.0).units(" %");
}

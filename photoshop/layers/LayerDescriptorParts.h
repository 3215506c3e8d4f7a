#pragma once
// Parts of layer descriptors that several layer builders write.
#include <functional>

#include "photoshop/core/DescriptorWriter.h"

// 'null' as a list holding one reference to the layer.
void putLayerList(DescriptorWriter& w, const LayerTarget& layer);
// "layerLocking", an object of the class "layerLocking" that fill writes.
void putLayerLocking(DescriptorWriter& w, const std::function<void(DescriptorWriter&)>& fill);

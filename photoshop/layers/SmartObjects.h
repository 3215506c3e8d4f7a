#pragma once
// Smart object layers: relinked to a file, their contents replaced or
// exported, converted to a linked smart object, their image-stack mode set;
// layers rasterized; and the link of a linked smart object read.
//
// Every command builder plays silently, reports its outcome to its node
// exactly once and returns it; a failing put is reported and nothing is
// played (a path that gives no alias included); any exception (no host in
// the editor) is reported as kErrBWer.
#include <cstdint>
#include <string>

#include "base/catalogue/NodeInterface.h"
#include "photoshop/core/LayerTarget.h"

// "placedLayerRelinkToFile", "placedLayerReplaceContents" and
// "placedLayerExportContents" with 'null' the alias of the file at path.
OSErr PsRelinkSmartObjectToFile(const std::string& path, NodeInterface* node);
OSErr PsReplaceSmartObjectContents(const std::string& path, NodeInterface* node);
OSErr PsExportSmartObjectContents(const std::string& path, NodeInterface* node);
// "placedLayerConvertToLinked" of the selected layer, 'Usng' the alias of
// the path as the image editor takes it (ImageEditorPath: on Windows every
// "/" becomes "\" first; elsewhere the path goes as it is).
OSErr PsConvertSmartObjectToLinked(const std::string& path, NodeInterface* node);

// Modes 1 (Entropy) to 11 (Variance): "applyImageStackPluginRenderer" with
// the renderer's class and name; any other mode (0, None):
// "imageStackConvertSmartObject" without a descriptor.
OSErr PsSetSmartObjectStackMode(std::int32_t mode, NodeInterface* node);

// "rasterizeLayer" of the layer: 'What' the part for modes 0 to 4 and 7
// (type, shape, fill content, vector mask, layer style, 3D), no 'What' (the
// whole layer) for any other mode but 5 and 6, which run the menu commands
// "rasterizePlaced" and "rasterizeVideo" on the selected layers.
OSErr PsRasterizeLayer(const LayerTarget& layer, std::int32_t mode, NodeInterface* node);

// The link of a linked smart object: the path of its 'Lnk ' alias (empty
// when it has none) and its "linkMissing" and "linkChanged" flags (false
// when absent). A layer whose "smartObject" is not of that class gives
// kErrBWer; any read error is returned. The outputs are written only on
// success. Reports to nobody; exceptions reach the caller.
struct LinkedSmartObjectInfo
{
    std::string link;
    bool linkMissing = false;
    bool linkChanged = false;
};
OSErr PsGetLinkedSmartObjectInfo(const LayerTarget& layer, LinkedSmartObjectInfo& out);

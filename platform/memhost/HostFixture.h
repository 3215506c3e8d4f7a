#pragma once
// Documents for the in-memory host read from JSON, so that tests and pshost
// can start from a described state:
//
//   {"documents": [{"name": "Poster", "width": 504, "height": 360,
//                   "resolution": 72, "depth": 8, "file": "/work/poster.psd",
//                   "selection": false,
//                   "layers": [{"name": "Background", "background": true},
//                              {"name": "A", "opacity": 128, "fillOpacity": 255,
//                               "visible": true, "blendMode": "Mltp",
//                               "colorLabel": "Rd  ",
//                               "locks": {"position": true}, "kind": 1,
//                               "bounds": {"left": 0, "top": 0, "right": 64, "bottom": 32}},
//                              {"group": "G", "layers": [...]}],
//                   "selected": ["A"]}],
//   "files": [{"name": "Photo.jpg", "file": "/photos/Photo.jpg", ...}],
//   "active": "Poster",
//   "fonts": [{"family": "Arial", "style": "Bold", "postScript": "Arial-BoldMT"}],
//   "actionSets": [{"name": "Default Actions", "actions": ["Vignette"]}],
//   "presets": {"contours": [...], "patterns": [...], "gradients": [...]},
//   "applicationAnswers": true}
//
// Layers and group children are listed bottom to top; sizes are in points,
// a layer's "bounds" (and a text layer's "boundingBox") in pixels; "kind" is
// the image editor's layerKind number. A document's "selection" is true (the
// whole canvas) or its bounds {"left", "top", "right", "bottom"} in pixels.
// "files" are documents on the host's disk, opened by 'Opn ' of their "file".
// A layer's "fill" makes it a fill layer (HostFillLayers.h), its "shape"
// and "stroke" a shape layer (HostShapes.h).
// A layer's "text" makes it a text layer holding that text (HostTextLayers.h).
// A blend mode of four characters is a four-character code, any other text
// a text id ("passThrough"). The last document listed is active unless
// "active" names another.
#include <string>

class MemHost;

// Adds the described documents to the host. False, with a message, for text
// that is not such a description; documents read before the fault stay.
bool loadHostFixture(MemHost& host, const std::string& json, std::string& error);
bool loadHostFixtureFile(MemHost& host, const std::string& path, std::string& error);

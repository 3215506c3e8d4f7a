#pragma once
// Documents for the in-memory host read from JSON, so that tests and pshost
// can start from a described state:
//
//   {"documents": [{"name": "Poster", "width": 504, "height": 360,
//                   "resolution": 72, "depth": 8, "file": "/work/poster.psd",
//                   "dirty": false, "pixelScaleFactor": 1,
//                   "selection": false,
//                   "layers": [{"name": "Background", "background": true},
//                              {"name": "A", "opacity": 128, "fillOpacity": 255,
//                               "visible": true, "blendMode": "Mltp",
//                               "colorLabel": "Rd  ",
//                               "locks": {"position": true}, "kind": 1, "linked": 1,
//                               "bounds": {"left": 0, "top": 0, "right": 64, "bottom": 32}},
//                              {"name": "S", "smartObject": {"width": 640, "height": 480,
//                                                            "resolution": 300, "link": "/work/s.psb",
//                                                            "linkMissing": false, "linkChanged": false}},
//                              {"name": "Levels 1", "adjustment": {"class": "Lvls", "keys": {}}},
//                              {"name": "M", "vectorMask": {"enabled": true, "linked": false}},
//                              {"group": "G", "layers": [...]},
//                              {"group": "Phone", "artboard": {"rect": {"left": 0, "top": 0,
//                               "right": 1080, "bottom": 1920}, "backgroundType": 1,
//                               "color": {"red": 255, "green": 255, "blue": 255}}, "layers": [...]}],
//                   "selected": ["A"],
//                   "mode": "RGB", "channels": [{"name": "Alpha 1"}]}],
//   "files": [{"name": "Photo.jpg", "file": "/photos/Photo.jpg", ...}],
//   "active": "Poster",
//   "fonts": [{"family": "Arial", "style": "Bold", "postScript": "Arial-BoldMT"}],
//   "actionSets": [{"name": "Default Actions", "actions": ["Vignette"]}],
//   "actionSetsAnswerCount": true,
//   "presets": {"contours": [...], "patterns": [...], "gradients": [...],
//               "customShapes": [...]},
//   "applicationAnswers": true, "scriptResult": 0, "clipboard": false,
//   "historyStates": 50, "historyMemoryMB": 1024,
//   "saving": {"outcome": "write", "cancelInDialog": false}}
//
// Layers and group children are listed bottom to top; sizes are in points,
// a layer's "bounds" (and a text layer's "boundingBox") in pixels; "kind" is
// the image editor's layerKind number; "text" a text layer's 'Txt ', which
// find and replace changes (HostClipboard.h). A document's "selection" is true (the
// whole canvas) or its bounds {"left", "top", "right", "bottom"} in pixels.
// "files" are documents on the host's disk, opened by 'Opn ' of their "file".
// A layer's "fill" makes it a fill layer (HostFillLayers.h), its "shape"
// and "stroke" a shape layer (HostShapes.h), its "effects" its style
// (LayerEffectsState.h), its "adjustment" an adjustment layer
// (AdjustmentLayers.h), its "text" a text layer (HostTextLayers.h). Layers with the same "linked" number (other than 0)
// are linked together. A document's "timeline" and "animation" are described
// in HostTimelineFixture.h, its "history" and "guides" in HostHistoryFixture.h,
// its "slices" in HostSlices.h.
// A blend mode of four characters is a four-character code, any other text
// a text id ("passThrough"). The last document listed is active unless
// "active" names another.
// The channels of a document: HostChannelFixture.h. "scriptResult" is what
// every script play answers (HostScripting.h); "clipboard" whether the
// clipboard holds pixels from elsewhere (HostClipboard.h); "saving" what
// 'save' does (HostSavingFixture.h). The action sets and
// "actionSetsAnswerCount": HostActionSets.h. "historyStates" is how many
// automatic states a history keeps (at least 1; 50 when not given),
// "historyMemoryMB" what the histories may hold (HostHistory.h).
#include <string>

class MemHost;

// Adds the described documents to the host. False, with a message, for text
// that is not such a description; documents read before the fault stay.
bool loadHostFixture(MemHost& host, const std::string& json, std::string& error);
bool loadHostFixtureFile(MemHost& host, const std::string& path, std::string& error);

#pragma once
// The channels part of a document in the host fixture (HostFixture.h):
//
//   "mode": "RGB" | "CMYK" | "Lab" | "Grayscale",
//   "channels": [{"name": "Alpha 1", "visible": false}, ...],
//   "hiddenComponents": ["Blue"],
//   "targetChannels": ["Alpha 1"],
//   "masks": [{"layer": "A", "enabled": true, "linked": true}]
//
// "channels" lists the alpha channels after the mode's component channels;
// "hiddenComponents" names component channels hidden in the channels panel;
// "targetChannels" names the target channels (every component by default);
// "masks" gives layers (by name) a layer mask.
#include <string>

#include <rapidjson/document.h>

struct HostDocument;

bool readHostChannels(HostDocument& doc, const rapidjson::Value& document, std::string& error);

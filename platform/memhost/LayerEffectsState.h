#pragma once
// The host's layer styles: a layer's 'Lefx' descriptor kept among the layer's
// properties (absent while the layer has no effects), merged into by 'setd'
// of ('Prpr' 'Lefx', layer), and one effect copy shown or hidden by 'Shw '
// and 'Hd  ' of (effect class by index, layer).
//
// An effect a command sets is whole (HostEffectDefaults.h): "present", and
// every field of its kind, the image editor's default where the command gave
// none. A fixture gives a layer its style as it is, as "effects": the keys
// of the 'Lefx' descriptor in the host's descriptor JSON:
//
//   "effects": {"DrSh": {"class": "DrSh", "enab": true,
//                        "Opct": {"unit": "#Prc", "value": 75},
//                        "Md  ": {"enum": "BlnM", "value": "Mltp"},
//                        "Clr ": {"class": "RGBC", "Rd  ": 255, "Grn ": 0, "Bl  ": 0}},
//               "dropShadowMulti": [{"class": "DrSh", "enab": false}]}
//
// A JSON true or false is a boolean, a text a string, a number a float
// ({"long": n} an integer), an array a list, and an object with "class" an
// object of that class whose other members are its keys; {"unit", "value"} is
// a unit float and {"enum", "value"} an enumeration. A name of four
// characters is a four-character code, any other a text id.
#include <string>

#include <rapidjson/document.h>

#include "platform/memhost/HostValue.h"

class MemHost;
struct HostLayer;

// The members of object as the keys of out. False, with a message, for a
// value none of the forms above describes or one nested past the limit.
bool readHostDescriptorJson(MemHost& host, const rapidjson::Value& object, HostDescriptor& out,
                            std::string& error);
// The layer's "effects", when it has them, as its 'Lefx'.
bool readLayerStyleFixture(MemHost& host, const rapidjson::Value& layer, HostLayer& out, std::string& error);

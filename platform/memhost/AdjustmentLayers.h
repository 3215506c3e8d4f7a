#pragma once
// Adjustment layers in the host: a layer whose 'Adjs' list holds the
// adjustment as its item 0 (an object of the adjustment's class) and whose
// layerKind is 2. 'Mk  ' of class 'AdjL' using an 'AdjL' object makes one;
// 'setd' of an 'AdjL' merges the 'T   ' object into the stored adjustment.
//
// A fixture layer describes its adjustment as a descriptor in JSON:
//
//   "adjustment": {"class": "BrgC", "keys": {"Brgh": 10, "useLegacy": false}}
//
// Keys of four characters are codes, others text ids. Whole numbers are
// integers, other numbers floats, texts strings; {"unit": "#Prc", "value": 5}
// is a unit float, {"enum": ["Chnl", "Rd  "]} an enumeration, {"class": ...,
// "keys": {...}} an object, an array a list.
#include <rapidjson/document.h>

#include <string>

#include "base/values/OSErr.h"

class MemHost;
struct HostDescriptor;
struct HostLayer;

// 'Mk  ' of an 'AdjL' in class form: a new layer above the current one with
// the 'Usng' object's layer properties, holding its 'Type' adjustment.
OSErr makeAdjustmentLayer(MemHost& host, const HostDescriptor& d, HostDescriptor& result);

// Makes layer an adjustment layer of the described adjustment; false, with
// a message, for a description that is not one.
bool readAdjustmentFixture(MemHost& host, const rapidjson::Value& description, HostLayer& layer,
                           std::string& error);
// A fixture object {"class", "keys"} as a descriptor and its class.
bool readFixtureObject(MemHost& host, const rapidjson::Value& description, std::uint32_t& objectClass,
                       HostDescriptor& out, std::string& error);

#pragma once
// The image editor's four-character terminology as this system uses it: the
// classes, keys, events and enumerations that the command core, the
// in-memory host and the nodes name. Each code is defined here once, under
// the role it plays; a code that plays two roles ('Clr ' is a key and a
// blend mode) has one name per role. Value types, forms and units are in
// PITypes.h.
#include "platform/photoshop/PITypes.h"

// Classes.
constexpr DescriptorClassID kClassAction = fourCharCode("Actn");
constexpr DescriptorClassID kClassActionSet = fourCharCode("ASet");
constexpr DescriptorClassID kClassApplication = fourCharCode("capp");
constexpr DescriptorClassID kClassContourPreset = fourCharCode("ShpC");
constexpr DescriptorClassID kClassGradientPreset = fourCharCode("Grdn");
constexpr DescriptorClassID kClassPatternPreset = fourCharCode("PttR");
constexpr DescriptorClassID kClassBackgroundLayer = fourCharCode("BckL");
constexpr DescriptorClassID kClassChannel = fourCharCode("Chnl");
constexpr DescriptorClassID kClassColorStop = fourCharCode("Clrt");
constexpr DescriptorClassID kClassDocument = fourCharCode("Dcmn");
constexpr DescriptorClassID kClassLayer = fourCharCode("Lyr ");
constexpr DescriptorClassID kClassMenuItem = fourCharCode("Mn  ");
constexpr DescriptorClassID kClassOpacityStop = fourCharCode("TrnS");
constexpr DescriptorClassID kClassProperty = fourCharCode("Prpr");
constexpr DescriptorClassID kClassRectangle = fourCharCode("Rctn");
constexpr DescriptorClassID kClassRgbColor = fourCharCode("RGBC");

// Keys.
constexpr DescriptorKeyID kKeyActionCount = fourCharCode("NmbC");
constexpr DescriptorKeyID kKeyBackground = fourCharCode("Bckg");
constexpr DescriptorKeyID kKeyBlue = fourCharCode("Bl  ");
constexpr DescriptorKeyID kKeyColor = fourCharCode("Clr ");
constexpr DescriptorKeyID kKeyColorLabel = fourCharCode("Clr ");
constexpr DescriptorKeyID kKeyColors = fourCharCode("Clrs");
constexpr DescriptorKeyID kKeyDepth = fourCharCode("Dpth");
constexpr DescriptorKeyID kKeyDocumentId = fourCharCode("DocI");
constexpr DescriptorKeyID kKeyFileReference = fourCharCode("FilR");
constexpr DescriptorKeyID kKeyFontStyleName = fourCharCode("FntS");
constexpr DescriptorKeyID kKeyFill = fourCharCode("Fl  ");
constexpr DescriptorKeyID kKeyGradientForm = fourCharCode("GrdF");
constexpr DescriptorKeyID kKeyGreen = fourCharCode("Grn ");
constexpr DescriptorKeyID kKeyHeight = fourCharCode("Hght");
constexpr DescriptorKeyID kKeyIdentifier = fourCharCode("Idnt");
constexpr DescriptorKeyID kKeyItemIndex = fourCharCode("ItmI");
constexpr DescriptorKeyID kKeyLayerCount = fourCharCode("NmbL");
constexpr DescriptorKeyID kKeyLayerId = fourCharCode("LyrI");
constexpr DescriptorKeyID kKeyLink = fourCharCode("Lnk ");
constexpr DescriptorKeyID kKeyLinked = fourCharCode("Lnkd");
constexpr DescriptorKeyID kKeyLocation = fourCharCode("Lctn");
constexpr DescriptorKeyID kKeyMakeVisible = fourCharCode("MkVs");
constexpr DescriptorKeyID kKeyMidpoint = fourCharCode("Mdpn");
constexpr DescriptorKeyID kKeyMode = fourCharCode("Md  ");
constexpr DescriptorKeyID kKeyName = fourCharCode("Nm  ");
constexpr DescriptorKeyID kKeyNew = fourCharCode("Nw  ");
constexpr DescriptorKeyID kKeyNull = fourCharCode("null");
constexpr DescriptorKeyID kKeyOpacity = fourCharCode("Opct");
constexpr DescriptorKeyID kKeyRed = fourCharCode("Rd  ");
constexpr DescriptorKeyID kKeyResolution = fourCharCode("Rslt");
constexpr DescriptorKeyID kKeySelection = fourCharCode("fsel");
constexpr DescriptorKeyID kKeySmoothness = fourCharCode("Intr");
constexpr DescriptorKeyID kKeyStopType = fourCharCode("Type");
constexpr DescriptorKeyID kKeyTo = fourCharCode("T   ");
constexpr DescriptorKeyID kKeyTransparency = fourCharCode("Trns");
constexpr DescriptorKeyID kKeyUsing = fourCharCode("Usng");
constexpr DescriptorKeyID kKeyVisible = fourCharCode("Vsbl");
constexpr DescriptorKeyID kKeyWidth = fourCharCode("Wdth");

// Events.
constexpr DescriptorEventID kEventDelete = fourCharCode("Dlt ");
constexpr DescriptorEventID kEventGet = fourCharCode("getd");
constexpr DescriptorEventID kEventHide = fourCharCode("Hd  ");
constexpr DescriptorEventID kEventMake = fourCharCode("Mk  ");
constexpr DescriptorEventID kEventSelect = fourCharCode("slct");
constexpr DescriptorEventID kEventSet = fourCharCode("setd");
constexpr DescriptorEventID kEventShow = fourCharCode("Shw ");

// Enumeration types.
constexpr DescriptorEnumTypeID kEnumTypeBlendMode = fourCharCode("BlnM");
constexpr DescriptorEnumTypeID kEnumTypeColorLabel = fourCharCode("Clr ");
constexpr DescriptorEnumTypeID kEnumTypeGradientForm = fourCharCode("GrdF");
constexpr DescriptorEnumTypeID kEnumTypeMenuItem = fourCharCode("MnIt");
constexpr DescriptorEnumTypeID kEnumTypeOrdinal = fourCharCode("Ordn");
constexpr DescriptorEnumTypeID kEnumTypeStopType = fourCharCode("Clry");

// Enumeration values. The blend modes and colour labels as a whole are the
// tables of photoshop/core/BlendModes.cpp; these are the ones named alone.
constexpr DescriptorEnumID kEnumBackgroundStop = fourCharCode("BckC");
constexpr DescriptorEnumID kEnumBlendNormal = fourCharCode("Nrml");
constexpr DescriptorEnumID kEnumColorLabelNone = fourCharCode("None");
constexpr DescriptorEnumID kEnumCustomStops = fourCharCode("CstS");
constexpr DescriptorEnumID kEnumForegroundStop = fourCharCode("FrgC");
constexpr DescriptorEnumID kEnumTarget = fourCharCode("Trgt");
constexpr DescriptorEnumID kEnumTransparent = fourCharCode("Trns");
constexpr DescriptorEnumID kEnumUserStop = fourCharCode("UsrS");

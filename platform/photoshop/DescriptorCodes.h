#pragma once
// The image editor's four-character terminology as this system uses it: the
// classes, keys, events and enumerations that the command core, the
// in-memory host and the nodes name, the text ids the in-memory host names,
// the plug-in's own events and keys, and the codes of a plug-in's property
// list. Each code is defined here once,
// under the role it plays; a code that plays two roles ('Clr ' is a key and a
// blend mode) has one name per role. Value types, forms and units are in
// PITypes.h, result codes in OSErr.h.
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
constexpr DescriptorClassID kClassGradient = fourCharCode("Grdn");
constexpr DescriptorClassID kClassLayer = fourCharCode("Lyr ");
constexpr DescriptorClassID kClassMenuItem = fourCharCode("Mn  ");
constexpr DescriptorClassID kClassOpacityStop = fourCharCode("TrnS");
constexpr DescriptorClassID kClassPattern = fourCharCode("Ptrn");
constexpr DescriptorClassID kClassPoint = fourCharCode("Pnt ");
constexpr DescriptorClassID kClassProperty = fourCharCode("Prpr");
constexpr DescriptorClassID kClassRectangle = fourCharCode("Rctn");
constexpr DescriptorClassID kClassRgbColor = fourCharCode("RGBC");
constexpr DescriptorClassID kClassTextLayer = fourCharCode("TxLr");
constexpr DescriptorClassID kClassTextStyleRange = fourCharCode("Txtt");
constexpr DescriptorClassID kClassTextStyle = fourCharCode("TxtS");

// Keys.
constexpr DescriptorKeyID kKeyActionCount = fourCharCode("NmbC");
constexpr DescriptorKeyID kKeyAdjustment = fourCharCode("Adjs");
constexpr DescriptorKeyID kKeyAlign = fourCharCode("Algn");
constexpr DescriptorKeyID kKeyAngle = fourCharCode("Angl");
constexpr DescriptorKeyID kKeyAxis = fourCharCode("Axis");
constexpr DescriptorKeyID kKeyBackground = fourCharCode("Bckg");
constexpr DescriptorKeyID kKeyBlue = fourCharCode("Bl  ");
constexpr DescriptorKeyID kKeyBottom = fourCharCode("Btom");
constexpr DescriptorKeyID kKeyColor = fourCharCode("Clr ");
constexpr DescriptorKeyID kKeyColorLabel = fourCharCode("Clr ");
constexpr DescriptorKeyID kKeyColors = fourCharCode("Clrs");
constexpr DescriptorKeyID kKeyConstrainProportions = fourCharCode("CnsP");
constexpr DescriptorKeyID kKeyDeleteCropped = fourCharCode("Dlt ");
constexpr DescriptorKeyID kKeyDepth = fourCharCode("Dpth");
constexpr DescriptorKeyID kKeyDirty = fourCharCode("IsDr");
constexpr DescriptorKeyID kKeyDither = fourCharCode("Dthr");
constexpr DescriptorKeyID kKeyDocumentId = fourCharCode("DocI");
constexpr DescriptorKeyID kKeyFileReference = fourCharCode("FilR");
constexpr DescriptorKeyID kKeyFontStyleName = fourCharCode("FntS");
constexpr DescriptorKeyID kKeyFill = fourCharCode("Fl  ");
constexpr DescriptorKeyID kKeyGradient = fourCharCode("Grad");
constexpr DescriptorKeyID kKeyGradientForm = fourCharCode("GrdF");
constexpr DescriptorKeyID kKeyGreen = fourCharCode("Grn ");
constexpr DescriptorKeyID kKeyGroup = fourCharCode("Grup");
constexpr DescriptorKeyID kKeyHeight = fourCharCode("Hght");
constexpr DescriptorKeyID kKeyHorizontal = fourCharCode("Hrzn");
constexpr DescriptorKeyID kKeyIdentifier = fourCharCode("Idnt");
constexpr DescriptorKeyID kKeyInterpolation = fourCharCode("Intr");
constexpr DescriptorKeyID kKeyItemIndex = fourCharCode("ItmI");
constexpr DescriptorKeyID kKeyLayerCount = fourCharCode("NmbL");
constexpr DescriptorKeyID kKeyLayerId = fourCharCode("LyrI");
constexpr DescriptorKeyID kKeyLeft = fourCharCode("Left");
constexpr DescriptorKeyID kKeyLink = fourCharCode("Lnk ");
constexpr DescriptorKeyID kKeyLinked = fourCharCode("Lnkd");
constexpr DescriptorKeyID kKeyLocation = fourCharCode("Lctn");
constexpr DescriptorKeyID kKeyMakeVisible = fourCharCode("MkVs");
constexpr DescriptorKeyID kKeyMerged = fourCharCode("Mrgd");
constexpr DescriptorKeyID kKeyMidpoint = fourCharCode("Mdpn");
constexpr DescriptorKeyID kKeyMode = fourCharCode("Md  ");
constexpr DescriptorKeyID kKeyName = fourCharCode("Nm  ");
constexpr DescriptorKeyID kKeyNew = fourCharCode("Nw  ");
constexpr DescriptorKeyID kKeyNoise = fourCharCode("Nose");
constexpr DescriptorKeyID kKeyNull = fourCharCode("null");
constexpr DescriptorKeyID kKeyOffset = fourCharCode("Ofst");
constexpr DescriptorKeyID kKeyOpacity = fourCharCode("Opct");
constexpr DescriptorKeyID kKeyPattern = fourCharCode("Ptrn");
constexpr DescriptorKeyID kKeyRed = fourCharCode("Rd  ");
constexpr DescriptorKeyID kKeyRelative = fourCharCode("Rltv");
constexpr DescriptorKeyID kKeyResolution = fourCharCode("Rslt");
constexpr DescriptorKeyID kKeyReverse = fourCharCode("Rvrs");
constexpr DescriptorKeyID kKeyRight = fourCharCode("Rght");
constexpr DescriptorKeyID kKeySaving = fourCharCode("Svng");
constexpr DescriptorKeyID kKeyScale = fourCharCode("Scl ");
constexpr DescriptorKeyID kKeySelection = fourCharCode("fsel");
constexpr DescriptorKeyID kKeySmoothness = fourCharCode("Intr");
constexpr DescriptorKeyID kKeyStopType = fourCharCode("Type");
constexpr DescriptorKeyID kKeyTo = fourCharCode("T   ");
constexpr DescriptorKeyID kKeyTop = fourCharCode("Top ");
constexpr DescriptorKeyID kKeyTransparency = fourCharCode("Trns");
constexpr DescriptorKeyID kKeyType = fourCharCode("Type");
constexpr DescriptorKeyID kKeyUsing = fourCharCode("Usng");
constexpr DescriptorKeyID kKeyVertical = fourCharCode("Vrtc");
// The text object of a text layer and its ranges and styles.
constexpr DescriptorKeyID kKeyText = fourCharCode("Txt ");
constexpr DescriptorKeyID kKeyTextStyleRange = fourCharCode("Txtt");
constexpr DescriptorKeyID kKeyTextStyle = fourCharCode("TxtS");
constexpr DescriptorKeyID kKeyTextClickPoint = fourCharCode("TxtC");
constexpr DescriptorKeyID kKeyFrom = fourCharCode("From");
constexpr DescriptorKeyID kKeyFontName = fourCharCode("FntN");
constexpr DescriptorKeyID kKeySize = fourCharCode("Sz  ");
constexpr DescriptorKeyID kKeyTextType = fourCharCode("TEXT");
constexpr DescriptorKeyID kKeySpacing = fourCharCode("Spcn");
constexpr DescriptorKeyID kKeyOrientation = fourCharCode("Ornt");
constexpr DescriptorKeyID kKeyVisible = fourCharCode("Vsbl");
constexpr DescriptorKeyID kKeyWidth = fourCharCode("Wdth");
// A layer's adjustments (a list whose element 0 is the adjustment object)
// and its clipping flag (clipped into the layer below).
constexpr DescriptorKeyID kKeyAdjustments = fourCharCode("Adjs");
// A document's title and the application's number of open documents.
constexpr DescriptorKeyID kKeyTitle = fourCharCode("Ttl ");
constexpr DescriptorKeyID kKeyDocumentCount = fourCharCode("NmbD");

// Events.
constexpr DescriptorEventID kEventAlign = fourCharCode("Algn");
constexpr DescriptorEventID kEventCanvasSize = fourCharCode("CnvS");
constexpr DescriptorEventID kEventClose = fourCharCode("Cls ");
constexpr DescriptorEventID kEventCrop = fourCharCode("Crop");
constexpr DescriptorEventID kEventDelete = fourCharCode("Dlt ");
constexpr DescriptorEventID kEventDuplicate = fourCharCode("Dplc");
constexpr DescriptorEventID kEventFlip = fourCharCode("Flip");
constexpr DescriptorEventID kEventGet = fourCharCode("getd");
constexpr DescriptorEventID kEventHide = fourCharCode("Hd  ");
constexpr DescriptorEventID kEventImageSize = fourCharCode("ImgS");
constexpr DescriptorEventID kEventMake = fourCharCode("Mk  ");
constexpr DescriptorEventID kEventMove = fourCharCode("move");
constexpr DescriptorEventID kEventOpen = fourCharCode("Opn ");
constexpr DescriptorEventID kEventReverse = fourCharCode("Rvrs");
constexpr DescriptorEventID kEventRotate = fourCharCode("Rtte");
constexpr DescriptorEventID kEventSelect = fourCharCode("slct");
constexpr DescriptorEventID kEventSet = fourCharCode("setd");
constexpr DescriptorEventID kEventShow = fourCharCode("Shw ");

// Enumeration types.
constexpr DescriptorEnumTypeID kEnumTypeAlignment = fourCharCode("ADSt");
constexpr DescriptorEnumTypeID kEnumTypeParagraphAlignment = fourCharCode("Alg ");
constexpr DescriptorEnumTypeID kEnumTypeBlendMode = fourCharCode("BlnM");
constexpr DescriptorEnumTypeID kEnumTypeColorLabel = fourCharCode("Clr ");
constexpr DescriptorEnumTypeID kEnumTypeGradientForm = fourCharCode("GrdF");
constexpr DescriptorEnumTypeID kEnumTypeGradientType = fourCharCode("GrdT");
constexpr DescriptorEnumTypeID kEnumTypeHorizontalLocation = fourCharCode("HrzL");
constexpr DescriptorEnumTypeID kEnumTypeInterpolation = fourCharCode("Intp");
constexpr DescriptorEnumTypeID kEnumTypeMenuItem = fourCharCode("MnIt");
constexpr DescriptorEnumTypeID kEnumTypeOrdinal = fourCharCode("Ordn");
constexpr DescriptorEnumTypeID kEnumTypeOrientation = fourCharCode("Ornt");
constexpr DescriptorEnumTypeID kEnumTypeStopType = fourCharCode("Clry");
constexpr DescriptorEnumTypeID kEnumTypeVerticalLocation = fourCharCode("VrtL");
constexpr DescriptorEnumTypeID kEnumTypeYesNo = fourCharCode("YsN ");

// Enumeration values. The blend modes and colour labels as a whole are the
// tables of photoshop/core/BlendModes.cpp; these are the ones named alone.
constexpr DescriptorEnumID kEnumAlignBottom = fourCharCode("AdBt");
constexpr DescriptorEnumID kEnumAlignHorizontalCenters = fourCharCode("AdCH");
constexpr DescriptorEnumID kEnumAlignLeft = fourCharCode("AdLf");
constexpr DescriptorEnumID kEnumAlignRight = fourCharCode("AdRg");
constexpr DescriptorEnumID kEnumAlignTop = fourCharCode("AdTp");
constexpr DescriptorEnumID kEnumAlignVerticalCenters = fourCharCode("AdCV");
constexpr DescriptorEnumID kEnumAngleGradient = fourCharCode("Angl");
constexpr DescriptorEnumID kEnumBack = fourCharCode("Back");
constexpr DescriptorEnumID kEnumBackgroundColor = fourCharCode("BckC");
constexpr DescriptorEnumID kEnumBackgroundStop = fourCharCode("BckC");
constexpr DescriptorEnumID kEnumBicubic = fourCharCode("Bcbc");
constexpr DescriptorEnumID kEnumBilinear = fourCharCode("Blnr");
constexpr DescriptorEnumID kEnumBlack = fourCharCode("Blck");
constexpr DescriptorEnumID kEnumBlendNormal = fourCharCode("Nrml");
constexpr DescriptorEnumID kEnumBottom = fourCharCode("Bttm");
constexpr DescriptorEnumID kEnumCenter = fourCharCode("Cntr");
constexpr DescriptorEnumID kEnumColorLabelNone = fourCharCode("None");
constexpr DescriptorEnumID kEnumCustomStops = fourCharCode("CstS");
constexpr DescriptorEnumID kEnumDiamondGradient = fourCharCode("Dmnd");
constexpr DescriptorEnumID kEnumFirst = fourCharCode("Frst");
constexpr DescriptorEnumID kEnumForegroundColor = fourCharCode("FrgC");
constexpr DescriptorEnumID kEnumForegroundStop = fourCharCode("FrgC");
constexpr DescriptorEnumID kEnumFront = fourCharCode("Frnt");
constexpr DescriptorEnumID kEnumGray = fourCharCode("Gry ");
constexpr DescriptorEnumID kEnumHorizontal = fourCharCode("Hrzn");
constexpr DescriptorEnumID kEnumLeft = fourCharCode("Left");
constexpr DescriptorEnumID kEnumLinearGradient = fourCharCode("Lnr ");
constexpr DescriptorEnumID kEnumNearestNeighbor = fourCharCode("Nrst");
constexpr DescriptorEnumID kEnumNext = fourCharCode("Nxt ");
constexpr DescriptorEnumID kEnumNo = fourCharCode("N   ");
constexpr DescriptorEnumID kEnumOtherColor = fourCharCode("Clr ");
constexpr DescriptorEnumID kEnumPrevious = fourCharCode("Prvs");
constexpr DescriptorEnumID kEnumRadialGradient = fourCharCode("Rdl ");
constexpr DescriptorEnumID kEnumReflectedGradient = fourCharCode("Rflc");
constexpr DescriptorEnumID kEnumRight = fourCharCode("Rght");
constexpr DescriptorEnumID kEnumTarget = fourCharCode("Trgt");
constexpr DescriptorEnumID kEnumTop = fourCharCode("Top ");
constexpr DescriptorEnumID kEnumTransparent = fourCharCode("Trns");
constexpr DescriptorEnumID kEnumUserStop = fourCharCode("UsrS");
constexpr DescriptorEnumID kEnumVertical = fourCharCode("Vrtc");
constexpr DescriptorEnumID kEnumWhite = fourCharCode("Wht ");

// Text ids: the image editor's names that have no four-character code; they
// are converted to type ids where they are used (DescriptorKey). Every text id
// that the in-memory host names stands here once, with the enumeration types
// that go with it, so that the host and the builders that play or read it
// cannot spell it apart; a text id that only a builder puts may stay a literal
// at its put, where it reads as the image editor spells it. A name is kId and
// the text with its first letter raised ("layerLocking" is kIdLayerLocking),
// whatever role the id plays: key, class, enumeration type or value, or event.
inline constexpr char kIdAddToSelection[] = "addToSelection";
inline constexpr char kIdAddToSelectionContinuous[] = "addToSelectionContinuous";
inline constexpr char kIdAGMStrokeStyleInfo[] = "AGMStrokeStyleInfo";
inline constexpr char kIdApplyLocking[] = "applyLocking";
inline constexpr char kIdBottomLeft[] = "bottomLeft";
inline constexpr char kIdBottomRight[] = "bottomRight";
inline constexpr char kIdBoundingBox[] = "boundingBox";
inline constexpr char kIdBounds[] = "bounds";
inline constexpr char kIdColumnCount[] = "columnCount";
inline constexpr char kIdColumnGutter[] = "columnGutter";
inline constexpr char kIdRowCount[] = "rowCount";
inline constexpr char kIdRowGutter[] = "rowGutter";
inline constexpr char kIdParagraphStyle[] = "paragraphStyle";
inline constexpr char kIdParagraphStyleRange[] = "paragraphStyleRange";
inline constexpr char kIdTextShape[] = "textShape";
inline constexpr char kIdChangePathDetails[] = "changePathDetails";
inline constexpr char kIdClassFloatRect[] = "classFloatRect";
inline constexpr char kIdContentLayer[] = "contentLayer";
inline constexpr char kIdCustomShape[] = "customShape";
inline constexpr char kIdFillEnabled[] = "fillEnabled";
inline constexpr char kIdFillOpacity[] = "fillOpacity";
inline constexpr char kIdFontFamilyName[] = "fontFamilyName";
inline constexpr char kIdFontList[] = "fontList";
inline constexpr char kIdFontPostScriptName[] = "fontPostScriptName";
inline constexpr char kIdGradientLayer[] = "gradientLayer";
inline constexpr char kIdHasBackgroundLayer[] = "hasBackgroundLayer";
inline constexpr char kIdHidden[] = "hidden";
inline constexpr char kIdKeyOriginLineArrConc[] = "keyOriginLineArrConc";
inline constexpr char kIdKeyOriginLineArrLngth[] = "keyOriginLineArrLngth";
inline constexpr char kIdKeyOriginLineArrowEnd[] = "keyOriginLineArrowEnd";
inline constexpr char kIdKeyOriginLineArrowSt[] = "keyOriginLineArrowSt";
inline constexpr char kIdKeyOriginLineArrWdth[] = "keyOriginLineArrWdth";
inline constexpr char kIdKeyOriginLineEnd[] = "keyOriginLineEnd";
inline constexpr char kIdKeyOriginLineStart[] = "keyOriginLineStart";
inline constexpr char kIdKeyOriginLineWeight[] = "keyOriginLineWeight";
inline constexpr char kIdKeyOriginPolyCornerRadius[] = "keyOriginPolyCornerRadius";
inline constexpr char kIdKeyOriginPolySides[] = "keyOriginPolySides";
inline constexpr char kIdKeyOriginPolySmthIndnt[] = "keyOriginPolySmthIndnt";
inline constexpr char kIdKeyOriginPolyStarRatio[] = "keyOriginPolyStarRatio";
inline constexpr char kIdKeyOriginRRectRadii[] = "keyOriginRRectRadii";
inline constexpr char kIdKeyOriginShapeBBox[] = "keyOriginShapeBBox";
inline constexpr char kIdKeyOriginType[] = "keyOriginType";
inline constexpr char kIdLayerKind[] = "layerKind";
inline constexpr char kIdLayerLocking[] = "layerLocking";
inline constexpr char kIdLayerSection[] = "layerSection";
inline constexpr char kIdLayerSectionContent[] = "layerSectionContent";
inline constexpr char kIdLayerSectionEnd[] = "layerSectionEnd";
inline constexpr char kIdLayerSectionStart[] = "layerSectionStart";
inline constexpr char kIdLayerSectionType[] = "layerSectionType";
inline constexpr char kIdParentLayerID[] = "parentLayerID";
inline constexpr char kIdPassThrough[] = "passThrough";
inline constexpr char kIdPatternLayer[] = "patternLayer";
inline constexpr char kIdPhase[] = "phase";
inline constexpr char kIdPixelScaleFactor[] = "pixelScaleFactor";
inline constexpr char kIdPresetManager[] = "presetManager";
inline constexpr char kIdProtectAll[] = "protectAll";
inline constexpr char kIdProtectArtboardAutonest[] = "protectArtboardAutonest";
inline constexpr char kIdProtectComposite[] = "protectComposite";
inline constexpr char kIdProtectNone[] = "protectNone";
inline constexpr char kIdProtectPosition[] = "protectPosition";
inline constexpr char kIdProtectTransparency[] = "protectTransparency";
inline constexpr char kIdRadii[] = "radii";
inline constexpr char kIdRemoveFromSelection[] = "removeFromSelection";
inline constexpr char kIdSelectAllLayers[] = "selectAllLayers";
inline constexpr char kIdSelectionModifier[] = "selectionModifier";
inline constexpr char kIdSelectionModifierType[] = "selectionModifierType";
inline constexpr char kIdSelectNoLayers[] = "selectNoLayers";
inline constexpr char kIdShapeStyle[] = "shapeStyle";
inline constexpr char kIdSolidColorLayer[] = "solidColorLayer";
inline constexpr char kIdStrokeEnabled[] = "strokeEnabled";
inline constexpr char kIdStrokeStyle[] = "strokeStyle";
inline constexpr char kIdStrokeStyleContent[] = "strokeStyleContent";
inline constexpr char kIdTargetLayersIDs[] = "targetLayersIDs";
// A layer's artboard flag and its smart object (class and key alike).
inline constexpr char kIdArtboardEnabled[] = "artboardEnabled";
inline constexpr char kIdLinkChanged[] = "linkChanged";
inline constexpr char kIdLinkMissing[] = "linkMissing";
inline constexpr char kIdSmartObject[] = "smartObject";
inline constexpr char kIdTopLeft[] = "topLeft";
inline constexpr char kIdTopRight[] = "topRight";
inline constexpr char kIdUnitRect[] = "unitRect";

// The plug-in's own terminology: the event of each of its two automation
// plug-ins, and the keys of the runner's event, which a replayed step's
// descriptor holds ('File' the action file as an alias, 'prmS' the
// parameters as JSON text).
constexpr DescriptorClassID kEventClassLauncher = fourCharCode("BwLk");
constexpr DescriptorEventID kEventLauncher = fourCharCode("BwEv");
constexpr DescriptorClassID kEventClassRunner = fourCharCode("BWRn");
constexpr DescriptorEventID kEventRunner = fourCharCode("BWRe");
constexpr DescriptorKeyID kKeyActionFile = fourCharCode("File");
constexpr DescriptorKeyID kKeyActionParameters = fourCharCode("prmS");

// A plug-in's property list: the vendors, the property keys and the kind of
// plug-in.
constexpr std::uint32_t kPropertyVendorPhotoshop = fourCharCode("8BIM");
constexpr std::uint32_t kPropertyVendorAdobe = fourCharCode("ADBE");
constexpr std::uint32_t kPropertyKind = fourCharCode("kind");
constexpr std::uint32_t kPropertyName = fourCharCode("name");
constexpr std::uint32_t kPropertyCategory = fourCharCode("catg");
constexpr std::uint32_t kPropertyVersion = fourCharCode("vers");
constexpr std::uint32_t kPropertyComponent = fourCharCode("cmpt");
constexpr std::uint32_t kPropertyWindows64Code = fourCharCode("8664");
constexpr std::uint32_t kPropertyHasTerminology = fourCharCode("hstm");
constexpr std::uint32_t kPropertyPersistent = fourCharCode("prst");
constexpr std::uint32_t kPropertyAcpM = fourCharCode("AcpM");
constexpr std::uint32_t kPluginKindAutomation = fourCharCode("8LIZ");

/*
 * Gives compile-time names to the codes and texts that are exchanged with the image editor, so
 * that descriptors, references and events can be built and read without bare literals. A
 * four-character code is a number already while compiling and can stand in a case label; a text id
 * becomes a number at run time, for instance through StringIDToTypeID, and cannot. In both, the
 * spelling is the contract: case and padding blanks count. The same number recurs under several
 * names, so it has a meaning only together with its role and its place in a descriptor.
 */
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
// With the first character in the top byte, 'Actn' is 0x4163746E and 'ASet' is 0x41536574. A
// printable first character keeps a code above the range of the in-memory host's text ids, which
// starts at 0x00010000 and ends below 0x01000000, so one DescriptorTypeID can carry either kind
// without a clash.
constexpr DescriptorClassID kClassActionSet = fourCharCode("ASet");
constexpr DescriptorClassID kClassAdjustmentLayer = fourCharCode("AdjL");
constexpr DescriptorClassID kClassApplication = fourCharCode("capp");
constexpr DescriptorClassID kClassCmykColor = fourCharCode("CMYC");
// The blank is the fourth character and part of the code: 'Clr ' is 0x436C7220. The same number is
// kClassColorProperties, kKeyColor, kKeyColorLabel, kEnumTypeColorLabel and kEnumOtherColor, so a
// comparison with it says something only once the position in the descriptor is known.
constexpr DescriptorClassID kClassColor = fourCharCode("Clr ");
// 'BanW' is also the event kEventBlackAndWhite. The same sharing holds for brightness/contrast,
// the channel mixer, colour balance, curves, hue/saturation, invert, levels, posterize, selective
// colour and threshold. It is no general rule, though: the gradient map below has two codes.
constexpr DescriptorClassID kClassBlackAndWhite = fourCharCode("BanW");
constexpr DescriptorClassID kClassBrightnessContrast = fourCharCode("BrgC");
// 'ChMx' and 'ChnM' on the next line are two classes with nearly the same name. The second equals
// kEventChannelMixer, this one does not. Exchanging them compiles and yields a descriptor with the
// wrong object class.
constexpr DescriptorClassID kClassChannelMix = fourCharCode("ChMx");
constexpr DescriptorClassID kClassChannelMixer = fourCharCode("ChnM");
constexpr DescriptorClassID kClassColorBalance = fourCharCode("ClrB");
// The same number as kClassContour further down. A switch over classes can list one of the two
// names but not both, because equal case labels do not compile.
constexpr DescriptorClassID kClassContourPreset = fourCharCode("ShpC");
constexpr DescriptorClassID kClassCurves = fourCharCode("Crvs");
constexpr DescriptorClassID kClassExposure = fourCharCode("Exps");
// The class is 'GdMp' while the event kEventGradientMap is 'GrMp'. Code that uses one constant for
// both the adjustment's class and its event, which works for curves or levels, fails here.
constexpr DescriptorClassID kClassGradientMap = fourCharCode("GdMp");
// The object's class 'Grdn' differs from the key kKeyGradient, 'Grad', so a put of a gradient
// needs both constants. A pattern is simpler: kClassPattern and kKeyPattern are both 'Ptrn'.
constexpr DescriptorClassID kClassGradientPreset = fourCharCode("Grdn");
constexpr DescriptorClassID kClassOffset = fourCharCode("Ofst");
constexpr DescriptorClassID kClassPath = fourCharCode("Path");
constexpr DescriptorClassID kClassHueSaturation = fourCharCode("HStr");
// Mind the case of the second letter: 'HStr' for the adjustment has a capital S, 'Hst2' for its
// entry a small one.
constexpr DescriptorClassID kClassHueSaturationEntry = fourCharCode("Hst2");
constexpr DescriptorClassID kClassInvert = fourCharCode("Invr");
constexpr DescriptorClassID kClassLevels = fourCharCode("Lvls");
// Three codes share the stem: 'Lvls' is the adjustment (class, key and event), 'LvlA' the class of
// one channel's entry, and 'Lvl ' with a blank is kKeyLevel.
constexpr DescriptorClassID kClassLevelsChannel = fourCharCode("LvlA");
constexpr DescriptorClassID kClassEllipse = fourCharCode("Elps");
// A preset is 'PttR', the pattern object itself is kClassPattern, 'Ptrn'. The two are separate
// classes and cannot stand in for each other in a reference or a put.
constexpr DescriptorClassID kClassPatternPreset = fourCharCode("PttR");
constexpr DescriptorClassID kClassBackgroundLayer = fourCharCode("BckL");
// 'Chnl' serves as class, as key (kKeyChannel) and as enumeration type (kEnumTypeChannel).
// Addressing a layer mask uses two of these roles at once: PutEnumerated(reference, kClassChannel,
// kEnumTypeChannel, kEnumChannelMask).
constexpr DescriptorClassID kClassChannel = fourCharCode("Chnl");
constexpr DescriptorClassID kClassArrowhead = fourCharCode("cArw");
constexpr DescriptorClassID kClassColorStop = fourCharCode("Clrt");
constexpr DescriptorClassID kClassDocument = fourCharCode("Dcmn");
constexpr DescriptorClassID kClassLayer = fourCharCode("Lyr ");
constexpr DescriptorClassID kClassLine = fourCharCode("Ln  ");
constexpr DescriptorClassID kClassMenuItem = fourCharCode("Mn  ");
// 'TrnS' with a capital S is 0x54726E53; 'Trns' with a small one is 0x54726E73 and means
// kKeyTransparency. The capital form is also kKeyContour, so the case of one letter separates a
// contour from a transparency.
constexpr DescriptorClassID kClassOpacityStop = fourCharCode("TrnS");
constexpr DescriptorClassID kClassPattern = fourCharCode("Ptrn");
constexpr DescriptorClassID kClassPoint = fourCharCode("Pnt ");
constexpr DescriptorClassID kClassPosterize = fourCharCode("Pstr");
// The class that goes with a property element of a reference: PutProperty takes it together with
// the key wanted. Put that element first and the layer or document that holds the property after
// it, since the innermost element leads the chain.
constexpr DescriptorClassID kClassProperty = fourCharCode("Prpr");
constexpr DescriptorClassID kClassRectangle = fourCharCode("Rctn");
// Colour values and colour modes have separate classes that differ in the last letter: 'RGBC' and
// 'CMYC' describe a colour, kClassRgbMode 'RGBM' and kClassCmykMode 'CMYM' the mode of a document.
constexpr DescriptorClassID kClassRgbColor = fourCharCode("RGBC");
constexpr DescriptorClassID kClassSelectiveColor = fourCharCode("SlcC");
constexpr DescriptorClassID kClassThreshold = fourCharCode("Thrs");

// Layer effects: each code is both the effect's key in a layer's 'Lefx'
// descriptor and the class of the effect's object.
constexpr DescriptorClassID kEffectBevelEmboss = fourCharCode("ebbl");
// Because key and class coincide, PutObject receives the same constant twice. For a drop shadow
// the key argument and the type argument are both 'DrSh'. Effects that a layer holds several times
// use a list under a text id instead, such as kIdDropShadowMulti.
constexpr DescriptorClassID kEffectColorOverlay = fourCharCode("SoFi");
constexpr DescriptorClassID kEffectDropShadow = fourCharCode("DrSh");
// 'GrFl' is also kEnumFillGradient, a value of the stroke effect's fill type. In a layer's effects
// it names an effect; as the value of an enumeration it says that a stroke is painted with a
// gradient.
constexpr DescriptorClassID kEffectGradientOverlay = fourCharCode("GrFl");
constexpr DescriptorClassID kEffectInnerGlow = fourCharCode("IrGl");
constexpr DescriptorClassID kEffectInnerShadow = fourCharCode("IrSh");
constexpr DescriptorClassID kEffectOuterGlow = fourCharCode("OrGl");
constexpr DescriptorClassID kEffectSatin = fourCharCode("ChFX");
// The stroke effect belongs to the 'frame' family of ids: its list is kIdFrameFXMulti and its
// enumeration types are kEnumTypeFrameStyle and kEnumTypeFrameFill. The edit command that strokes
// a selection is another thing, kEventStroke, 'Strk'.
constexpr DescriptorClassID kEffectStroke = fourCharCode("FrFX");
// The classes of a layer style and of the objects inside its effects.
constexpr DescriptorClassID kClassBlendRange = fourCharCode("Blnd");
constexpr DescriptorClassID kClassContour = fourCharCode("ShpC");
// Four codes around the shared light are easy to mix up: 'gblA' here and as kKeyGlobalLight,
// 'gagl' for kKeyGlobalLightAngle, 'uglg' for kKeyUseGlobalLight, and 'lagl' for kKeyLightAngle,
// the angle of one effect.
constexpr DescriptorClassID kClassGlobalLight = fourCharCode("gblA");
constexpr DescriptorClassID kClassLayerEffects = fourCharCode("Lefx");
constexpr DescriptorClassID kClassPolygon = fourCharCode("Plgn");
constexpr DescriptorClassID kClassTransform = fourCharCode("Trnf");
constexpr DescriptorClassID kClassTriangle = fourCharCode("TAng");
constexpr DescriptorClassID kClassSingleColumn = fourCharCode("Sngc");
// One letter apart from the line above: 'Sngc' is the column, 'Sngr' the row.
constexpr DescriptorClassID kClassSingleRow = fourCharCode("Sngr");
// Edit commands.
constexpr DescriptorClassID kClassPixel = fourCharCode("Pxel");
constexpr DescriptorClassID kClassTextLayer = fourCharCode("TxLr");
// Saving: the format objects of 'save' and the indexed-colour conversion of GIF.
constexpr DescriptorClassID kClassSavePhotoshop = fourCharCode("Pht3");
// 'PNGF' is 0x504E4746, the format object; 'PNGf' is 0x504E4766, the filter's key and enumeration
// type. A change of case in the last letter turns the one into the other.
constexpr DescriptorClassID kClassSavePng = fourCharCode("PNGF");
constexpr DescriptorClassID kClassSaveBmp = fourCharCode("BMPF");
constexpr DescriptorClassID kClassSaveJpeg = fourCharCode("JPEG");
constexpr DescriptorClassID kClassSaveGif = fourCharCode("GFFr");
constexpr DescriptorClassID kClassSavePdf = fourCharCode("PhtP");
// GIF stores palette indices of at most 8 bits, so an image must be brought down to 256 colours or
// fewer before it is written. The palette, forced colour and dither keys further down belong to
// such a conversion.
constexpr DescriptorClassID kClassIndexedColor = fourCharCode("IndC");
// 'Txtt' and, on the next line, 'TxtS' are each both the class of an object and the key that holds
// it; the key constants are kKeyTextStyleRange and kKeyTextStyle.
constexpr DescriptorClassID kClassTextStyleRange = fourCharCode("Txtt");
constexpr DescriptorClassID kClassTextStyle = fourCharCode("TxtS");
// A gray colour value, 'Grsc'. The document mode is kClassGrayscaleMode, 'Grys', and the component
// inside a gray colour is kKeyGray, 'Gry '.
constexpr DescriptorClassID kClassGrayscale = fourCharCode("Grsc");

// Keys.
constexpr DescriptorKeyID kKeyActionCount = fourCharCode("NmbC");
// The same code as kKeyAdjustments: 'Adjs' holds a list, so a reader fetches it with GetList and
// takes item 0, not with GetObject.
constexpr DescriptorKeyID kKeyAdjustment = fourCharCode("Adjs");
// 'Algn' is this key, kKeyAlignWithLayer in an effect, and the event kEventAlign. The event and
// the keys cannot meet, because Play takes the event as an argument of its own, outside the
// descriptor.
constexpr DescriptorKeyID kKeyAlign = fourCharCode("Algn");
constexpr DescriptorKeyID kKeyAngle = fourCharCode("Angl");
// An enumerated value needs three codes that must match each other. For anti-aliasing they are the
// key 'AntA', the type kEnumTypeAntiAlias 'Annt', and a value such as kEnumAntiAliasCrisp 'AnCr'.
// Key and type differ here, though for other options they are equal.
constexpr DescriptorKeyID kKeyAntiAlias = fourCharCode("AntA");
constexpr DescriptorKeyID kKeyAt = fourCharCode("At  ");
constexpr DescriptorKeyID kKeyAxis = fourCharCode("Axis");
constexpr DescriptorKeyID kKeyBackground = fourCharCode("Bckg");
constexpr DescriptorKeyID kKeyBackgroundColor = fourCharCode("BckC");
constexpr DescriptorKeyID kKeyBlack = fourCharCode("Blck");
constexpr DescriptorKeyID kKeyBlue = fourCharCode("Bl  ");
constexpr DescriptorKeyID kKeyConcavity = fourCharCode("Cncv");
// The key of the bottom edge is 'Btom', the enumeration value kEnumBottom is 'Bttm'. Top, left and
// right have one code for both roles, so the bottom is the edge where using the key for the value
// goes wrong.
constexpr DescriptorKeyID kKeyBottom = fourCharCode("Btom");
// Shares 'Grup' with kKeyGroup. As the clipping flag it holds a boolean of the layer, so the two
// names keep apart what the number cannot.
constexpr DescriptorKeyID kKeyClipToBelow = fourCharCode("Grup");
constexpr DescriptorKeyID kKeyAdjustments = fourCharCode("Adjs");
constexpr DescriptorKeyID kKeyAmount = fourCharCode("Amnt");
constexpr DescriptorKeyID kKeyAutoContrast = fourCharCode("AuCo");
// 'Auto' is used again as kKeyAutomatic for the history. One descriptor cannot hold both meanings,
// since a second put under the same key addresses the same entry.
constexpr DescriptorKeyID kKeyAutoTone = fourCharCode("Auto");
constexpr DescriptorKeyID kKeyBlackClip = fourCharCode("BlcC");
constexpr DescriptorKeyID kKeyBrightness = fourCharCode("Brgh");
constexpr DescriptorKeyID kKeyChannel = fourCharCode("Chnl");
constexpr DescriptorKeyID kKeyBy = fourCharCode("By  ");
constexpr DescriptorKeyID kKeyColor = fourCharCode("Clr ");
constexpr DescriptorKeyID kKeyColorCorrection = fourCharCode("ClrC");
// The 'Clr' family differs in the last letter alone, and a slip gives another valid code: 'ClrC'
// correction, 'ClrR' intensity (and the event kEventColorRange), 'Clrz' colorize, 'Clrs' colors,
// 'ClrI' indicates, 'ClrB' colour balance, 'ClrP' palette type, 'Clrt' colour stop, 'Clry' stop
// type.
constexpr DescriptorKeyID kKeyColorIntensity = fourCharCode("ClrR");
constexpr DescriptorKeyID kKeyColorLabel = fourCharCode("Clr ");
constexpr DescriptorKeyID kKeyColorize = fourCharCode("Clrz");
constexpr DescriptorKeyID kKeyColors = fourCharCode("Clrs");
constexpr DescriptorKeyID kKeyConstant = fourCharCode("Cnst");
constexpr DescriptorKeyID kKeyConstrainProportions = fourCharCode("CnsP");
// 'Cntr' is also kKeyCenter and the value kEnumCenter. Contrast and centre can therefore be told
// apart by the descriptor they are in, not by the number. kEventContract is close by as 'Cntc'.
constexpr DescriptorKeyID kKeyContrast = fourCharCode("Cntr");
constexpr DescriptorKeyID kKeyCyan = fourCharCode("Cyn ");
// The key's number is that of kEventDelete. Inside the crop event's descriptor 'Dlt ' is a flag
// about the cropped pixels; passed to Play as the event it deletes the target.
constexpr DescriptorKeyID kKeyDeleteCropped = fourCharCode("Dlt ");
constexpr DescriptorKeyID kKeyDensity = fourCharCode("Dnst");
constexpr DescriptorKeyID kKeyDepth = fourCharCode("Dpth");
constexpr DescriptorKeyID kKeyDirty = fourCharCode("IsDr");
constexpr DescriptorKeyID kKeyDither = fourCharCode("Dthr");
constexpr DescriptorKeyID kKeyDocumentId = fourCharCode("DocI");
constexpr DescriptorKeyID kKeyExposure = fourCharCode("Exps");
constexpr DescriptorKeyID kKeyFade = fourCharCode("Fade");
constexpr DescriptorKeyID kKeyEnd = fourCharCode("End ");
constexpr DescriptorKeyID kKeyEndArrowhead = fourCharCode("EndA");
// Not the same id as the text id kIdEnabled, "enabled". A value put under one of them is not found
// under the other, so a reader must use the one that the writer used.
constexpr DescriptorKeyID kKeyEnabled = fourCharCode("enab");
constexpr DescriptorKeyID kKeyFeather = fourCharCode("Fthr");
constexpr DescriptorKeyID kKeyFileReference = fourCharCode("FilR");
constexpr DescriptorKeyID kKeyFillNeutral = fourCharCode("FlNt");
constexpr DescriptorKeyID kKeyFontStyleName = fourCharCode("FntS");
// Two letters and two blanks. 'Fl  ' is this key, the event kEventFill and the enumeration type
// kEnumTypeFill. What a fill uses has codes of its own: 'FlCn' for contents, 'FlCl' for
// kKeyFillColor.
constexpr DescriptorKeyID kKeyFill = fourCharCode("Fl  ");
constexpr DescriptorKeyID kKeyFillContents = fourCharCode("FlCn");
constexpr DescriptorKeyID kKeyGradient = fourCharCode("Grad");
constexpr DescriptorKeyID kKeyForegroundColor = fourCharCode("FrgC");
// The key is 'FTcs'; its enumeration type is 'QCSt', which has the two names
// kEnumTypeQuadCenterState and kEnumTypeTransformCenter. Either name gives the same number.
constexpr DescriptorKeyID kKeyFreeTransformCenterState = fourCharCode("FTcs");
constexpr DescriptorKeyID kKeyFrom = fourCharCode("From");
constexpr DescriptorKeyID kKeyFuzziness = fourCharCode("Fzns");
constexpr DescriptorKeyID kKeyGamma = fourCharCode("Gmm ");
constexpr DescriptorKeyID kKeyGradientForm = fourCharCode("GrdF");
constexpr DescriptorKeyID kKeyGray = fourCharCode("Gry ");
constexpr DescriptorKeyID kKeyGreen = fourCharCode("Grn ");
constexpr DescriptorKeyID kKeyGroup = fourCharCode("Grup");
constexpr DescriptorKeyID kKeyHeight = fourCharCode("Hght");
constexpr DescriptorKeyID kKeyHighlights = fourCharCode("HghL");
// The same code as kKeyHighlightMode of the bevel effect, and 'sdwM' is likewise both
// kKeyShadowsMode and kKeyShadowMode. The tonal ranges themselves start with other letters: 'HghL'
// and 'ShdL'.
constexpr DescriptorKeyID kKeyHighlightsMode = fourCharCode("hglM");
constexpr DescriptorKeyID kKeyHorizontal = fourCharCode("Hrzn");
constexpr DescriptorKeyID kKeyHue = fourCharCode("H   ");
constexpr DescriptorKeyID kKeyIdentifier = fourCharCode("Idnt");
constexpr DescriptorKeyID kKeyInput = fourCharCode("Inpt");
// The most reused key code here. 'Intr' is interpolation, kKeySmoothness of a gradient and
// kKeyInterlaced of a saved file, besides kEventIntersect and kEnumShapeIntersect. The enumeration
// type that goes with interpolation is spelled differently, 'Intp'.
constexpr DescriptorKeyID kKeyInterpolation = fourCharCode("Intr");
constexpr DescriptorKeyID kKeyItemIndex = fourCharCode("ItmI");
// The counting keys share 'Nmb' and the last letter tells what is counted: 'NmbL' layers, 'NmbD'
// documents, 'NmbC' actions. Channels are 'NmbO', so the C must not be read as channels.
constexpr DescriptorKeyID kKeyLayerCount = fourCharCode("NmbL");
// Layer names may repeat within a document, so an id is the unambiguous way to remember a layer. A
// reference takes it through PutIdentifier as an unsigned 32-bit number.
constexpr DescriptorKeyID kKeyLayerId = fourCharCode("LyrI");
constexpr DescriptorKeyID kKeyLayerName = fourCharCode("LyrN");
constexpr DescriptorKeyID kKeyLeft = fourCharCode("Left");
constexpr DescriptorKeyID kKeyLevel = fourCharCode("Lvl ");
constexpr DescriptorKeyID kKeyLevels = fourCharCode("Lvls");
constexpr DescriptorKeyID kKeyLightness = fourCharCode("Lght");
constexpr DescriptorKeyID kKeyLength = fourCharCode("Lngt");
constexpr DescriptorKeyID kKeyLink = fourCharCode("Lnk ");
constexpr DescriptorKeyID kKeyLinked = fourCharCode("Lnkd");
constexpr DescriptorKeyID kKeyLocation = fourCharCode("Lctn");
constexpr DescriptorKeyID kKeyMagenta = fourCharCode("Mgnt");
constexpr DescriptorKeyID kKeyMakeVisible = fourCharCode("MkVs");
constexpr DescriptorKeyID kKeyMaximum = fourCharCode("Mxm ");
constexpr DescriptorKeyID kKeyMerged = fourCharCode("Mrgd");
constexpr DescriptorKeyID kKeyMidpoint = fourCharCode("Mdpn");
constexpr DescriptorKeyID kKeyMidtones = fourCharCode("MdtL");
constexpr DescriptorKeyID kKeyMinimum = fourCharCode("Mnm ");
constexpr DescriptorKeyID kKeyMode = fourCharCode("Md  ");
constexpr DescriptorKeyID kKeyMonochrome = fourCharCode("Mnch");
constexpr DescriptorKeyID kKeyName = fourCharCode("Nm  ");
constexpr DescriptorKeyID kKeyNew = fourCharCode("Nw  ");
constexpr DescriptorKeyID kKeyNoise = fourCharCode("Nose");
// The target of an event: the reference to the object that is acted on goes under 'null'. The key
// does not stand for a missing value, and an event played without it may act on something else or
// fail.
constexpr DescriptorKeyID kKeyNull = fourCharCode("null");
constexpr DescriptorKeyID kKeyOffset = fourCharCode("Ofst");
constexpr DescriptorKeyID kKeyOn = fourCharCode("On  ");
constexpr DescriptorKeyID kKeyOpacity = fourCharCode("Opct");
constexpr DescriptorKeyID kKeyPattern = fourCharCode("Ptrn");
constexpr DescriptorKeyID kKeyPosition = fourCharCode("Pstn");
constexpr DescriptorKeyID kKeyOutput = fourCharCode("Otpt");
constexpr DescriptorKeyID kKeyPreserveLuminosity = fourCharCode("PrsL");
constexpr DescriptorKeyID kKeyRadius = fourCharCode("Rds ");
constexpr DescriptorKeyID kKeyRed = fourCharCode("Rd  ");
constexpr DescriptorKeyID kKeyRelative = fourCharCode("Rltv");
constexpr DescriptorKeyID kKeyResolution = fourCharCode("Rslt");
constexpr DescriptorKeyID kKeyReverse = fourCharCode("Rvrs");
constexpr DescriptorKeyID kKeyRight = fourCharCode("Rght");
// 'Strt' is both the saturation of a colour and kKeyStart. In a hue, saturation and brightness
// colour it is a number; beside kKeyEnd, as for a line, it is the beginning. A generic dump of
// keys cannot name it without the object's class.
constexpr DescriptorKeyID kKeySaturation = fourCharCode("Strt");
constexpr DescriptorKeyID kKeySaving = fourCharCode("Svng");
constexpr DescriptorKeyID kKeyScale = fourCharCode("Scl ");
constexpr DescriptorKeyID kKeySelection = fourCharCode("fsel");
constexpr DescriptorKeyID kKeySize = fourCharCode("Sz  ");
constexpr DescriptorKeyID kKeySkew = fourCharCode("Skew");
constexpr DescriptorKeyID kKeySelectedArea = fourCharCode("SlcA");
constexpr DescriptorKeyID kKeyShadows = fourCharCode("ShdL");
constexpr DescriptorKeyID kKeyShadowsMode = fourCharCode("sdwM");
// Equal to kKeyInterpolation; see there for the other names of 'Intr'. In a gradient it is read as
// a number, not as an enumeration.
constexpr DescriptorKeyID kKeySmoothness = fourCharCode("Intr");
constexpr DescriptorKeyID kKeySource = fourCharCode("Srce");
constexpr DescriptorKeyID kKeyShape = fourCharCode("Shp ");
constexpr DescriptorKeyID kKeyStart = fourCharCode("Strt");
constexpr DescriptorKeyID kKeyStartArrowhead = fourCharCode("StrA");
// 'Type' is the general kKeyType too. For a colour stop its value is of enumeration type
// kEnumTypeStopType, 'Clry', and says whether the stop has its own colour (kEnumUserStop) or
// follows the foreground or background colour.
constexpr DescriptorKeyID kKeyStopType = fourCharCode("Type");
// One letter and three blanks. A 'setd' event carries two parts: the reference to what is set
// under kKeyNull, and the new value under this key.
constexpr DescriptorKeyID kKeyTo = fourCharCode("T   ");
constexpr DescriptorKeyID kKeyTolerance = fourCharCode("Tlrn");
constexpr DescriptorKeyID kKeyTop = fourCharCode("Top ");
constexpr DescriptorKeyID kKeyTransform = fourCharCode("Trnf");
constexpr DescriptorKeyID kKeyTransparency = fourCharCode("Trns");
constexpr DescriptorKeyID kKeyType = fourCharCode("Type");
constexpr DescriptorKeyID kKeyUsing = fourCharCode("Usng");
// The version key inside descriptors. The version in a plug-in's property list is
// kPropertyVersion, 'vers', and the two codes are not interchangeable.
constexpr DescriptorKeyID kKeyVersion = fourCharCode("Vrsn");
constexpr DescriptorKeyID kKeyVertical = fourCharCode("Vrtc");
// The text object of a text layer and its ranges and styles.
constexpr DescriptorKeyID kKeyTextStyleRange = fourCharCode("Txtt");
constexpr DescriptorKeyID kKeyTextStyle = fourCharCode("TxtS");
constexpr DescriptorKeyID kKeyTextClickPoint = fourCharCode("TxtC");
constexpr DescriptorKeyID kKeyFontName = fourCharCode("FntN");
// 'TEXT' is also the type code under which PutString stores its text. Here it is a key of the text
// object, so GetType on a string value and a lookup of this key meet the same number in different
// roles.
constexpr DescriptorKeyID kKeyTextType = fourCharCode("TEXT");
constexpr DescriptorKeyID kKeySpacing = fourCharCode("Spcn");
constexpr DescriptorKeyID kKeyLeading = fourCharCode("Ldng");
constexpr DescriptorKeyID kKeyHorizontalScale = fourCharCode("HrzS");
constexpr DescriptorKeyID kKeyVerticalScale = fourCharCode("VrtS");
constexpr DescriptorKeyID kKeyBaselineShift = fourCharCode("Bsln");
constexpr DescriptorKeyID kKeyVisible = fourCharCode("Vsbl");
constexpr DescriptorKeyID kKeyWhiteClip = fourCharCode("WhtC");
constexpr DescriptorKeyID kKeyWidth = fourCharCode("Wdth");
// A layer's adjustments (a list whose element 0 is the adjustment object)
// and its clipping flag (clipped into the layer below).
// A document's title and the application's number of open documents.
constexpr DescriptorKeyID kKeyTitle = fourCharCode("Ttl ");
constexpr DescriptorKeyID kKeyDocumentCount = fourCharCode("NmbD");
// The colour component is 'Ylw ' with one l and a blank. The yellow channel (kEnumChannelYellow)
// and the yellows of Black & White (kKeyYellows) are 'Yllw'. Cyan, magenta and black have one code
// for component and channel; yellow does not.
constexpr DescriptorKeyID kKeyYellow = fourCharCode("Ylw ");

// Keys of a layer style, and of the effects inside it.
constexpr DescriptorKeyID kKeyAlignWithLayer = fourCharCode("Algn");
// The key of a bevel setting and its enumeration type are mostly different codes: direction is
// 'bvlD' with type 'BESs', style 'bvlS' with type 'BESl'. For the technique both are 'bvlT'.
constexpr DescriptorKeyID kKeyBevelDirection = fourCharCode("bvlD");
constexpr DescriptorKeyID kKeyBevelStyle = fourCharCode("bvlS");
constexpr DescriptorKeyID kKeyBevelTechnique = fourCharCode("bvlT");
constexpr DescriptorKeyID kKeyBlendRange = fourCharCode("Blnd");
constexpr DescriptorKeyID kKeyBlur = fourCharCode("blur");
constexpr DescriptorKeyID kKeyChoke = fourCharCode("Ckmt");
constexpr DescriptorKeyID kKeyContour = fourCharCode("TrnS");
constexpr DescriptorKeyID kKeyDistance = fourCharCode("Dstn");
constexpr DescriptorKeyID kKeyGlobalLight = fourCharCode("gblA");
// The angle that effects share, 'gagl'. An effect's own angle is 'lagl', a difference of the first
// letter, and kKeyUseGlobalLight says which of the two applies to the effect.
constexpr DescriptorKeyID kKeyGlobalLightAngle = fourCharCode("gagl");
constexpr DescriptorKeyID kKeyGlowSource = fourCharCode("glwS");
constexpr DescriptorKeyID kKeyGlowTechnique = fourCharCode("GlwT");
constexpr DescriptorKeyID kKeyHighlightColor = fourCharCode("hglC");
constexpr DescriptorKeyID kKeyHighlightMode = fourCharCode("hglM");
constexpr DescriptorKeyID kKeyHighlightOpacity = fourCharCode("hglO");
// 'Inpr' is the range over which a contour is applied; 'Inpt', kKeyInput, is the input side of a
// curve or level. One letter separates them.
constexpr DescriptorKeyID kKeyInputRange = fourCharCode("Inpr");
// 'Invr' is a flag in an effect, an adjustment class and the event kEventInvert. The flag for a
// texture has its own code, 'InvT'.
constexpr DescriptorKeyID kKeyInvert = fourCharCode("Invr");
constexpr DescriptorKeyID kKeyInvertTexture = fourCharCode("InvT");
constexpr DescriptorKeyID kKeyLayerEffects = fourCharCode("Lefx");
// A flag for showing the layer's effects as a whole. It is separate from 'Lefx', which holds the
// effects themselves, so effects can be hidden and yet keep their settings.
constexpr DescriptorKeyID kKeyLayerEffectsVisible = fourCharCode("lfxv");
constexpr DescriptorKeyID kKeyLightAltitude = fourCharCode("Lald");
constexpr DescriptorKeyID kKeyLightAngle = fourCharCode("lagl");
constexpr DescriptorKeyID kKeyMappingShape = fourCharCode("MpgS");
constexpr DescriptorKeyID kKeyPaintType = fourCharCode("PntT");
constexpr DescriptorKeyID kKeyShadingNoise = fourCharCode("ShdN");
constexpr DescriptorKeyID kKeyShadowColor = fourCharCode("sdwC");
constexpr DescriptorKeyID kKeyShadowMode = fourCharCode("sdwM");
constexpr DescriptorKeyID kKeyShadowOpacity = fourCharCode("sdwO");
constexpr DescriptorKeyID kKeySoften = fourCharCode("Sftn");
constexpr DescriptorKeyID kKeyStrength = fourCharCode("srgR");
constexpr DescriptorKeyID kKeyStyle = fourCharCode("Styl");
constexpr DescriptorKeyID kKeyUseGlobalLight = fourCharCode("uglg");
// Channels and layer masks.
constexpr DescriptorKeyID kKeyApply = fourCharCode("Aply");
constexpr DescriptorKeyID kKeyChannelCount = fourCharCode("NmbO");
constexpr DescriptorKeyID kKeyChannelName = fourCharCode("ChnN");
constexpr DescriptorKeyID kKeyColorIndicates = fourCharCode("ClrI");
constexpr DescriptorKeyID kKeyExtend = fourCharCode("Extd");
constexpr DescriptorKeyID kKeyUserMaskEnabled = fourCharCode("UsrM");
// 'Usrs' with a small last s is the link flag of a layer mask; 'UsrS' with a capital is
// kEnumUserStop of a gradient. 'UsrM' on the line above is at once the mask's enabled flag and the
// enumeration type kEnumTypeUserMask.
constexpr DescriptorKeyID kKeyUserMaskLinked = fourCharCode("Usrs");
constexpr DescriptorKeyID kKeyWith = fourCharCode("With");
// Scripts.
constexpr DescriptorKeyID kKeyJavaScriptFile = fourCharCode("jsCt");
constexpr DescriptorKeyID kKeyJavaScriptText = fourCharCode("jsTx");
// The same number as kKeyActionFile, 'File'. Which file is meant follows from the event whose
// descriptor holds the key, so a recorded step must be matched by event before this key is read.
constexpr DescriptorKeyID kKeyScriptFile = fourCharCode("File");
// Edit commands.
constexpr DescriptorKeyID kKeyAs = fourCharCode("As  ");
constexpr DescriptorKeyID kKeyForward = fourCharCode("Fwd ");
constexpr DescriptorKeyID kKeyPreserveTransparency = fourCharCode("PrsT");
// Three spellings stand for text and none replaces another: 'Txt ' here, 'TEXT' as kKeyTextType,
// and the text id kIdText, "text".
constexpr DescriptorKeyID kKeyText = fourCharCode("Txt ");
// Saving: 'In  ' the file, 'Cpy ' as a copy, 'LwCs' a lower-case extension,
// and the keys of the format objects.
constexpr DescriptorKeyID kKeyIn = fourCharCode("In  ");
// A boolean of the save event. It is not the copy command: kEventCopy is 'copy' in small letters
// and with no blank.
constexpr DescriptorKeyID kKeyAsCopy = fourCharCode("Cpy ");
constexpr DescriptorKeyID kKeyLowerCase = fourCharCode("LwCs");
constexpr DescriptorKeyID kKeyPngMethod = fourCharCode("Mthd");
// PNG interlacing uses one code for key and enumeration type, so a put reads 'PGIT', 'PGIT',
// 'PGIA' for an interlaced file and ends in 'PGIN' for one that is not. The value codes differ in
// the last letter.
constexpr DescriptorKeyID kKeyPngInterlace = fourCharCode("PGIT");
constexpr DescriptorKeyID kKeyPngFilter = fourCharCode("PNGf");
constexpr DescriptorKeyID kKeyCompression = fourCharCode("Cmpr");
constexpr DescriptorKeyID kKeyPlatform = fourCharCode("Pltf");
constexpr DescriptorKeyID kKeyBitDepth = fourCharCode("BtDp");
constexpr DescriptorKeyID kKeyFlipRows = fourCharCode("FlpV");
constexpr DescriptorKeyID kKeyJpegQuality = fourCharCode("EQlt");
constexpr DescriptorKeyID kKeyOptimized = fourCharCode("Optm");
constexpr DescriptorKeyID kKeyScans = fourCharCode("Scns");
constexpr DescriptorKeyID kKeyMatte = fourCharCode("MttC");
// A boolean with the code 'Intr'. PNG does not use it here: its interlacing is the enumeration
// under kKeyPngInterlace.
constexpr DescriptorKeyID kKeyInterlaced = fourCharCode("Intr");
// Key and type differ: the palette is put under 'Plt ' with enumeration type kEnumTypePalette,
// 'ClrP'. For the forced colours just below both are 'FrcC', so neither case predicts the other.
constexpr DescriptorKeyID kKeyPalette = fourCharCode("Plt ");
constexpr DescriptorKeyID kKeyForcedColors = fourCharCode("FrcC");
constexpr DescriptorKeyID kKeyDitherAmount = fourCharCode("DthA");
// 'Dthp' ends in a small p and sits beside 'Dthr' for the kind of dither and 'DthA' for its
// amount. The kind is an enumeration of type kEnumTypeDither, which has the key's own code.
constexpr DescriptorKeyID kKeyPreserveExactColors = fourCharCode("Dthp");
constexpr DescriptorKeyID kKeyLayers = fourCharCode("Lyrs");

// Events.
constexpr DescriptorEventID kEventAddTo = fourCharCode("AddT");
// Events share numbers with keys and classes freely, because Play and AsyncPlay take the event as
// a separate argument. 'Algn' as the event says what to do; 'Algn' inside the descriptor is a
// setting.
constexpr DescriptorEventID kEventAlign = fourCharCode("Algn");
constexpr DescriptorEventID kEventBlackAndWhite = fourCharCode("BanW");
constexpr DescriptorEventID kEventBrightnessContrast = fourCharCode("BrgC");
constexpr DescriptorEventID kEventBorder = fourCharCode("Brdr");
constexpr DescriptorEventID kEventCanvasSize = fourCharCode("CnvS");
constexpr DescriptorEventID kEventChannelMixer = fourCharCode("ChnM");
constexpr DescriptorEventID kEventClose = fourCharCode("Cls ");
constexpr DescriptorEventID kEventCopyToLayer = fourCharCode("CpTL");
constexpr DescriptorEventID kEventColorRange = fourCharCode("ClrR");
constexpr DescriptorEventID kEventContract = fourCharCode("Cntc");
constexpr DescriptorEventID kEventCrop = fourCharCode("Crop");
constexpr DescriptorEventID kEventCutToLayer = fourCharCode("CtTL");
constexpr DescriptorEventID kEventDelete = fourCharCode("Dlt ");
constexpr DescriptorEventID kEventDistribute = fourCharCode("Dstr");
constexpr DescriptorEventID kEventDuplicate = fourCharCode("Dplc");
constexpr DescriptorEventID kEventFill = fourCharCode("Fl  ");
constexpr DescriptorEventID kEventFlip = fourCharCode("Flip");
constexpr DescriptorEventID kEventGet = fourCharCode("getd");
constexpr DescriptorEventID kEventGroupLayers = fourCharCode("GrpL");
constexpr DescriptorEventID kEventColorBalance = fourCharCode("ClrB");
constexpr DescriptorEventID kEventCurves = fourCharCode("Crvs");
constexpr DescriptorEventID kEventDesaturate = fourCharCode("Dstt");
constexpr DescriptorEventID kEventEqualize = fourCharCode("Eqlz");
// 'GrMp', unlike the class kClassGradientMap, 'GdMp'. The event applies the change to pixels, the
// class describes an adjustment object, and here they need two constants.
constexpr DescriptorEventID kEventGradientMap = fourCharCode("GrMp");
constexpr DescriptorEventID kEventExpand = fourCharCode("Expn");
constexpr DescriptorEventID kEventFeather = fourCharCode("Fthr");
constexpr DescriptorEventID kEventGrow = fourCharCode("Grow");
constexpr DescriptorEventID kEventHide = fourCharCode("Hd  ");
constexpr DescriptorEventID kEventHueSaturation = fourCharCode("HStr");
constexpr DescriptorEventID kEventImageSize = fourCharCode("ImgS");
constexpr DescriptorEventID kEventInvert = fourCharCode("Invr");
constexpr DescriptorEventID kEventLevels = fourCharCode("Lvls");
// Two sets of events combine selections: 'AddT', 'SbtF' and 'IntW' act together with an existing
// selection given as target, while kEventAdd, kEventSubtract and kEventIntersect are 'Add ',
// 'Sbtr' and 'Intr'. The second set also doubles as the shape operations kEnumShapeUnite,
// kEnumShapeSubtract and kEnumShapeIntersect.
constexpr DescriptorEventID kEventIntersectWith = fourCharCode("IntW");
// Inverse exchanges selected and unselected areas; kEventInvert, 'Invr', inverts the colours. The
// names are close and the codes differ in the last letter, but the first changes the selection and
// the second the pixels.
constexpr DescriptorEventID kEventInverse = fourCharCode("Invs");
constexpr DescriptorEventID kEventMake = fourCharCode("Mk  ");
// 'Mrg2' is also kEventMergeShapes and the value kEnumMergedLayers. A host that receives the event
// sees one number for layers and shapes, so handling for either must expect the other.
constexpr DescriptorEventID kEventMergeLayers = fourCharCode("Mrg2");
constexpr DescriptorEventID kEventMergeVisible = fourCharCode("MrgV");
// A few event codes are all small letters: 'getd', 'setd', 'slct', 'move', 'copy', 'cut ', 'past'
// and 'save'. Writing one with a capital, in line with its neighbours, makes a different event.
constexpr DescriptorEventID kEventMove = fourCharCode("move");
constexpr DescriptorEventID kEventOpen = fourCharCode("Opn ");
constexpr DescriptorEventID kEventPlace = fourCharCode("Plc ");
constexpr DescriptorEventID kEventPosterize = fourCharCode("Pstr");
constexpr DescriptorEventID kEventReplaceColor = fourCharCode("RplC");
// As an event 'RvlA' enlarges the canvas to show everything. As a value it is kEnumRevealAll and
// kEnumMaskRevealAll, where it says how a new mask starts.
constexpr DescriptorEventID kEventRevealAll = fourCharCode("RvlA");
constexpr DescriptorEventID kEventReverse = fourCharCode("Rvrs");
constexpr DescriptorEventID kEventRotate = fourCharCode("Rtte");
constexpr DescriptorEventID kEventSelect = fourCharCode("slct");
constexpr DescriptorEventID kEventSelectiveColor = fourCharCode("SlcC");
constexpr DescriptorEventID kEventSet = fourCharCode("setd");
constexpr DescriptorEventID kEventShow = fourCharCode("Shw ");
constexpr DescriptorEventID kEventSimilar = fourCharCode("Smlr");
constexpr DescriptorEventID kEventSmooth = fourCharCode("Smth");
constexpr DescriptorEventID kEventSubtractFrom = fourCharCode("SbtF");
constexpr DescriptorEventID kEventTransform = fourCharCode("Trnf");

// Layer style events.
constexpr DescriptorEventID kEventCopyEffects = fourCharCode("CpFX");
constexpr DescriptorEventID kEventPasteEffects = fourCharCode("PaFX");
// Channels and the selection.
constexpr DescriptorEventID kEventAdd = fourCharCode("Add ");
constexpr DescriptorEventID kEventDeselect = fourCharCode("Dslc");
constexpr DescriptorEventID kEventIntersect = fourCharCode("Intr");
constexpr DescriptorEventID kEventSubtract = fourCharCode("Sbtr");
// Edit commands.
constexpr DescriptorEventID kEventCopy = fourCharCode("copy");
// Copies what is visible from all layers together, where kEventCopy takes the target layer's
// pixels. Its code 'CpyM' extends the key 'Cpy ', not the event 'copy'.
constexpr DescriptorEventID kEventCopyMerged = fourCharCode("CpyM");
constexpr DescriptorEventID kEventCut = fourCharCode("cut ");
constexpr DescriptorEventID kEventDefringe = fourCharCode("Dfrg");
constexpr DescriptorEventID kEventFlattenImage = fourCharCode("FltI");
constexpr DescriptorEventID kEventMergeShapes = fourCharCode("Mrg2");
constexpr DescriptorEventID kEventPaste = fourCharCode("past");
constexpr DescriptorEventID kEventPasteInto = fourCharCode("PstI");
constexpr DescriptorEventID kEventPasteOutside = fourCharCode("PstO");
constexpr DescriptorEventID kEventRemoveBlackMatte = fourCharCode("RmvB");
constexpr DescriptorEventID kEventRemoveWhiteMatte = fourCharCode("RmvW");
constexpr DescriptorEventID kEventStroke = fourCharCode("Strk");
// Actions.
constexpr DescriptorEventID kEventPlay = fourCharCode("Ply ");
// Saving.
constexpr DescriptorEventID kEventSave = fourCharCode("save");

// Enumeration types.
constexpr DescriptorEnumTypeID kEnumTypeAlignment = fourCharCode("ADSt");
// Two kinds of alignment have separate types: 'Alg ' for the text of a paragraph, 'ADSt' for
// lining up layers with values such as kEnumAlignLeft.
constexpr DescriptorEnumTypeID kEnumTypeParagraphAlignment = fourCharCode("Alg ");
// The blend mode of a layer takes three codes: the key kKeyMode 'Md  ', this type 'BlnM', and a
// value such as kEnumBlendNormal 'Nrml'. The blend range is a different matter, class and key
// 'Blnd'.
constexpr DescriptorEnumTypeID kEnumTypeBlendMode = fourCharCode("BlnM");
constexpr DescriptorEnumTypeID kEnumTypeChannel = fourCharCode("Chnl");
constexpr DescriptorEnumTypeID kEnumTypeColorLabel = fourCharCode("Clr ");
constexpr DescriptorEnumTypeID kEnumTypeFillContents = fourCharCode("FlCn");
constexpr DescriptorEnumTypeID kEnumTypeColors = fourCharCode("Clrs");
constexpr DescriptorEnumTypeID kEnumTypeGradientForm = fourCharCode("GrdF");
constexpr DescriptorEnumTypeID kEnumTypeGradientType = fourCharCode("GrdT");
constexpr DescriptorEnumTypeID kEnumTypeHorizontalLocation = fourCharCode("HrzL");
constexpr DescriptorEnumTypeID kEnumTypeInterpolation = fourCharCode("Intp");
constexpr DescriptorEnumTypeID kEnumTypeMenuItem = fourCharCode("MnIt");
// The ordinal type addresses an element by its standing and not by name or id. The current layer
// is PutEnumerated(reference, kClassLayer, kEnumTypeOrdinal, kEnumTarget); kEnumFirst, kEnumNext,
// kEnumPrevious and kEnumAll are used in the same place as kEnumTarget.
constexpr DescriptorEnumTypeID kEnumTypeOrdinal = fourCharCode("Ordn");
constexpr DescriptorEnumTypeID kEnumTypeOrientation = fourCharCode("Ornt");
constexpr DescriptorEnumTypeID kEnumTypePath = fourCharCode("Path");
constexpr DescriptorEnumTypeID kEnumTypeQuadCenterState = fourCharCode("QCSt");
constexpr DescriptorEnumTypeID kEnumTypeStopType = fourCharCode("Clry");
constexpr DescriptorEnumTypeID kEnumTypeVerticalLocation = fourCharCode("VrtL");
constexpr DescriptorEnumTypeID kEnumTypeYesNo = fourCharCode("YsN ");
// Channels and layer masks.
constexpr DescriptorEnumTypeID kEnumTypeMaskIndicator = fourCharCode("MskI");
constexpr DescriptorEnumTypeID kEnumTypeUserMask = fourCharCode("UsrM");
// Edit commands.
constexpr DescriptorEnumTypeID kEnumTypeAntiAlias = fourCharCode("Annt");
constexpr DescriptorEnumTypeID kEnumTypeStrokeLocation = fourCharCode("StrL");
constexpr DescriptorEnumTypeID kEnumTypeTransformCenter = fourCharCode("QCSt");
// Saving.
constexpr DescriptorEnumTypeID kEnumTypePngInterlace = fourCharCode("PGIT");
constexpr DescriptorEnumTypeID kEnumTypePngFilter = fourCharCode("PNGf");
constexpr DescriptorEnumTypeID kEnumTypePlatform = fourCharCode("Pltf");
constexpr DescriptorEnumTypeID kEnumTypeBitDepth = fourCharCode("BtDp");
constexpr DescriptorEnumTypeID kEnumTypeMatte = fourCharCode("MttC");
constexpr DescriptorEnumTypeID kEnumTypePalette = fourCharCode("ClrP");
constexpr DescriptorEnumTypeID kEnumTypeForcedColors = fourCharCode("FrcC");
constexpr DescriptorEnumTypeID kEnumTypeDither = fourCharCode("Dthr");

// Enumeration types of the layer effects.
constexpr DescriptorEnumTypeID kEnumTypeBevelDirection = fourCharCode("BESs");
// Just the last letter, small l or small s, separates the style type from the direction type on
// the line above.
constexpr DescriptorEnumTypeID kEnumTypeBevelStyle = fourCharCode("BESl");
constexpr DescriptorEnumTypeID kEnumTypeBevelTechnique = fourCharCode("bvlT");
constexpr DescriptorEnumTypeID kEnumTypeFrameFill = fourCharCode("FrFl");
constexpr DescriptorEnumTypeID kEnumTypeFrameStyle = fourCharCode("FStl");
constexpr DescriptorEnumTypeID kEnumTypeGlowSource = fourCharCode("IGSr");
// The glow technique is put under the key kKeyGlowTechnique 'GlwT' with this type, 'BETE'. The
// bevel technique has its own type, 'bvlT', although both are techniques.
constexpr DescriptorEnumTypeID kEnumTypeGlowTechnique = fourCharCode("BETE");

// Enumeration values. The blend modes and colour labels as a whole are the
// tables of photoshop/core/BlendModes.cpp; these are the ones named alone.
constexpr DescriptorEnumID kEnumAlignBottom = fourCharCode("AdBt");
// In the alignment codes the letters after 'Ad' carry the meaning: 'AdCH' and 'AdCV' are the
// horizontal and vertical centres, 'AdSH' and 'AdSV' the equal spacing, 'AdHr' and 'AdVr' plain
// distribution.
constexpr DescriptorEnumID kEnumAlignHorizontalCenters = fourCharCode("AdCH");
constexpr DescriptorEnumID kEnumAlignLeft = fourCharCode("AdLf");
constexpr DescriptorEnumID kEnumAlignRight = fourCharCode("AdRg");
constexpr DescriptorEnumID kEnumAlignTop = fourCharCode("AdTp");
constexpr DescriptorEnumID kEnumAlignVerticalCenters = fourCharCode("AdCV");
constexpr DescriptorEnumID kEnumAngleGradient = fourCharCode("Angl");
constexpr DescriptorEnumID kEnumAll = fourCharCode("Al  ");
constexpr DescriptorEnumID kEnumBack = fourCharCode("Back");
constexpr DescriptorEnumID kEnumBackgroundColor = fourCharCode("BckC");
// The same number as the line above under a second name, for use as the type of a gradient stop.
// The foreground pair, kEnumForegroundColor and kEnumForegroundStop, is made alike from 'FrgC'.
constexpr DescriptorEnumID kEnumBackgroundStop = fourCharCode("BckC");
constexpr DescriptorEnumID kEnumBicubic = fourCharCode("Bcbc");
constexpr DescriptorEnumID kEnumBilinear = fourCharCode("Blnr");
constexpr DescriptorEnumID kEnumBlack = fourCharCode("Blck");
constexpr DescriptorEnumID kEnumBlendNormal = fourCharCode("Nrml");
constexpr DescriptorEnumID kEnumBlueChannel = fourCharCode("Bl  ");
constexpr DescriptorEnumID kEnumBottom = fourCharCode("Bttm");
constexpr DescriptorEnumID kEnumCenter = fourCharCode("Cntr");
constexpr DescriptorEnumID kEnumClassicInterpolation = fourCharCode("Gcls");
// Equal to kEnumNone. The name ties it to the type kEnumTypeColorLabel, where 'None' removes a
// layer's label.
constexpr DescriptorEnumID kEnumColorLabelNone = fourCharCode("None");
constexpr DescriptorEnumID kEnumCompositeChannel = fourCharCode("Cmps");
constexpr DescriptorEnumID kEnumCustomStops = fourCharCode("CstS");
constexpr DescriptorEnumID kEnumDiamondGradient = fourCharCode("Dmnd");
constexpr DescriptorEnumID kEnumDistributeHorizontalSpacing = fourCharCode("AdSH");
constexpr DescriptorEnumID kEnumDistributeVerticalSpacing = fourCharCode("AdSV");
constexpr DescriptorEnumID kEnumFirst = fourCharCode("Frst");
constexpr DescriptorEnumID kEnumForegroundColor = fourCharCode("FrgC");
constexpr DescriptorEnumID kEnumForegroundStop = fourCharCode("FrgC");
constexpr DescriptorEnumID kEnumFront = fourCharCode("Frnt");
constexpr DescriptorEnumID kEnumGray = fourCharCode("Gry ");
constexpr DescriptorEnumID kEnumHideAll = fourCharCode("HdAl");
constexpr DescriptorEnumID kEnumHorizontal = fourCharCode("Hrzn");
constexpr DescriptorEnumID kEnumLeft = fourCharCode("Left");
constexpr DescriptorEnumID kEnumLinearGradient = fourCharCode("Lnr ");
constexpr DescriptorEnumID kEnumGreenChannel = fourCharCode("Grn ");
// 'Lnr ' also means a linear gradient (kEnumLinearGradient, kEnumGradientLinear). GetEnumerated
// returns the type beside the value, and that type tells interpolation from gradient shape.
constexpr DescriptorEnumID kEnumLinearInterpolation = fourCharCode("Lnr ");
constexpr DescriptorEnumID kEnumNearestNeighbor = fourCharCode("Nrst");
constexpr DescriptorEnumID kEnumNext = fourCharCode("Nxt ");
// One letter and three blanks. With the key kKeySaving and the type kEnumTypeYesNo, this value
// closes a document without saving it, so unsaved changes are lost.
constexpr DescriptorEnumID kEnumNo = fourCharCode("N   ");
constexpr DescriptorEnumID kEnumNone = fourCharCode("None");
constexpr DescriptorEnumID kEnumOtherColor = fourCharCode("Clr ");
constexpr DescriptorEnumID kEnumPerceptualInterpolation = fourCharCode("Perc");
constexpr DescriptorEnumID kEnumPrevious = fourCharCode("Prvs");
constexpr DescriptorEnumID kEnumRadialGradient = fourCharCode("Rdl ");
constexpr DescriptorEnumID kEnumReflectedGradient = fourCharCode("Rflc");
constexpr DescriptorEnumID kEnumRevealAll = fourCharCode("RvlA");
constexpr DescriptorEnumID kEnumRedChannel = fourCharCode("Rd  ");
constexpr DescriptorEnumID kEnumRight = fourCharCode("Rght");
constexpr DescriptorEnumID kEnumTarget = fourCharCode("Trgt");
constexpr DescriptorEnumID kEnumTop = fourCharCode("Top ");
// 'Trns' is at once kKeyTransparency, this value and kEnumMaskFromTransparency, which makes a mask
// from a layer's transparency. The code 'TrnS' with a capital S is unrelated.
constexpr DescriptorEnumID kEnumTransparent = fourCharCode("Trns");
constexpr DescriptorEnumID kEnumUserStop = fourCharCode("UsrS");
constexpr DescriptorEnumID kEnumVertical = fourCharCode("Vrtc");
constexpr DescriptorEnumID kEnumWhite = fourCharCode("Wht ");
// Channels: the component channels by colour mode, the composite, the
// layer mask, and what a channel's colour marks; the kinds of a new mask.
constexpr DescriptorEnumID kEnumChannelA = fourCharCode("A   ");
constexpr DescriptorEnumID kEnumChannelB = fourCharCode("B   ");
constexpr DescriptorEnumID kEnumChannelBlack = fourCharCode("Blck");
constexpr DescriptorEnumID kEnumChannelBlue = fourCharCode("Bl  ");
constexpr DescriptorEnumID kEnumChannelComposite = fourCharCode("Cmps");
constexpr DescriptorEnumID kEnumChannelCyan = fourCharCode("Cyn ");
constexpr DescriptorEnumID kEnumChannelGreen = fourCharCode("Grn ");
constexpr DescriptorEnumID kEnumChannelLightness = fourCharCode("Lght");
constexpr DescriptorEnumID kEnumChannelMagenta = fourCharCode("Mgnt");
constexpr DescriptorEnumID kEnumChannelMask = fourCharCode("Msk ");
constexpr DescriptorEnumID kEnumChannelRed = fourCharCode("Rd  ");
// Spelled 'Yllw', unlike the colour component kKeyYellow, 'Ylw '. The other three CMYK channels
// can be derived from their component keys; this one cannot.
constexpr DescriptorEnumID kEnumChannelYellow = fourCharCode("Yllw");
constexpr DescriptorEnumID kEnumMaskedAreas = fourCharCode("MskA");
constexpr DescriptorEnumID kEnumMaskFromTransparency = fourCharCode("Trns");
constexpr DescriptorEnumID kEnumMaskHideAll = fourCharCode("HdAl");
constexpr DescriptorEnumID kEnumMaskHideSelection = fourCharCode("HdSl");
constexpr DescriptorEnumID kEnumMaskRevealAll = fourCharCode("RvlA");
constexpr DescriptorEnumID kEnumMaskRevealSelection = fourCharCode("RvlS");
constexpr DescriptorEnumID kEnumSelectedAreas = fourCharCode("SlcA");
// Edit commands.
constexpr DescriptorEnumID kEnumAntiAliasNone = fourCharCode("Anno");
constexpr DescriptorEnumID kEnumAntiAliasCrisp = fourCharCode("AnCr");
constexpr DescriptorEnumID kEnumAntiAliasStrong = fourCharCode("AnSt");
constexpr DescriptorEnumID kEnumAntiAliasSmooth = fourCharCode("AnSm");
constexpr DescriptorEnumID kEnumHistory = fourCharCode("Sved");
// Places for the stroke command: 'Insd', 'Otsd' and kEnumCenter 'Cntr', of type
// kEnumTypeStrokeLocation. The stroke effect uses others, 'InsF', 'OutF' and 'CtrF', of type
// kEnumTypeFrameStyle, so a setting cannot be copied from one to the other as it is.
constexpr DescriptorEnumID kEnumInside = fourCharCode("Insd");
constexpr DescriptorEnumID kEnumOutside = fourCharCode("Otsd");
constexpr DescriptorEnumID kEnumPatternFill = fourCharCode("Ptrn");
constexpr DescriptorEnumID kEnumShapeIntersect = fourCharCode("Intr");
constexpr DescriptorEnumID kEnumShapeSubtract = fourCharCode("Sbtr");
constexpr DescriptorEnumID kEnumShapeUnite = fourCharCode("Add ");
// Saving (the tables of the format options are in photoshop/save).
constexpr DescriptorEnumID kEnumPngInterlaced = fourCharCode("PGIA");
constexpr DescriptorEnumID kEnumPngNotInterlaced = fourCharCode("PGIN");
constexpr DescriptorEnumID kEnumPngAdaptive = fourCharCode("PGAd");
constexpr DescriptorEnumID kEnumPlatformOs2 = fourCharCode("OS2 ");
constexpr DescriptorEnumID kEnumPlatformWindows = fourCharCode("Win ");

// Enumeration values of the layer effects, by enumeration type.
constexpr DescriptorEnumID kEnumGradientLinear = fourCharCode("Lnr ");
constexpr DescriptorEnumID kEnumGradientRadial = fourCharCode("Rdl ");
constexpr DescriptorEnumID kEnumGradientAngle = fourCharCode("Angl");
constexpr DescriptorEnumID kEnumGradientReflected = fourCharCode("Rflc");
constexpr DescriptorEnumID kEnumGradientDiamond = fourCharCode("Dmnd");
constexpr DescriptorEnumID kEnumStrokeOutside = fourCharCode("OutF");
constexpr DescriptorEnumID kEnumStrokeInside = fourCharCode("InsF");
constexpr DescriptorEnumID kEnumStrokeCenter = fourCharCode("CtrF");
constexpr DescriptorEnumID kEnumFillSolidColor = fourCharCode("SClr");
constexpr DescriptorEnumID kEnumFillGradient = fourCharCode("GrFl");
constexpr DescriptorEnumID kEnumFillPattern = fourCharCode("Ptrn");
constexpr DescriptorEnumID kEnumBevelOuter = fourCharCode("OtrB");
constexpr DescriptorEnumID kEnumBevelInner = fourCharCode("InrB");
constexpr DescriptorEnumID kEnumBevelEmboss = fourCharCode("Embs");
constexpr DescriptorEnumID kEnumBevelPillowEmboss = fourCharCode("PlEb");
constexpr DescriptorEnumID kEnumTechniqueSoft = fourCharCode("SfBL");
constexpr DescriptorEnumID kEnumTechniquePrecise = fourCharCode("PrBL");
constexpr DescriptorEnumID kEnumTechniqueSlumped = fourCharCode("Slmt");
// The same number as kKeyIn, the file of a save event. Here 'In  ' is the bevel's direction, with
// kEnumDirectionOut as its counterpart.
constexpr DescriptorEnumID kEnumDirectionIn = fourCharCode("In  ");
constexpr DescriptorEnumID kEnumDirectionOut = fourCharCode("Out ");
constexpr DescriptorEnumID kEnumGlowCenter = fourCharCode("SrcC");
constexpr DescriptorEnumID kEnumGlowEdge = fourCharCode("SrcE");

// Text ids: the image editor's names that have no four-character code; they
// are converted to type ids where they are used (DescriptorKey). Every text id
// that the in-memory host names stands here once, with the enumeration types
// that go with it, so that the host and the builders that play or read it
// cannot spell it apart; a text id that only a builder puts may stay a literal
// at its put, where it reads as the image editor spells it. A name is kId and
// the text with its first letter raised ("layerLocking" is kIdLayerLocking),
// whatever role the id plays: key, class, enumeration type or value, or event.
inline constexpr char kIdAddToSelection[] = "addToSelection";
// A text id has no number until a host converts it. In StringIdTable a misspelled text is no
// error: idFor gives it a fresh id, and the value is then stored under a key that nobody reads.
// That is the reason for using these constants on both sides. Case counts, as the texts are
// compared as strings.
inline constexpr char kIdAddToSelectionContinuous[] = "addToSelectionContinuous";
// The leading capitals belong to the text. Where the naming rule leaves the first letter as it is,
// the constant alone does not show whether the text starts with a capital, so look at the literal.
inline constexpr char kIdAGMStrokeStyleInfo[] = "AGMStrokeStyleInfo";
inline constexpr char kIdAlignToCanvas[] = "alignToCanvas";
inline constexpr char kIdApplyImageStackPluginRenderer[] = "applyImageStackPluginRenderer";
inline constexpr char kIdApplyLocking[] = "applyLocking";
inline constexpr char kIdBottomLeft[] = "bottomLeft";
inline constexpr char kIdBottomRight[] = "bottomRight";
inline constexpr char kIdAutoCutout[] = "autoCutout";
inline constexpr char kIdBoundingBox[] = "boundingBox";
inline constexpr char kIdBounds[] = "bounds";
// Columns of a text shape are spelled out, "columnCount" and "columnGutter". The guide layout has
// the short forms "colCount" and "colGutter". The row ids are shared by both.
inline constexpr char kIdColumnCount[] = "columnCount";
inline constexpr char kIdColumnGutter[] = "columnGutter";
inline constexpr char kIdRowCount[] = "rowCount";
inline constexpr char kIdRowGutter[] = "rowGutter";
inline constexpr char kIdParagraphStyle[] = "paragraphStyle";
inline constexpr char kIdParagraphStyleRange[] = "paragraphStyleRange";
inline constexpr char kIdTextShape[] = "textShape";
// A text shape's kind and a paragraph style's keys.
inline constexpr char kIdBox[] = "box";
inline constexpr char kIdAutoLeading[] = "autoLeading";
inline constexpr char kIdStartIndent[] = "startIndent";
inline constexpr char kIdEndIndent[] = "endIndent";
inline constexpr char kIdFirstLineIndent[] = "firstLineIndent";
inline constexpr char kIdSpaceBefore[] = "spaceBefore";
inline constexpr char kIdSpaceAfter[] = "spaceAfter";
inline constexpr char kIdHyphenate[] = "hyphenate";
inline constexpr char kIdChangePathDetails[] = "changePathDetails";
// The word "class" is part of this text and not a role added to the name, so it must stay when the
// id is converted.
inline constexpr char kIdClassFloatRect[] = "classFloatRect";
inline constexpr char kIdContentLayer[] = "contentLayer";
inline constexpr char kIdCustomShape[] = "customShape";
inline constexpr char kIdFillEnabled[] = "fillEnabled";
inline constexpr char kIdArtboard[] = "artboard";
inline constexpr char kIdArtboardBackgroundType[] = "artboardBackgroundType";
inline constexpr char kIdArtboardRect[] = "artboardRect";
inline constexpr char kIdArtboardSection[] = "artboardSection";
inline constexpr char kIdEditArtboardEvent[] = "editArtboardEvent";
inline constexpr char kIdFillOpacity[] = "fillOpacity";
inline constexpr char kIdFocusMask[] = "focusMask";
inline constexpr char kIdFocusMaskOutput[] = "focusMaskOutput";
inline constexpr char kIdSelectionOutputToSelection[] = "selectionOutputToSelection";
inline constexpr char kIdFilterFX[] = "filterFX";
inline constexpr char kIdFilterMask[] = "filterMask";
inline constexpr char kIdFilterMaskEnable[] = "filterMaskEnable";
inline constexpr char kIdFontFamilyName[] = "fontFamilyName";
inline constexpr char kIdFontList[] = "fontList";
inline constexpr char kIdFontPostScriptName[] = "fontPostScriptName";
inline constexpr char kIdGradientLayer[] = "gradientLayer";
inline constexpr char kIdHasBackgroundLayer[] = "hasBackgroundLayer";
inline constexpr char kIdHasFilterMask[] = "hasFilterMask";
inline constexpr char kIdHasVectorMask[] = "hasVectorMask";
inline constexpr char kIdHidden[] = "hidden";
// The line's arrow ids are shortened unevenly: "ArrConc", "ArrLngth" and "ArrWdth", but "ArrowEnd"
// and "ArrowSt". Forming one from another by pattern gives an id the image editor does not know.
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
inline constexpr char kIdPolygonCornerRadius[] = "polygonCornerRadius";
inline constexpr char kIdImageStackConvertSmartObject[] = "imageStackConvertSmartObject";
inline constexpr char kIdLayerKind[] = "layerKind";
// The advanced blending options of a layer.
inline constexpr char kIdKnockout[] = "knockout";
inline constexpr char kIdBlendInterior[] = "blendInterior";
inline constexpr char kIdBlendClipped[] = "blendClipped";
inline constexpr char kIdTransparencyShapesLayer[] = "transparencyShapesLayer";
inline constexpr char kIdLayerMaskAsGlobalMask[] = "layerMaskAsGlobalMask";
inline constexpr char kIdVectorMaskAsGlobalMask[] = "vectorMaskAsGlobalMask";
inline constexpr char kIdLayerLocking[] = "layerLocking";
inline constexpr char kIdLayerSection[] = "layerSection";
// A group takes up a range in the layer stack, with a start and an end marker around its members.
// An ordinary layer is "layerSectionContent". Code that counts or walks layers must skip the end
// marker, which is not a layer the user sees.
inline constexpr char kIdLayerSectionContent[] = "layerSectionContent";
inline constexpr char kIdLayerSectionEnd[] = "layerSectionEnd";
inline constexpr char kIdLayerSectionStart[] = "layerSectionStart";
inline constexpr char kIdLayerSectionType[] = "layerSectionType";
inline constexpr char kIdLinkChanged[] = "linkChanged";
inline constexpr char kIdLinkMissing[] = "linkMissing";
inline constexpr char kIdLinkSelectedLayers[] = "linkSelectedLayers";
inline constexpr char kIdNewPlacedLayer[] = "newPlacedLayer";
inline constexpr char kIdParentLayerID[] = "parentLayerID";
// The blend mode in which a group does not blend as a unit. It has no four-character code, so it
// is converted at run time and used as a value of kEnumTypeBlendMode beside codes such as 'Nrml'.
inline constexpr char kIdPassThrough[] = "passThrough";
inline constexpr char kIdPatternLayer[] = "patternLayer";
inline constexpr char kIdPhase[] = "phase";
inline constexpr char kIdPixelScaleFactor[] = "pixelScaleFactor";
inline constexpr char kIdPlacedLayerConvertToLinked[] = "placedLayerConvertToLinked";
inline constexpr char kIdPlacedLayerExportContents[] = "placedLayerExportContents";
inline constexpr char kIdPlacedLayerMakeCopy[] = "placedLayerMakeCopy";
inline constexpr char kIdPlacedLayerRelinkToFile[] = "placedLayerRelinkToFile";
inline constexpr char kIdPlacedLayerReplaceContents[] = "placedLayerReplaceContents";
inline constexpr char kIdPresetManager[] = "presetManager";
// The locks are separate booleans in the "layerLocking" object: transparency, composite (the
// pixels), position, artboard nesting, all, and none. Reading one of them does not tell the state
// of the others.
inline constexpr char kIdProtectAll[] = "protectAll";
inline constexpr char kIdProtectArtboardAutonest[] = "protectArtboardAutonest";
inline constexpr char kIdProtectComposite[] = "protectComposite";
inline constexpr char kIdProtectNone[] = "protectNone";
inline constexpr char kIdProtectPosition[] = "protectPosition";
inline constexpr char kIdProtectTransparency[] = "protectTransparency";
inline constexpr char kIdRadii[] = "radii";
inline constexpr char kIdRasterizeAll[] = "rasterizeAll";
inline constexpr char kIdRasterizeLayer[] = "rasterizeLayer";
inline constexpr char kIdRemoveFromSelection[] = "removeFromSelection";
inline constexpr char kIdSelectAllLayers[] = "selectAllLayers";
inline constexpr char kIdSelectLinkedLayers[] = "selectLinkedLayers";
inline constexpr char kIdSelectionModifier[] = "selectionModifier";
// Selecting a further layer without dropping the current ones takes three of these ids in one
// PutEnumerated: key "selectionModifier", type "selectionModifierType", value "addToSelection".
// The value "removeFromSelection" goes in the same place.
inline constexpr char kIdSelectionModifierType[] = "selectionModifierType";
inline constexpr char kIdSelectNoLayers[] = "selectNoLayers";
inline constexpr char kIdShapeStyle[] = "shapeStyle";
inline constexpr char kIdSolidColorLayer[] = "solidColorLayer";
inline constexpr char kIdStrokeEnabled[] = "strokeEnabled";
inline constexpr char kIdStrokeStyle[] = "strokeStyle";
inline constexpr char kIdStrokeStyleContent[] = "strokeStyleContent";
inline constexpr char kIdSelectSky[] = "selectSky";
inline constexpr char kIdSelectionModifyEffectAtCanvasBounds[] = "selectionModifyEffectAtCanvasBounds";
inline constexpr char kIdSmartObject[] = "smartObject";
inline constexpr char kIdSmartObjectMore[] = "smartObjectMore";
inline constexpr char kIdTargetLayersIDs[] = "targetLayersIDs";
// A layer's artboard flag and its smart object (class and key alike).
inline constexpr char kIdArtboardEnabled[] = "artboardEnabled";
inline constexpr char kIdTopLeft[] = "topLeft";
inline constexpr char kIdTopRight[] = "topRight";
inline constexpr char kIdUnitRect[] = "unitRect";
inline constexpr char kIdUngroupLayersEvent[] = "ungroupLayersEvent";
inline constexpr char kIdUnlinkSelectedLayers[] = "unlinkSelectedLayers";
inline constexpr char kIdVectorMask[] = "vectorMask";
inline constexpr char kIdVectorMaskEnabled[] = "vectorMaskEnabled";
inline constexpr char kIdVectorMaskLinked[] = "vectorMaskLinked";

// Text ids of a layer style: the lists of the effects a layer may hold
// several times, the state of an effect, and the style events.
inline constexpr char kIdDisableLayerStyle[] = "disableLayerStyle";
// The "Multi" ids hold lists of effect objects, even when there is one. The single forms are the
// codes above: "dropShadowMulti" against 'DrSh', "frameFXMulti" against 'FrFX', "solidFillMulti"
// against 'SoFi'. The pattern overlay has no such list here, just "patternFill".
inline constexpr char kIdDropShadowMulti[] = "dropShadowMulti";
inline constexpr char kIdFrameFXMulti[] = "frameFXMulti";
inline constexpr char kIdGradientFillMulti[] = "gradientFillMulti";
inline constexpr char kIdInnerShadowMulti[] = "innerShadowMulti";
inline constexpr char kIdPatternFill[] = "patternFill";
inline constexpr char kIdPresent[] = "present";
inline constexpr char kIdScaleEffectsEvent[] = "scaleEffectsEvent";
inline constexpr char kIdSolidFillMulti[] = "solidFillMulti";
// The video timeline and the frame animation: the classes the host answers,
// their properties and answer keys, and the events it models.
inline constexpr char kIdTimeline[] = "timeline";
inline constexpr char kIdTimecode[] = "timecode";
// The constant's name says more than its text, which is plain "hours". The prefix shows where the
// id belongs, since short words such as "frame" or "minutes" would otherwise read as general
// names.
inline constexpr char kIdTimecodeHours[] = "hours";
inline constexpr char kIdTimecodeMinutes[] = "minutes";
inline constexpr char kIdTimecodeSeconds[] = "seconds";
inline constexpr char kIdTimecodeFrame[] = "frame";
inline constexpr char kIdTime[] = "time";
inline constexpr char kIdWorkInTime[] = "workInTime";
inline constexpr char kIdWorkOutTime[] = "workOutTime";
inline constexpr char kIdDocumentTimelineSettings[] = "documentTimelineSettings";
inline constexpr char kIdDuration[] = "duration";
inline constexpr char kIdFrameRate[] = "frameRate";
inline constexpr char kIdCurrentFrame[] = "currentFrame";
inline constexpr char kIdFrameCount[] = "frameCount";
// Three ids lie close together: "enabled" here, "enable" in kIdEnable, and the code 'enab' in
// kKeyEnabled. They convert to three different numbers.
inline constexpr char kIdEnabled[] = "enabled";
inline constexpr char kIdHasMotion[] = "hasMotion";
inline constexpr char kIdMakeTimeline[] = "makeTimeline";
inline constexpr char kIdNextFrame[] = "nextFrame";
inline constexpr char kIdPreviousFrame[] = "previousFrame";
inline constexpr char kIdNextKeyframe[] = "nextKeyframe";
inline constexpr char kIdPreviousKeyframe[] = "previousKeyframe";
inline constexpr char kIdAddVideoLayer[] = "addVideoLayer";
inline constexpr char kIdAnimationTrack[] = "animationTrack";
inline constexpr char kIdEnable[] = "enable";
inline constexpr char kIdDisable[] = "disable";
inline constexpr char kIdEditComment[] = "editComment";
inline constexpr char kIdExportTimelineComments[] = "exportTimelineComments";
inline constexpr char kIdTimelineCommentsFormat[] = "timelineCommentsFormat";
inline constexpr char kIdText[] = "text";
inline constexpr char kIdHtml[] = "html";
inline constexpr char kIdAnimationClass[] = "animationClass";
inline constexpr char kIdAnimationFrameClass[] = "animationFrameClass";
inline constexpr char kIdAnimationLoopCount[] = "animationLoopCount";
inline constexpr char kIdAnimationLoopEnum[] = "animationLoopEnum";
inline constexpr char kIdAnimationLoopType[] = "animationLoopType";
inline constexpr char kIdAnimationLoopOnce[] = "animationLoopOnce";
inline constexpr char kIdAnimationLoopForever[] = "animationLoopForever";
inline constexpr char kIdAnimationFrameDelay[] = "animationFrameDelay";
inline constexpr char kIdAnimationFrameReplace[] = "animationFrameReplace";
inline constexpr char kIdAnimationFrameReplaceType[] = "animationFrameReplaceType";
inline constexpr char kIdAnimationFrameReplaceAutoDispose[] = "animationFrameReplaceAutoDispose";
inline constexpr char kIdAnimationFrameReplaceDontDispose[] = "animationFrameReplaceDontDispose";
inline constexpr char kIdAnimationFrameReplaceDispose[] = "animationFrameReplaceDispose";
inline constexpr char kIdAnimationFrameActivate[] = "animationFrameActivate";
inline constexpr char kIdAnimationFrameExtendSelection[] = "animationFrameExtendSelection";
inline constexpr char kIdAnimationToFrame[] = "animationToFrame";
inline constexpr char kIdAnimationFramesContiguous[] = "animationFramesContiguous";
inline constexpr char kIdAnimationPasteFrames[] = "animationPasteFrames";
inline constexpr char kIdAnimationPasteFramesMethod[] = "animationPasteFramesMethod";
inline constexpr char kIdAnimationPasteFramesReplace[] = "animationPasteFramesReplace";
inline constexpr char kIdAnimationPasteFramesOver[] = "animationPasteFramesOver";
inline constexpr char kIdAnimationPasteFramesBefore[] = "animationPasteFramesBefore";
inline constexpr char kIdAnimationPasteFramesAfter[] = "animationPasteFramesAfter";
inline constexpr char kIdAnimationTween[] = "animationTween";
inline constexpr char kIdAnimationTweenSel[] = "animationTweenSel";
inline constexpr char kIdAnimationTweenWithPrev[] = "animationTweenWithPrev";
inline constexpr char kIdAnimationTweenWithNext[] = "animationTweenWithNext";
inline constexpr char kIdAnimationTweenNumFrames[] = "animationTweenNumFrames";
// Scripts and copy-as-code.
inline constexpr char kIdAdobeScriptAutomationScripts[] = "AdobeScriptAutomation Scripts";
inline constexpr char kIdCopyLayerCSS[] = "copyLayerCSS";
inline constexpr char kIdCopyLayerSVG[] = "copyLayerSVG";
inline constexpr char kIdRunJavaScript[] = "runJavaScript";
// Edit commands.
inline constexpr char kIdCheckAll[] = "checkAll";
inline constexpr char kIdCaseSensitive[] = "caseSensitive";
// A fill source without a four-character code. It goes under kKeyUsing with the type
// kEnumTypeFillContents, in the place where kEnumForegroundColor or kEnumPatternFill would stand.
inline constexpr char kIdContentAware[] = "contentAware";
inline constexpr char kIdFind[] = "find";
inline constexpr char kIdFindReplace[] = "findReplace";
inline constexpr char kIdInPlace[] = "inPlace";
inline constexpr char kIdReplace[] = "replace";
inline constexpr char kIdShapeOperation[] = "shapeOperation";
inline constexpr char kIdWholeWord[] = "wholeWord";

// The History panel and the ruler guides: history states and snapshots, the
// current state and the history brush source, a document's guides and their
// colour, and the current colours.
constexpr DescriptorClassID kClassHistoryState = fourCharCode("HstS");
// The history codes are easily exchanged: kClassHistoryState is 'HstS', the key kKeyHistoryStates
// is 'HsSt' with two letters swapped, and the brush source is 'HstB'.
constexpr DescriptorClassID kClassSnapshot = fourCharCode("SnpS");
constexpr DescriptorClassID kClassGuide = fourCharCode("Gd  ");
// A second class name for 'Clr ', equal to kClassColor. In a property reference it addresses the
// application's current colours and not a colour value.
constexpr DescriptorClassID kClassColorProperties = fourCharCode("Clr ");
constexpr DescriptorKeyID kKeyCurrentHistoryState = fourCharCode("CrnH");
constexpr DescriptorKeyID kKeyHistoryBrushSource = fourCharCode("HstB");
constexpr DescriptorKeyID kKeyAutomatic = fourCharCode("Auto");
constexpr DescriptorKeyID kKeyCount = fourCharCode("Cnt ");
constexpr DescriptorKeyID kKeyHistoryStates = fourCharCode("HsSt");
// A guide's direction uses 'Ornt' as key and as enumeration type (kEnumTypeOrientation), with
// kEnumHorizontal 'Hrzn' or kEnumVertical 'Vrtc' as its value.
constexpr DescriptorKeyID kKeyOrientation = fourCharCode("Ornt");
constexpr DescriptorKeyID kKeyKind = fourCharCode("Knd ");
constexpr DescriptorKeyID kKeyGuideColorAlpha = fourCharCode("GdCA");
constexpr DescriptorKeyID kKeyGuideColorRed = fourCharCode("GdCR");
constexpr DescriptorKeyID kKeyGuideColorGreen = fourCharCode("GdCG");
constexpr DescriptorKeyID kKeyGuideColorBlue = fourCharCode("GdCB");
constexpr DescriptorKeyID kKeyCenter = fourCharCode("Cntr");
constexpr DescriptorEventID kEventClear = fourCharCode("Cler");
// Key and type again share a code, 'Knd '. The property list's kPropertyKind is 'kind' in small
// letters and is looked up in another structure altogether.
constexpr DescriptorEnumTypeID kEnumTypeKind = fourCharCode("Knd ");
constexpr DescriptorEnumID kEnumMergedLayers = fourCharCode("Mrg2");
constexpr DescriptorEnumID kEnumCurrentLayer = fourCharCode("CrrL");
constexpr DescriptorEnumID kEnumFullDocument = fourCharCode("FllD");
constexpr DescriptorEnumID kEnumDocument = fourCharCode("Dcmn");
// A new guide layout: its event, the target it is laid on and the keys of
// its columns, rows and margins ("rowCount" and "rowGutter" are a text
// shape's too).
inline constexpr char kIdNewGuideLayout[] = "newGuideLayout";
inline constexpr char kIdGuideLayout[] = "guideLayout";
inline constexpr char kIdGuideTarget[] = "guideTarget";
inline constexpr char kIdGuideTargetCanvas[] = "guideTargetCanvas";
inline constexpr char kIdGuideTargetSelectedArtboard[] = "guideTargetSelectedArtboard";
// The short "col" spelling is fixed by the event. The text shape's "columnCount" converts to
// another id and would not be recognised as the layout's number of columns.
inline constexpr char kIdColCount[] = "colCount";
inline constexpr char kIdColWidth[] = "colWidth";
inline constexpr char kIdColGutter[] = "colGutter";
inline constexpr char kIdRowHeight[] = "rowHeight";
inline constexpr char kIdMarginTop[] = "marginTop";
inline constexpr char kIdMarginLeft[] = "marginLeft";
inline constexpr char kIdMarginBottom[] = "marginBottom";
inline constexpr char kIdMarginRight[] = "marginRight";

// The slices of a document: the document's "slices" object and its list of
// "slice" objects as they are read, the keys and types of a slice as the
// slice commands write them, and the slice events.
constexpr DescriptorClassID kClassRectangleIntegers = fourCharCode("Rct1");
// The code 'URL ' ends in a blank, and the text id kIdUrl is "url". Slices have both spellings,
// and a slice that is read under the one is not filled by a put under the other.
constexpr DescriptorKeyID kKeyUrl = fourCharCode("URL ");
constexpr DescriptorKeyID kKeyTargetFrame = fourCharCode("Trgp");
constexpr DescriptorKeyID kKeyMessage = fourCharCode("Msge");
constexpr DescriptorEnumID kEnumImage = fourCharCode("Img ");
constexpr DescriptorEnumID kEnumDistributeVertically = fourCharCode("AdVr");
constexpr DescriptorEnumID kEnumDistributeHorizontally = fourCharCode("AdHr");
inline constexpr char kIdSlices[] = "slices";
inline constexpr char kIdSlice[] = "slice";
inline constexpr char kIdSliceID[] = "sliceID";
inline constexpr char kIdOrigin[] = "origin";
inline constexpr char kIdESliceOrigin[] = "ESliceOrigin";
inline constexpr char kIdAutoGenerated[] = "autoGenerated";
inline constexpr char kIdLayerGenerated[] = "layerGenerated";
inline constexpr char kIdUserGenerated[] = "userGenerated";
inline constexpr char kIdESliceType[] = "ESliceType";
inline constexpr char kIdNoImage[] = "noImage";
inline constexpr char kIdCellText[] = "cellText";
inline constexpr char kIdUrl[] = "url";
inline constexpr char kIdAltTag[] = "altTag";
inline constexpr char kIdBgColorType[] = "bgColorType";
inline constexpr char kIdESliceBGColorType[] = "ESliceBGColorType";
inline constexpr char kIdMatte[] = "matte";
inline constexpr char kIdBgColor[] = "bgColor";
inline constexpr char kIdNativeQuad[] = "NativeQuad";
// Mind the first letters: "sliceType" is a different id from "ESliceType" above, and
// "sliceBackgroundType" from "ESliceBGColorType".
inline constexpr char kIdSliceType[] = "sliceType";
inline constexpr char kIdUser[] = "user";
inline constexpr char kIdSliceImageType[] = "sliceImageType";
inline constexpr char kIdHtmlText[] = "htmlText";
inline constexpr char kIdSliceBackgroundType[] = "sliceBackgroundType";
inline constexpr char kIdSliceBackgroundColor[] = "sliceBackgroundColor";
inline constexpr char kIdDivide[] = "divide";
// A division is stated either by number of slices or by size in pixels, for each direction on its
// own: "slicesDown" or "pixelsDown", "slicesAcross" or "pixelsAcross".
inline constexpr char kIdSlicesDown[] = "slicesDown";
inline constexpr char kIdPixelsDown[] = "pixelsDown";
inline constexpr char kIdSlicesAcross[] = "slicesAcross";
inline constexpr char kIdPixelsAcross[] = "pixelsAcross";
inline constexpr char kIdCombine[] = "combine";
// New documents: the colour mode classes, the background contents with the
// custom colour, the guides list, and the text ids of the document object.
constexpr DescriptorClassID kClassBitmapMode = fourCharCode("BtmM");
// These classes describe a document's mode. They are not the colour classes: 'Grys' against
// kClassGrayscale 'Grsc', 'RGBM' against 'RGBC', 'CMYM' against 'CMYC'.
constexpr DescriptorClassID kClassGrayscaleMode = fourCharCode("Grys");
constexpr DescriptorClassID kClassRgbMode = fourCharCode("RGBM");
constexpr DescriptorClassID kClassCmykMode = fourCharCode("CMYM");
constexpr DescriptorClassID kClassLabMode = fourCharCode("LbCM");
constexpr DescriptorKeyID kKeyFillColor = fourCharCode("FlCl");
constexpr DescriptorKeyID kKeyGuides = fourCharCode("Gdes");
// Type of a new document's background contents, equal in number to kEventFill and kKeyFill. A
// custom colour is held apart from it under kKeyFillColor.
constexpr DescriptorEnumTypeID kEnumTypeFill = fourCharCode("Fl  ");
inline constexpr char kIdArtboardList[] = "artboardList";
inline constexpr char kIdAutoPromoteBackgroundLayer[] = "autoPromoteBackgroundLayer";
inline constexpr char kIdProfile[] = "profile";

// The plug-in's own terminology: the event of each of its two automation
// plug-ins, and the keys of the runner's event, which a replayed step's
// descriptor holds ('File' the action file as an alias, 'prmS' the
// parameters as JSON text).
constexpr DescriptorClassID kEventClassLauncher = fourCharCode("BwLk");
// The case of the second letter tells the two plug-ins apart: the launcher's codes start with
// 'Bw', the runner's with 'BW'. Recorded actions keep these numbers, so changing one would leave
// earlier recordings without a matching event.
constexpr DescriptorEventID kEventLauncher = fourCharCode("BwEv");
constexpr DescriptorClassID kEventClassRunner = fourCharCode("BWRn");
constexpr DescriptorEventID kEventRunner = fourCharCode("BWRe");
// The image editor's event, equal to kClassThreshold. Unlike its neighbours it is not one of the
// plug-in's own codes.
constexpr DescriptorEventID kEventThreshold = fourCharCode("Thrs");
constexpr DescriptorKeyID kKeyActionFile = fourCharCode("File");
// The parameters are a single text value, so a reader has to parse the JSON after GetString. Ask
// GetStringLength first and allow one byte more, because the length leaves out the terminating
// zero.
constexpr DescriptorKeyID kKeyActionParameters = fourCharCode("prmS");
constexpr DescriptorKeyID kKeyYellows = fourCharCode("Yllw"); // Black & White's yellows

// Events of document commands that both the builders play and the in-memory
// host refuses while no document is open, and the video group class.
inline constexpr char kIdAdaptCorrect[] = "adaptCorrect";
inline constexpr char kIdAddTimelineTransition[] = "addTimelineTransition";
inline constexpr char kIdAnimationMatchLayer[] = "animationMatchLayer";
inline constexpr char kIdAutoMaskGenerate[] = "autoMaskGenerate";
// The text is "boxblur" in small letters throughout, although the constant has a capital B in the
// middle. "boxBlur" would be a different id.
inline constexpr char kIdBoxBlur[] = "boxblur";
inline constexpr char kIdCafWorkspace[] = "cafWorkspace";
inline constexpr char kIdDecontaminate[] = "decontaminate";
inline constexpr char kIdDenoise[] = "denoise";
inline constexpr char kIdInterpretFootage[] = "interpretFootage";
inline constexpr char kIdMatchColor[] = "matchColor";
inline constexpr char kIdOilPaint[] = "oilPaint";
inline constexpr char kIdPhotoFilter[] = "photoFilter";
inline constexpr char kIdSceneSection[] = "sceneSection";
inline constexpr char kIdShapeBlur[] = "shapeBlur";
inline constexpr char kIdSmartSharpen[] = "smartSharpen";
inline constexpr char kIdSurfaceBlur[] = "surfaceBlur";
inline constexpr char kIdTrim[] = "trim";

// A plug-in's property list: the vendors, the property keys and the kind of
// plug-in.
constexpr std::uint32_t kPropertyVendorPhotoshop = fourCharCode("8BIM");
constexpr std::uint32_t kPropertyVendorAdobe = fourCharCode("ADBE");
// Property keys are looked up in the plug-in's resource and not in a descriptor, hence the plain
// 32-bit type. The value of this property is itself a four-character code; for an automation
// plug-in it is kPluginKindAutomation.
constexpr std::uint32_t kPropertyKind = fourCharCode("kind");
constexpr std::uint32_t kPropertyName = fourCharCode("name");
constexpr std::uint32_t kPropertyCategory = fourCharCode("catg");
constexpr std::uint32_t kPropertyVersion = fourCharCode("vers");
constexpr std::uint32_t kPropertyComponent = fourCharCode("cmpt");
// '8664' is four digit characters, 0x38363634, not the number 8664. The property names the entry
// point of the plug-in's 64-bit Windows code.
constexpr std::uint32_t kPropertyWindows64Code = fourCharCode("8664");
// This property announces the plug-in's class and event ids to the image editor. They have to
// agree with the kEventClass and kEvent constants above, or a recorded step cannot be led back to
// the plug-in.
constexpr std::uint32_t kPropertyHasTerminology = fourCharCode("hstm");
constexpr std::uint32_t kPropertyPersistent = fourCharCode("prst");
constexpr std::uint32_t kPropertyAcpM = fourCharCode("AcpM");
// The leading 8 is the character '8', so the code is 0x384C495A. It is compared with the value
// stored under 'kind'.
constexpr std::uint32_t kPluginKindAutomation = fourCharCode("8LIZ");

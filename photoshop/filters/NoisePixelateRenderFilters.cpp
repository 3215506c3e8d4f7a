#include "photoshop/filters/NoisePixelateRenderFilters.h"

#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/SuiteAccess.h"
#include "photoshop/filters/FilterPlay.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// One channel's settings of Reduce Noise, appended to the list as an object
// of class "channelDenoiseParams".
OSErr appendChannelDenoise(Auto_PIActionList& list, DescriptorEnumID channel, std::int32_t strength,
                           std::int32_t preserveDetails)
{
    Auto_PIActionDescriptor settings;
    DescriptorWriter w(settings);
    w.putReference(kClassChannel, [&](Auto_PIActionReference& r) {
        return r.putEnumerated(kClassChannel, kClassChannel, channel);
    });
    w.putInteger("Amnt"_code, strength);
    w.putInteger("EdgF"_code, preserveDetails);
    if (w.status() != noErr)
        return w.status();
    DescriptorClassID type = 0;
    if (OSErr e = DescriptorKey("channelDenoiseParams").resolve(type))
        return e;
    return GetActionListSuite()->PutObject(list.get(), type, settings.get());
}

} // namespace

OSErr PsApplyAddNoise(int dialog, double amount, std::int32_t distribution, bool monochromatic,
                      std::int32_t randomSeed, NodeInterface* node)
{
    return PlayFilter(kEventAddNoise, dialog, node, [&](DescriptorWriter& w) {
        w.putUnitFloat(kKeyNoise, kUnitPercent, amount);
        w.putEnumerated("Dstr"_code, "Dstr"_code, distribution == 1 ? "Gsn "_code : "Unfr"_code);
        w.putBoolean("Mnch"_code, monochromatic);
        w.putInteger("FlRs"_code, randomSeed);
    });
}

OSErr PsApplyDustAndScratches(int dialog, std::int32_t radius, std::int32_t threshold, NodeInterface* node)
{
    return PlayFilter(kEventDustAndScratches, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("Rds "_code, radius);
        w.putInteger("Thsh"_code, threshold);
    });
}

OSErr PsApplyMedian(int dialog, double radius, NodeInterface* node)
{
    return PlayFilter(kEventMedian, dialog, node,
                      [&](DescriptorWriter& w) { w.putUnitFloat("Rds "_code, kUnitPixels, radius); });
}

OSErr PsApplyReduceNoise(int dialog, std::int32_t strength, std::int32_t preserveDetails,
                         double reduceColorNoise, double sharpenDetails, bool removeJpegArtifact,
                         std::int32_t redStrength, std::int32_t redPreserveDetails,
                         std::int32_t greenStrength, std::int32_t greenPreserveDetails,
                         std::int32_t blueStrength, std::int32_t bluePreserveDetails, NodeInterface* node)
{
    return PlayFilter(kIdDenoise, dialog, node, [&](DescriptorWriter& w) {
        w.putUnitFloat("ClNs"_code, kUnitPercent, reduceColorNoise);
        w.putUnitFloat("Shrp"_code, kUnitPercent, sharpenDetails);
        w.putBoolean("removeJPEGArtifact", removeJpegArtifact);
        Auto_PIActionList channels;
        w.step([&] {
            const struct
            {
                DescriptorEnumID channel;
                std::int32_t strength;
                std::int32_t preserveDetails;
            } rows[] = {{"Cmps"_code, strength, preserveDetails},
                        {"Rd  "_code, redStrength, redPreserveDetails},
                        {"Grn "_code, greenStrength, greenPreserveDetails},
                        {"Bl  "_code, blueStrength, bluePreserveDetails}};
            for (const auto& row : rows) {
                if (OSErr e = appendChannelDenoise(channels, row.channel, row.strength, row.preserveDetails))
                    return e;
            }
            return noErr;
        });
        w.putList("channelDenoise", channels);
    });
}

OSErr PsApplyColorHalftone(int dialog, std::int32_t maxRadius, std::int32_t angle1, std::int32_t angle2,
                           std::int32_t angle3, std::int32_t angle4, NodeInterface* node)
{
    return PlayFilter(kEventColorHalftone, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("Rds "_code, maxRadius);
        w.putInteger("Ang1"_code, angle1);
        w.putInteger("Ang2"_code, angle2);
        w.putInteger("Ang3"_code, angle3);
        w.putInteger("Ang4"_code, angle4);
    });
}

OSErr PsApplyCrystallize(int dialog, std::int32_t cellSize, NodeInterface* node)
{
    return PlayFilter(kEventCrystallize, dialog, node,
                      [&](DescriptorWriter& w) { w.putInteger("ClSz"_code, cellSize); });
}

OSErr PsApplyMezzotint(int dialog, std::int32_t type, NodeInterface* node)
{
    return PlayFilter(kEventMezzotint, dialog, node, [&](DescriptorWriter& w) {
        w.putEnumerated("MztT"_code, "MztT"_code,
                        enumerationAt(type,
                                      {"FnDt"_code, "MdmD"_code, "GrnD"_code, "CrsD"_code, "ShrL"_code,
                                       "MdmL"_code, "LngL"_code, "ShSt"_code, "MdmS"_code, "LngS"_code},
                                      "FnDt"_code));
    });
}

OSErr PsApplyMosaic(int dialog, double cellSize, NodeInterface* node)
{
    return PlayFilter(kEventMosaic, dialog, node,
                      [&](DescriptorWriter& w) { w.putUnitFloat("ClSz"_code, kUnitPixels, cellSize); });
}

OSErr PsApplyPointillize(int dialog, std::int32_t cellSize, NodeInterface* node)
{
    return PlayFilter(kEventPointillize, dialog, node,
                      [&](DescriptorWriter& w) { w.putInteger("ClSz"_code, cellSize); });
}

OSErr PsApplyFibers(int dialog, std::int32_t variance, std::int32_t strength, std::int32_t randomSeed,
                    NodeInterface* node)
{
    return PlayFilter(kEventFibers, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("Vrnc"_code, variance);
        w.putInteger("Strg"_code, strength);
        w.putInteger("RndS"_code, randomSeed);
    });
}

OSErr PsApplyLensFlare(int dialog, std::int32_t brightness, std::int32_t lensType, double centerX,
                       double centerY, NodeInterface* node)
{
    return PlayFilter(kEventLensFlare, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("Brgh"_code, brightness);
        w.putEnumerated(
            "Lns "_code, "Lns "_code,
            enumerationAt(lensType, {"Zm  "_code, "Nkn "_code, "Nkn1"_code, "PnVs"_code}, "Zm  "_code));
        w.putObject("FlrC"_code, "Pnt "_code, [&](DescriptorWriter& center) {
            center.putFloat(kKeyHorizontal, centerX);
            center.putFloat(kKeyVertical, centerY);
        });
    });
}

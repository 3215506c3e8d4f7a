/*
 * Builds the exact descriptor text expected when a shape layer is made, so that a test can compare
 * the whole event as one string. made() puts the common frame around a shape body; quad(),
 * polygonLayout() and arrowhead() supply indented pieces of that body, and corners() serves
 * polygonLayout(). The pieces are joined by plain concatenation, so each must end with a newline
 * and carry its own indentation, and the order of the appends is the order of the keys.
 */
#pragma once
// The descriptor text of a new shape layer's 'Mk  ' as the in-memory host
// prints it (platform/memhost/HostDescriptorText.h), for the maker tests of
// both the builders and the nodes.
#include <cstdio>
#include <string>
#include <utility>

namespace madeShapeText {

// Fifteen significant digits give back short decimals as typed: 384.04 stays 384.04, where 17
// digits would show the binary rounding. A whole value prints without a point, so 255 gives 255.
inline std::string num(double v)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15g", v);
    return buffer;
}

inline std::string rgb(const std::string& indent, int r, int g, int b)
{
    return indent + "'Clr ' Objc 'RGBC'\n" + indent + "  'Rd  ' doub " + num(r) + "\n" + indent + "  'Grn ' doub " +
           num(g) + "\n" + indent + "  'Bl  ' doub " + num(b) + "\n";
}

// Both colours are printed even when their side is off; fill and stroke only choose the two
// enabled flags.
struct PaintText
{
    bool fill;
    int fillRgb[3];
    bool stroke;
    int strokeRgb[3];
    double width;
};

// The whole event: the frame around shape, which starts with its 'Shp ' line.
inline std::string made(const std::string& shape, const PaintText& p)
{
    // The fill colour is indented by four spaces and the stroke colour by six, because the latter
    // sits one object deeper, in the stroke's content.
    return "'null' obj \n  \"contentLayer\" class\n'Usng' Objc \"contentLayer\"\n"
           "  'Type' Objc \"solidColorLayer\"\n" +
           rgb("    ", p.fillRgb[0], p.fillRgb[1], p.fillRgb[2]) + shape +
           "  \"strokeStyle\" Objc \"strokeStyle\"\n    \"strokeStyleVersion\" long 2\n"
           "    \"strokeEnabled\" bool " +
           (p.stroke ? "true" : "false") + "\n    \"fillEnabled\" bool " + (p.fill ? "true" : "false") +
           "\n    \"strokeStyleLineWidth\" UntF '#Pxl' " + num(p.width) +
           "\n    \"strokeStyleLineDashOffset\" UntF '#Pnt' 0\n    \"strokeStyleMiterLimit\" doub 100\n"
           "    \"strokeStyleScaleLock\" bool false\n    \"strokeStyleStrokeAdjust\" bool false\n"
           "    \"strokeStyleLineDashSet\" VlLs\n    \"strokeStyleBlendMode\" enum 'BlnM' 'Nrml'\n"
           "    \"strokeStyleOpacity\" UntF '#Prc' 100\n    \"strokeStyleContent\" Objc \"solidColorLayer\"\n" +
           rgb("      ", p.strokeRgb[0], p.strokeRgb[1], p.strokeRgb[2]);
}

// The default paint text: white fill on, black stroke off, width 0.
inline const PaintText kPlain = {true, {255, 255, 255}, false, {0, 0, 0}, 0};

// Takes edges, not sizes: a box at x 10, y 20 of 100 by 50 is quad(20, 10, 70, 110).
inline std::string quad(double top, double left, double bottom, double right)
{
    return "    \"unitValueQuadVersion\" long 1\n    'Top ' UntF '#Pxl' " + num(top) + "\n    'Left' UntF '#Pxl' " +
           num(left) + "\n    'Btom' UntF '#Pxl' " + num(bottom) + "\n    'Rght' UntF '#Pxl' " + num(right) + "\n";
}

// The argument order is left, top, right, bottom, unlike quad(). The points run clockwise from the
// top left. The key comes without quotes, which are added here.
inline std::string corners(const char* key, double l, double t, double r, double b)
{
    std::string out = std::string("    \"") + key + "\" Objc 'null'\n";
    const std::pair<const char*, std::pair<double, double>> points[] = {
        {"A", {l, t}}, {"B", {r, t}}, {"C", {r, b}}, {"D", {l, b}}};
    for (const auto& [name, point] : points)
        out += std::string("      \"rectangleCorner") + name + "\" Objc 'Pnt '\n        'Hrzn' doub " +
               num(point.first) + "\n        'Vrtc' doub " + num(point.second) + "\n";
    return out;
}

// A polygon's or triangle's layout; middle goes after the integer radius.
inline std::string polygonLayout(int origin, int sides, int radius, double l, double t, double r, double b,
                          const std::string& middle, double pixelRadius, const std::string& tail)
{
    // The box is written four times and the radius twice: 12.7 appears as the integer 12 and,
    // through pixelRadius, as 12.7.
    return "    \"keyOriginType\" long " + std::to_string(origin) + "\n" + corners("keyOriginBoxCorners", l, t, r, b) +
           "    \"keyOriginPolySides\" long " + std::to_string(sides) + "\n    \"keyOriginPolyCornerRadius\" long " +
           std::to_string(radius) + "\n" + middle + "    \"keyOriginShapeBBox\" Objc \"classFloatRect\"\n" +
           "      'Top ' doub " + num(t) + "\n      'Left' doub " + num(l) + "\n      'Btom' doub " + num(b) +
           "\n      'Rght' doub " + num(r) + "\n" + corners("keyOriginPolyPreviousTightBoxCorners", l, t, r, b) +
           corners("keyOriginPolyTrueRectCorners", l, t, r, b) +
           "    \"keyOriginPolyPixelHSF\" doub 1\n    'Trnf' Objc 'Trnf'\n      \"xx\" doub 1\n      \"xy\" doub 0\n"
           "      \"yx\" doub 0\n      \"yy\" doub 1\n      \"tx\" doub 0\n      \"ty\" doub 0\n"
           "    \"sides\" long " +
           std::to_string(sides) + "\n    \"polygonCornerRadius\" UntF '#Pxl' " + num(pixelRadius) + "\n" + tail;
}

// Unlike corners(), the key must bring its own quotes, as in 'StrA' with its single quotes.
inline std::string arrowhead(const char* key, double width, double length, double concavity)
{
    return std::string("    ") + key + " Objc 'cArw'\n      'Wdth' doub " + num(width) + "\n      'Lngt' doub " +
           num(length) + "\n      'Cncv' UntF '#Prc' " + num(concavity) + "\n      'On  ' bool true\n";
}

} // namespace madeShapeText

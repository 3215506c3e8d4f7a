// The glyphs that sit on the dark panels (tree branch arrows, the add and
// delete buttons of the parameter and variable lists, the action tiles, the
// category list, tool bars and menus) stand out from them.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>

#include <cmath>

namespace {

double luminance(const QColor& colour)
{
    auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

// The mean colour of the mostly opaque pixels.
QColor glyphColour(const QImage& image)
{
    double red = 0, green = 0, blue = 0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() < 200)
                continue;
            red += pixel.redF();
            green += pixel.greenF();
            blue += pixel.blueF();
            ++count;
        }
    if (count == 0)
        return QColor();
    return QColor::fromRgbF(float(red / count), float(green / count), float(blue / count));
}

TEST(IconContrast, GlyphsOnTheDarkPanelsAreReadable)
{
    // The nodes list tree (64, 64, 64), the list sections (70, 70, 70) and
    // the action tiles (77, 77, 77).
    const QColor panels[] = {QColor(64, 64, 64), QColor(70, 70, 70), QColor(77, 77, 77)};
    const char* const icons[] = {
        ":/CollapseWidget/Icons/arrow_collapsed_100.png",
        ":/CollapseWidget/Icons/arrow_expanded_100.png",
        ":/CollapseWidget/Icons/add_100.png",
        ":/CollapseWidget/Icons/delete_100.png",
        ":/Icons/action-64.png",
        ":/Icons/category_24.png",
        ":/Icons/add_category-16.png",
        ":/Icons/remove_category-16.png",
        ":/Icons/move_up-16.png",
        ":/Icons/move_down-16.png",
        ":/Icons/undo-100.png",
        ":/Icons/redo-100.png",
        ":/Icons/cut-100.png",
        ":/Icons/save-100.png",
        ":/Icons/exit-100.png",
        ":/Icons/closed-100.png",
        ":/Icons/zoom-in-100.png",
        ":/Icons/zoom-out-100.png",
        ":/Icons/zoom-to-actual-size-100.png",
        ":/Icons/items-up-100.png",
        ":/Icons/items-down-100.png",
        ":/Icons/items-clear-100.png",
    };
    for (const char* path : icons) {
        const QImage image(QString::fromLatin1(path));
        ASSERT_FALSE(image.isNull()) << path;
        const QColor glyph = glyphColour(image);
        ASSERT_TRUE(glyph.isValid()) << path << " has no opaque pixels";
        for (const QColor& panel : panels) {
            // Contrast ratio as the accessibility guidelines count it; 3:1 is
            // their floor for graphical objects.
            const double ratio = (luminance(glyph) + 0.05) / (luminance(panel) + 0.05);
            EXPECT_GE(ratio, 3.0) << path << " on " << panel.name().toStdString();
        }
    }
}

} // namespace

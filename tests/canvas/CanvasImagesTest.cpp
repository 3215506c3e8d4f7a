/*
 * Loads the check box and node menu images straight from the Qt resources and judges them by size
 * and alpha counts, then checks that the NodeImages accessors return the expected sizes and tell
 * their states apart.
 */
#include "canvas/NodeImages.h"
#include "canvas/Style.h"


#include <QtGui/QImage>

#include <gtest/gtest.h>

using namespace QtNodes;

namespace {

struct ImageCase
{
    const char* path;
    int size;
};

// Every image the node painter loads is built in, at its size, and draws a
// shape: most pixels visible, some of them opaque, some fully transparent.
TEST(CanvasImages, BuiltInImagesLoad)
{
    // Comes before the first load, because a ":/" path resolves only among registered resources.
    Style::ensureResources();
    const ImageCase cases[] = {
        {":/check-checked.png", 24},          {":/check-unchecked.png", 24},
        {":/check-checked-pressed.png", 24},  {":/check-unchecked-pressed.png", 24},
        {":/check-checked-disabled.png", 24}, {":/check-unchecked-disabled.png", 24},
        {":/node-menu-100.png", 100},
    };
    for (const ImageCase& c : cases) {
        QImage image;
        ASSERT_TRUE(image.load(QString::fromLatin1(c.path))) << c.path;
        EXPECT_EQ(image.size(), QSize(c.size, c.size)) << c.path;
        // Gives each pixel an alpha value whatever format the file decoded to; an image without
        // transparency reads 255 throughout and fails the last check.
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        int visible = 0;
        int opaque = 0;
        int clear = 0;
        for (int y = 0; y < argb.height(); ++y)
            for (int x = 0; x < argb.width(); ++x) {
                const int a = qAlpha(argb.pixel(x, y));
                // Each comparison adds 0 or 1, so an opaque pixel counts as visible too.
                visible += a > 0;
                opaque += a == 255;
                clear += a == 0;
            }
        // For 24x24 that is 576 pixels: at least 289 visible and, by integer division, 58 opaque.
        EXPECT_GT(visible, argb.width() * argb.height() / 2) << c.path;
        EXPECT_GT(opaque, argb.width() * argb.height() / 10) << c.path;
        EXPECT_GT(clear, 0) << c.path;
    }
}

// The painter's accessors hand out these images; checked and unchecked differ.
TEST(CanvasImages, PainterImagesAreTheResources)
{
    for (bool pressed : {false, true})
        for (bool disabled : {false, true}) {
            const QImage& on = NodeImages::checkBox(true, pressed, disabled);
            const QImage& off = NodeImages::checkBox(false, pressed, disabled);
            EXPECT_EQ(on.size(), QSize(24, 24));
            EXPECT_EQ(off.size(), QSize(24, 24));
            EXPECT_NE(on, off);
        }
    EXPECT_NE(NodeImages::checkBox(true, false, false), NodeImages::checkBox(true, false, true));
    // The result has the requested size, not the 100x100 of the resource.
    EXPECT_EQ(NodeImages::nodeMenu(QSize(20, 20)).size(), QSize(20, 20));
}

} // namespace

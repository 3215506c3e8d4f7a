// Icons read when first needed answer what icons read at once answer.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "editor/widgets/DeferredIcon.h"

namespace {

const QString kNormal = QStringLiteral(":/Icons/libraries-remove-100.png");
const QString kDisabled = QStringLiteral(":/Icons/libraries-remove-100-disabled.png");

// The reference that deferred icons are measured against. The disabled file is registered for both
// On and Off, the normal one for Off alone.
QIcon readAtOnce()
{
    QIcon icon;
    icon.addFile(kNormal, QSize(), QIcon::Normal, QIcon::Off);
    icon.addFile(kDisabled, QSize(), QIcon::Disabled, QIcon::Off);
    icon.addFile(kDisabled, QSize(), QIcon::Disabled, QIcon::On);
    return icon;
}

QImage painted(const QIcon& icon, QIcon::Mode mode)
{
    QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels; without the fill, two equal paintings could compare as
    // different.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The 2 pixel margin around the target also shows up painting that is misplaced or spills over
    // the rectangle.
    icon.paint(&painter, QRect(2, 2, 20, 20), Qt::AlignCenter, mode);
    return image;
}

} // namespace

TEST(DeferredIcon, GivesTheImagesSizesAndPaintingOfTheFilesInEveryMode)
{
    const QIcon expected = readAtOnce();
    // If the image files could not be found, both sides might be equally empty and the comparisons
    // would prove nothing.
    ASSERT_FALSE(expected.isNull());
    for (const QIcon& icon : {deferredIcon(kNormal, kDisabled), QIcon(deferredIcon(kNormal, kDisabled))}) {
        EXPECT_FALSE(icon.isNull());
        // Active has no file of its own in the reference, so the choice of a substitute is
        // compared as well.
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
            for (const QSize size : {QSize(16, 16), QSize(100, 100), QSize(200, 120)}) {
                EXPECT_EQ(icon.actualSize(size, mode), expected.actualSize(size, mode)) << mode;
                EXPECT_EQ(icon.pixmap(size, mode).toImage(), expected.pixmap(size, mode).toImage()) << mode;
            }
            EXPECT_EQ(painted(icon, mode), painted(expected, mode)) << mode;
            EXPECT_EQ(icon.availableSizes(mode), expected.availableSizes(mode)) << mode;
        }
    }
    // The disabled look is the disabled file's, not the normal one greyed.
    EXPECT_NE(expected.pixmap(QSize(16, 16), QIcon::Disabled).toImage(),
              expected.pixmap(QSize(16, 16), QIcon::Normal).toImage());

    const QIcon single = deferredIcon(kNormal);
    EXPECT_EQ(single.pixmap(QSize(32, 32)).toImage(), QIcon(kNormal).pixmap(QSize(32, 32)).toImage());
}

// A copy made before the files are read and the icon it came from each read them.
TEST(DeferredIcon, CopiesAndAddedFilesBehaveAsWithAnIconReadAtOnce)
{
    QIcon icon = deferredIcon(kNormal);
    QIcon copy = icon;
    // QIcon shares its data between copies until one is changed. Adding a file here, before any
    // pixmap has been asked for, must affect the copy alone.
    copy.addFile(kDisabled, QSize(), QIcon::Disabled, QIcon::Off);
    QIcon expected(kNormal);
    QIcon expectedCopy = expected;
    expectedCopy.addFile(kDisabled, QSize(), QIcon::Disabled, QIcon::Off);
    // Disabled mode is where the two differ: the icon has just its normal file to go on, while the
    // copy has the added one.
    EXPECT_EQ(icon.pixmap(QSize(16, 16), QIcon::Disabled).toImage(),
              expected.pixmap(QSize(16, 16), QIcon::Disabled).toImage());
    EXPECT_EQ(copy.pixmap(QSize(16, 16), QIcon::Disabled).toImage(),
              expectedCopy.pixmap(QSize(16, 16), QIcon::Disabled).toImage());
}

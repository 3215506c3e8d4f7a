/*
 * Loads caption images lazily into function-local statics and returns references to them, so a
 * reference from nodeMenu shows different content once another size is requested.
 */
#include "canvas/NodeImages.h"

#include "canvas/Style.h"

#include <QtCore/QString>

namespace QtNodes {

const QImage& NodeImages::checkBox(bool checked, bool pressed, bool disabled)
{
    // Index: disabled (0, 1), pressed (2, 3), plain (4, 5); checked first.
    constexpr int ImageCount = 6;
    constexpr int PressedIndex = 2;
    constexpr int PlainIndex = 4;
    static QImage images[ImageCount];
    static bool tried[ImageCount] = {};
    static const char* const names[ImageCount] = {
        ":/check-checked-disabled.png", ":/check-unchecked-disabled.png",
        ":/check-checked-pressed.png",  ":/check-unchecked-pressed.png",
        ":/check-checked.png",          ":/check-unchecked.png"};
    // Disabled takes precedence over pressed. An unchecked, pressed, enabled box gives 2 + 1 = 3.
    const int index = (disabled ? 0 : pressed ? PressedIndex : PlainIndex) + (checked ? 0 : 1);
    // The flag stops a failed load from being repeated at every paint; a null image is returned
    // instead.
    if (images[index].isNull() && !tried[index]) {
        Style::ensureResources();
        images[index].load(QString::fromLatin1(names[index]));
        tried[index] = true;
    }
    return images[index];
}

const QImage& NodeImages::nodeMenu(QSize size)
{
    static QImage source;
    static bool loaded = false;
    static QImage scaled;
    if (!loaded) {
        Style::ensureResources();
        source.load(QStringLiteral(":/node-menu-100.png"));
        loaded = true;
    }
    // Scaling starts from the untouched source, so repeated size changes do not degrade the image.
    if (!source.isNull() && scaled.size() != size)
        scaled = source.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return scaled;
}

} // namespace QtNodes

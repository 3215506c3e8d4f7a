/*
 * Draws the round mark of a value type on first request and answers later requests for the same id
 * from a cache. The cache lives until the program ends and is never cleared, so a later change to
 * a type's colours does not reach a mark already drawn.
 */
#include "model/typepickers/ValueTypeIcon.h"

#include "model/types/TypesRegistry.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr int kIconSide = 14;
// QPainter angles are in sixteenths of a degree.
constexpr int kHalfTurn = 180 * 16;

} // namespace

QIcon valueTypeIcon(int valueType)
{
    static QHash<int, QIcon> cache;
    const auto found = cache.constFind(valueType);
    if (found != cache.constEnd())
        return *found;
    // The Boolean type's description for an unregistered type.
    const QtNodes::NodeDataType type = TypesRegistry::instance()->nodeDataType(valueType);
    QPixmap pixmap(kIconSide, kIconSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    const QRectF disc(0, 0, kIconSide, kIconSide);
    if (type.twoTone) {
        painter.setBrush(type.color);
        // Angles run counter-clockwise from three o'clock: half a turn from 0 fills the upper
        // half, and half a turn from 180 degrees (2880 units) the lower one.
        painter.drawChord(disc, 0, kHalfTurn);
        painter.setBrush(type.secondColor);
        painter.drawChord(disc, kHalfTurn, kHalfTurn);
    } else {
        painter.setBrush(type.color);
        painter.drawEllipse(disc);
    }
    // Painting has to end before the pixmap is handed to the icon.
    painter.end();
    return *cache.insert(valueType, QIcon(pixmap));
}

#pragma once
#include "canvas/Definitions.h"
#include "canvas/LaidOutText.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <Qt>

class FocusLineEdit;
class QFontMetrics;
class QObject;
class QStyle;
class QPainter;
class QWidget;
namespace QtNodes {
class AbstractNodeWidgetItem;
class NodeGraphicsObject;
} // namespace QtNodes

// What the body rows share: the text measure, their icon caches, the grey
// pens, the cursor of the node item and the way a row asks for its editor.
namespace bodyitems {

// Horizontal extent of a text in the application's default font: the right
// edge minus the left edge of its bounding rectangle (-1 for an empty text).
int textExtent(const QString& text);
// Bottom minus top of the same rectangle.
int textVerticalExtent(const QString& text);
// The two extents added, the text measured once.
int textExtentsSum(const QString& text);

// (v, v, v) at full opacity.
inline QColor grey(int v)
{
    return QColor(v, v, v);
}

// A resource image scaled smoothly to a size, cached process-wide per path:
// the scaled copy is rebuilt only when another size is asked for.
const QImage& scaledIcon(const QString& path, QSize size,
                         Qt::AspectRatioMode mode = Qt::KeepAspectRatio);
// The resource image itself, loaded once.
const QImage& icon(const QString& path);

// Draws a rounded rectangle (radii 3) with a fill and an outline of one
// pixel.
void drawRoundedBox(QPainter* painter, const QRectF& rect, const QColor& fill, const QColor& outline);

// Sets the cursor shown over the node item.
void setNodeCursor(QtNodes::NodeGraphicsObject& node, Qt::CursorShape shape);

// True when the node lies in the editor's graph scene, the only scene in
// which rows open their editors.
bool inEditorScene(QtNodes::NodeGraphicsObject& node);
// Asks the node's scene to embed the row's editor; false (and nothing
// opened) outside the editor's graph scene.
bool openEditor(QtNodes::NodeGraphicsObject& node, QtNodes::NodeId nodeId, QtNodes::AbstractNodeWidgetItem* item);

// "QWidget { background-color: rgb(r, g, b); }" for the editors' containers.
QString backgroundSheet(const QColor& background);

// The style sheets of the embedded editors.
QString lineEditSheet();
QString spinBoxSheet(const QString& boxClass);

// The line edit an editor embeds: the text, sized to the box plus a pixel
// around it, in the dark sheet, with open set while its context menu shows
// (the menu takes the focus; the line edit gets it back after).
FocusLineEdit* makeLineEdit(const QString& text, const QRectF& box, QObject* owner, bool& menuOpen);

// The dark sheet of the embedded combo boxes.
QString comboSheet();

// A single-line text kept laid out between paints (the canvas's own).
using QtNodes::LaidOutText;

// Draws a text on one line in rect, vertically centred, at the left or the
// right (Qt::AlignLeft or Qt::AlignRight), and answers the rectangle it
// took. The layout is made again only when the text changed.
inline QRectF drawLine(QPainter* painter, const QRectF& rect, const QString& text, Qt::Alignment side,
                       LaidOutText& cache)
{
    return QtNodes::drawTextLine(painter, rect, text, side, cache);
}

// The "Fusion" style the embedded combo boxes use, one for the process.
QStyle* fusionStyle();

// A text as the rows show it: elided at the right to a width.
QString elided(const QString& text, int width, const QFontMetrics& metrics);

} // namespace bodyitems

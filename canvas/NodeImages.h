#pragma once

#include <QtCore/QSize>
#include <QtGui/QImage>

namespace QtNodes {

// Process-wide caches of the images painted in node captions, loaded from the
// built-in resources on first use: six 24x24 check box images and the node-menu
// image, rescaled whenever it is drawn at another size.
class NodeImages
{
public:
    static const QImage& checkBox(bool checked, bool pressed, bool disabled);
    static const QImage& nodeMenu(QSize size);
};

} // namespace QtNodes

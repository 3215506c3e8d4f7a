#include "editor/window/GraphicsViewToolTipEventFilter.h"

#include "editor/widgets/CustomToolTipManager.h"
#include "editor/widgets/CustomToolTipWidget.h"

#include <QGraphicsItem>
#include <QGraphicsView>
#include <QHelpEvent>
#include <QMouseEvent>

#include <cmath>

namespace {

void hideBubble()
{
    if (CustomToolTipManager* manager = CustomToolTipManager::instance())
        manager->hideText();
}

} // namespace

GraphicsViewToolTipEventFilter::GraphicsViewToolTipEventFilter(QGraphicsView* view)
    : QObject(view)
    , m_watchedView(view)
    , m_view(view)
{}

GraphicsViewToolTipEventFilter::~GraphicsViewToolTipEventFilter() = default;

QString GraphicsViewToolTipEventFilter::itemToolTipAt(const QPoint& pos) const
{
    QGraphicsItem* item = m_view->itemAt(pos);
    return item ? item->toolTip().trimmed() : QString();
}

bool GraphicsViewToolTipEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (m_watchedView.isNull())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ToolTip: {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString text = itemToolTipAt(help->pos());
        CustomToolTipManager* manager = CustomToolTipManager::instance();
        if (manager) {
            if (text.isEmpty())
                manager->hideText();
            else
                manager->showTextFor(m_view->viewport(), help->globalPos(), text);
        }
        return true;
    }
    case QEvent::MouseMove: {
        const QPointF p = static_cast<QMouseEvent*>(event)->position();
        const QPoint rounded(int(std::round(p.x())), int(std::round(p.y())));
        if (itemToolTipAt(rounded).isEmpty())
            hideBubble();
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::FocusOut:
    case QEvent::Leave:
    case QEvent::WindowDeactivate:
    case QEvent::Wheel:
        hideBubble();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

#include "editor/widgets/CustomToolTipManager.h"

#include "editor/widgets/CustomToolTipWidget.h"
#include "editor/widgets/HeldPolish.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>

namespace {

QPointer<CustomToolTipManager> g_manager;

// The nodes list delegate shows its own help bubbles, also while a pop-up is
// open; it is recognised by its class name so this layer needs no link to it.
const char* const kNodesListDelegateClass = "NodesListDelegate";

bool isNodesListViewport(QWidget* widget, const QPoint& pos)
{
    auto* view = widget ? qobject_cast<QAbstractItemView*>(widget->parentWidget()) : nullptr;
    if (!view || view->viewport() != widget)
        return false;
    QAbstractItemDelegate* delegate = view->itemDelegateForIndex(view->indexAt(pos));
    return delegate && delegate->inherits(kNodesListDelegateClass);
}

} // namespace

CustomToolTipManager* CustomToolTipManager::instance()
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app)
        return nullptr;
    if (g_manager && g_manager->parent() == app)
        return g_manager;
    g_manager = new CustomToolTipManager(app);
    app->installEventFilter(g_manager);
    return g_manager;
}

CustomToolTipManager::CustomToolTipManager(QObject* parent)
    : QObject(parent)
{
}

CustomToolTipManager::~CustomToolTipManager()
{
    if (!m_toolTipWidget)
        return;
    m_toolTipWidget->hideNow();
    delete m_toolTipWidget;
}

CustomToolTipWidget* CustomToolTipManager::toolTipWidget() const
{
    if (!m_toolTipWidget) {
        m_toolTipWidget = new CustomToolTipWidget;
        // The bubble is polished when the first tool tip shows it.
        holdPolishUntilShown(m_toolTipWidget);
    }
    return m_toolTipWidget;
}

void CustomToolTipManager::showTextFor(QObject* target, const QPoint& globalPos, const QString& text)
{
    if (m_target != target) {
        if (m_target)
            disconnect(m_target, &QObject::destroyed, this, &CustomToolTipManager::hideText);
        if (target)
            connect(target, &QObject::destroyed, this, &CustomToolTipManager::hideText);
    }
    m_target = target;
    toolTipWidget()->showText(globalPos, text);
}

void CustomToolTipManager::hideText()
{
    if (m_toolTipWidget && m_toolTipWidget->isVisible()) {
        if (m_target)
            disconnect(m_target, &QObject::destroyed, this, &CustomToolTipManager::hideText);
        m_target = nullptr;
        m_toolTipWidget->hideNow();
    }
}

QString CustomToolTipManager::toolTipTextAt(QWidget* widget, const QPoint& pos)
{
    if (!widget)
        return {};
    if (!widget->toolTip().isEmpty())
        return widget->toolTip();
    auto* view = qobject_cast<QAbstractItemView*>(widget->parentWidget());
    if (!view)
        return {};
    const QModelIndex index = view->indexAt(pos);
    const QString tip = index.data(Qt::ToolTipRole).toString();
    return tip.isEmpty() ? index.data(Qt::StatusTipRole).toString() : tip;
}

bool CustomToolTipManager::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::FocusOut:
    case QEvent::WindowDeactivate:
    case QEvent::Wheel:
    case QEvent::ApplicationDeactivate:
        hideText();
        break;
    case QEvent::Leave:
    case QEvent::Hide:
    case QEvent::Close:
        if (watched == m_target && watched)
            hideText();
        break;
    case QEvent::ToolTip: {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            break;
        auto* help = static_cast<QHelpEvent*>(event);
        if (QApplication::activePopupWidget()) {
            if (isNodesListViewport(widget, help->pos()))
                break;
            event->accept();
            return true;
        }
        const QString text = toolTipTextAt(widget, help->pos());
        if (text.isEmpty())
            break;
        showTextFor(widget, help->globalPos(), text);
        event->accept();
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

#include "editor/widgets/RoundedMenuProxyStyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChildEvent>
#include <QEvent>
#include <QMenu>
#include <QPainter>
#include <QStyleFactory>

namespace {

// Dynamic properties that keep polish and restyling from re-entering
// themselves: changing a menu's flags or sheet polishes it again.
const char* const kConfiguring = "_rms_configuring";
const char* const kRestyling = "_rms_restyling";
const int kMinimumMenuWidth = 110;
const double kCornerRadius = 8.0;

// A style sheet's minimum width ("min-width") is set on the button as a hard
// minimum, which a layout short of room squeezes a longer caption down to: a
// box of five buttons showed "Add Duplicate" as "dd Duplicat". The sheet's
// minimum is part of the button's size hint as well, so a hard one that is
// no wider than the hint goes (it adds nothing to the hint until a longer
// caption comes): a layout then gives the button at least its hint, the whole
// caption in its own font with padding and border and the sheet's minimum,
// also after the caption changes. A width its owner fixed (a maximum) is left
// as it is.
void keepCaptionWhole(QObject* object)
{
    auto* button = qobject_cast<QAbstractButton*>(object);
    if (!button || button->maximumWidth() < QWIDGETSIZE_MAX)
        return;
    if (button->minimumWidth() > 0 && button->minimumWidth() <= button->minimumSizeHint().width())
        button->setMinimumWidth(0);
}

} // namespace

// The sheet sets its minimum while the button is polished, after the
// application style's part of the polish and after the events a filter of
// the button's own sees first; the parent is told once the polish is done
// (ChildPolished), and a sheet changed later sends the button a style change
// once it is applied. The filter is the application's, so no button made
// anywhere in the program escapes it.
class RoundedMenuProxyStyle::CaptionKeeper : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildPolished)
            keepCaptionWhole(static_cast<QChildEvent*>(event)->child());
        else if (event->type() == QEvent::StyleChange)
            keepCaptionWhole(watched);
        return false;
    }
};

RoundedMenuProxyStyle::RoundedMenuProxyStyle(QStyle* baseStyle)
    : QProxyStyle(baseStyle)
    , m_captionKeeper(new CaptionKeeper(this))
{}

RoundedMenuProxyStyle::~RoundedMenuProxyStyle() = default;

QString RoundedMenuProxyStyle::menuStyleSheet()
{
    return QStringLiteral(
        "QMenu { background: transparent; border: none; padding: 4px 0px; }"
        "QMenu::item { background: transparent; padding: 5px 20px 5px 10px; color: #e0e0e0; "
        "margin: 0px 4px; }"
        "QMenu::item:disabled { color: #757575; }"
        "QMenu::item:selected { background: #2a6bb5; color: white; border-radius: 4px; }"
        "QMenu::item:disabled:selected { background: transparent; color: #757575; }"
        "QMenu::icon { padding-left: 15px; }"
        "QMenu::separator { height: 1px; background: #555; margin: 4px 10px; }"
        "QMenu::indicator { width: 12px; height: 12px; border-radius: 3px; "
        "border: 1px solid rgb(128, 128, 128); background: rgb(71, 71, 71); margin-left: 8px; }"
        "QMenu::indicator:checked { background: rgb(212, 212, 212); border-color: rgb(212, 212, 212); "
        "image: url(:/Icons/CheckBox_Check.png); }"
        "QMenu::indicator:checked:disabled { background: rgb(130, 130, 130); "
        "border-color: rgb(130, 130, 130); image: url(:/Icons/CheckBox_Check_Disabled.png); }"
        "QMenu::indicator:unchecked:disabled { background: rgb(77, 77, 77); "
        "border-color: rgb(102, 102, 102); }"
        "QMenu::indicator:unchecked:pressed { background: rgb(56, 56, 56); }");
}

RoundedMenuProxyStyle* RoundedMenuProxyStyle::createApplicationStyle()
{
    QStyle* base = QStyleFactory::create(QStringLiteral("windowsvista"));
    if (!base)
        base = QStyleFactory::create(QStringLiteral("Fusion"));
    return new RoundedMenuProxyStyle(base);
}

void RoundedMenuProxyStyle::polish(QApplication* application)
{
    QProxyStyle::polish(application);
    application->installEventFilter(m_captionKeeper);
}

void RoundedMenuProxyStyle::unpolish(QApplication* application)
{
    application->removeEventFilter(m_captionKeeper);
    QProxyStyle::unpolish(application);
}

void RoundedMenuProxyStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    auto* menu = qobject_cast<QMenu*>(widget);
    if (!menu || menu->property(kConfiguring).toBool())
        return;
    menu->setProperty(kConfiguring, true);
    menu->setAttribute(Qt::WA_TranslucentBackground);
    menu->setWindowFlags(menu->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    menu->setContentsMargins(0, 0, kShadowMargin, kShadowMargin);
    menu->setMinimumWidth(kMinimumMenuWidth);
    const QString own = menu->styleSheet();
    menu->setStyleSheet(own.isEmpty() ? menuStyleSheet() : own + menuStyleSheet());
    menu->installEventFilter(this);
    menu->setProperty(kConfiguring, false);
}

void RoundedMenuProxyStyle::unpolish(QWidget* widget)
{
    auto* menu = qobject_cast<QMenu*>(widget);
    if (menu && !menu->property(kConfiguring).toBool()) {
        menu->removeEventFilter(this);
        menu->setContentsMargins(0, 0, 0, 0);
    }
    QProxyStyle::unpolish(widget);
}

int RoundedMenuProxyStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                       const QWidget* widget) const
{
    if (metric == PM_MenuPanelWidth && qobject_cast<const QMenu*>(widget))
        return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

bool RoundedMenuProxyStyle::eventFilter(QObject* watched, QEvent* event)
{
    auto* menu = qobject_cast<QMenu*>(watched);
    if (menu) {
        if (event->type() == QEvent::Paint) {
            paintMenuPanel(menu);
        } else if (event->type() == QEvent::StyleChange && !menu->property(kRestyling).toBool()) {
            const QString sheet = menu->styleSheet();
            if (!sheet.endsWith(menuStyleSheet(), Qt::CaseSensitive)) {
                menu->setProperty(kRestyling, true);
                menu->setStyleSheet(sheet + menuStyleSheet());
                menu->setProperty(kRestyling, false);
            }
        }
    }
    return QProxyStyle::eventFilter(watched, event);
}

void RoundedMenuProxyStyle::paintMenuPanel(QWidget* menu)
{
    QPainter painter(menu);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(menu->rect()).adjusted(0, 0, -kShadowMargin, -kShadowMargin);
    painter.setPen(Qt::NoPen);
    // The shadow: ten widening rounded rectangles, darkest next to the body.
    for (int n = kShadowMargin; n >= 1; --n) {
        const int alpha = static_cast<int>((1.0 - n / 10.0) * 30.0);
        painter.setBrush(QColor(0, 0, 0, alpha));
        const double radius = 0.4 * n + kCornerRadius;
        painter.drawRoundedRect(r.adjusted(2, 2, n, n), radius, radius);
    }
    painter.setBrush(QColor(56, 56, 56));
    painter.drawRoundedRect(r, kCornerRadius, kCornerRadius);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(85, 85, 85), 1, Qt::SolidLine));
    painter.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius, kCornerRadius);
}

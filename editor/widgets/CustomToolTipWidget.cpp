/*
 * Shows a text in a frameless, translucent window that takes neither focus nor mouse input.
 * showText measures the text, fixes the sizes of label and bubble, and places the window beside
 * the given point within the screen. A window that is already visible jumps to its new place,
 * while a hidden one fades and slides in. Each showing restarts the one-shot timer that hides the
 * window. Hiding leads to resetHidden, which forgets the text, so the next showing measures
 * afresh.
 */
#include "editor/widgets/CustomToolTipWidget.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QLabel>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

const int kMinimumTime = 2800;
const int kMaximumTime = 13000;
const int kTimePerCharacter = 42;
const int kBaseTime = 1200;
const int kMinimumTextWidth = 88;
const int kMaximumTextWidth = 460;
const QPoint kCursorOffset(12, 18);
const QPoint kSlideOffset(0, 4);

bool isRich(const QString& text)
{
    return Qt::mightBeRichText(text);
}

} // namespace

// Has no parent, so whoever makes the widget must also delete it.
CustomToolTipWidget::CustomToolTipWidget()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);

    m_bubble = new QFrame(this);
    m_bubble->setObjectName(QStringLiteral("customTooltipBubble"));
    m_bubble->setStyleSheet(QStringLiteral(
        "QFrame#customTooltipBubble {background-color: rgba(40, 40, 40, 246);border: 1px solid "
        "rgba(128, 128, 128, 52);border-radius: 7px;}QFrame#customTooltipBubble a {color: "
        "#dddddd;text-decoration: underline;}"));
    auto* shadow = new QGraphicsDropShadowEffect(m_bubble);
    shadow->setBlurRadius(16);
    shadow->setOffset(0, 3);
    shadow->setColor(QColor(0, 0, 0, 78));
    m_bubble->setGraphicsEffect(shadow);

    m_label = new QLabel(m_bubble);
    m_label->setWordWrap(true);
    m_label->setTextInteractionFlags(Qt::NoTextInteraction);
    m_label->setOpenExternalLinks(false);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_label->setStyleSheet(QStringLiteral("color: rgb(232, 232, 232); background: transparent; border: none;"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 12, 12, 12);
    outer->addWidget(m_bubble);
    auto* inner = new QVBoxLayout(m_bubble);
    inner->setContentsMargins(16, 12, 16, 12);
    inner->addWidget(m_label);

    m_hideTimer = new QTimer(this);
    m_hideTimer->setSingleShot(true);
    connect(m_hideTimer, &QTimer::timeout, this, &QWidget::hide);

    m_animationGroup = new QParallelAnimationGroup(this);
    m_fadeAnimation = new QPropertyAnimation(this, "windowOpacity", m_animationGroup);
    m_fadeAnimation->setDuration(120);
    m_fadeAnimation->setEasingCurve(QEasingCurve::OutCubic);
    m_slideAnimation = new QPropertyAnimation(this, "pos", m_animationGroup);
    m_slideAnimation->setDuration(140);
    m_slideAnimation->setEasingCurve(QEasingCurve::OutCubic);
    m_animationGroup->addAnimation(m_fadeAnimation);
    m_animationGroup->addAnimation(m_slideAnimation);
}

int CustomToolTipWidget::displayTime(const QString& text)
{
    QString plain = text;
    // Markup is stripped before counting, so "<b>Hi</b>" counts as 2 characters.
    if (isRich(text)) {
        QTextDocument document;
        document.setHtml(text);
        plain = document.toPlainText();
    }
    // Up to 38 characters give the minimum (38 * 42 + 1200 = 2796, raised to 2800), 100 give 5400,
    // and from 281 on the cap of 13000 holds.
    const int time = std::min(static_cast<int>(plain.length()) * kTimePerCharacter + kBaseTime, kMaximumTime);
    return std::max(time, kMinimumTime);
}

void CustomToolTipWidget::showText(const QPoint& globalPos, const QString& rawText)
{
    const QString text = rawText.trimmed();
    if (text.isEmpty()) {
        hideNow();
        return;
    }
    const int time = displayTime(text);

    // The same text shown again while visible skips the measuring and is just moved and given a
    // fresh timer.
    if (isHidden() || text != m_currentText) {
        const bool rich = isRich(text);
        m_label->setTextFormat(rich ? Qt::RichText : Qt::PlainText);
        m_label->setText(text);
        QTextDocument document;
        document.setDocumentMargin(0);
        document.setDefaultFont(m_label->font());
        if (rich)
            document.setHtml(text);
        else
            document.setPlainText(text);
        // A single word still gets 88 pixels, and a long line is wrapped at 460. The width must be
        // set before the size is read, since the height depends on the wrapping.
        const double width =
            std::clamp(document.idealWidth(), double(kMinimumTextWidth), double(kMaximumTextWidth));
        document.setTextWidth(width);
        // Rounded up, because losing a fraction of a pixel could wrap or clip the last word.
        const QSize textSize(std::max(1, int(std::ceil(document.size().width()))),
                             std::max(1, int(std::ceil(document.size().height()))));
        m_label->setFixedSize(textSize);
        // 32 and 24 are the inner layout's margins added up (16 + 16 and 12 + 12), so change them
        // together. A text of 100 x 20 gives a bubble of 132 x 44.
        m_bubble->setFixedSize(textSize + QSize(32, 24));
        adjustSize();
        m_currentText = text;
    }

    QPoint p = globalPos + kCursorOffset;
    QScreen* screen = QGuiApplication::screenAt(p);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen && screen->availableGeometry().isValid()) {
        const QRect area = screen->availableGeometry();
        if (p.x() + width() > area.right())
            p.setX(area.right() - width());
        // Flips above the point itself, not above the offset position, so the bubble does not
        // cover it: with a height of 68, a point at y 1060 and a bottom of 1079, 1078 + 68 is too
        // low and y becomes 992.
        if (p.y() + height() > area.bottom())
            p.setY(globalPos.y() - height());
        // Left and top are applied last, so a bubble too large for the screen keeps its beginning
        // in view.
        p.setX(std::max(p.x(), area.left()));
        p.setY(std::max(p.y(), area.top()));
    }

    // A running slide would go on setting the position and undo the move below.
    if (m_animationGroup->state() == QAbstractAnimation::Running)
        m_animationGroup->stop();
    if (isVisible()) {
        // A fade stopped halfway leaves a partial opacity behind.
        setWindowOpacity(1.0);
        move(p);
        raise();
    } else {
        // Start position and zero opacity are set before show(), otherwise the bubble could flash
        // at full strength first.
        move(p + kSlideOffset);
        setWindowOpacity(0.0);
        show();
        raise();
        m_fadeAnimation->setStartValue(0.0);
        m_fadeAnimation->setEndValue(1.0);
        m_slideAnimation->setStartValue(p + kSlideOffset);
        m_slideAnimation->setEndValue(p);
        m_animationGroup->start();
    }
    m_hideTimer->start(time);
}

void CustomToolTipWidget::hideNow()
{
    // Called here as well because hide() sends no hide event when the widget is already hidden.
    // Running it twice does no harm.
    resetHidden();
    hide();
}

void CustomToolTipWidget::hideEvent(QHideEvent* event)
{
    resetHidden();
    QWidget::hideEvent(event);
}

void CustomToolTipWidget::resetHidden()
{
    m_hideTimer->stop();
    if (m_animationGroup->state() == QAbstractAnimation::Running)
        m_animationGroup->stop();
    m_currentText.clear();
    setWindowOpacity(1.0);
}

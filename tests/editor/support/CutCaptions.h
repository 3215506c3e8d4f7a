#pragma once
// The buttons of a shown window whose caption is wider than the room their
// style leaves for it (the button less its border and padding), each named
// with both widths; empty when every caption shows whole.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

inline QStringList cutCaptions(const QWidget& window)
{
    QStringList cut;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        const auto* push = qobject_cast<const QPushButton*>(button);
        if (!button->isVisibleTo(&window) || button->text().isEmpty() || (!push && !qobject_cast<QCheckBox*>(button)))
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        // The room the style draws the caption in: a push button's contents,
        // a check box's text beside its indicator.
        const QRect room = button->style()->subElementRect(
            push ? QStyle::SE_PushButtonContents : QStyle::SE_CheckBoxContents, &option, button);
        int needed = QFontMetrics(button->font()).size(Qt::TextShowMnemonic, button->text()).width();
        if (!button->icon().isNull())
            needed += button->iconSize().width();
        if (room.width() < needed)
            cut << QStringLiteral("\"%1\": %2 px of room for %3 px of caption")
                       .arg(button->text())
                       .arg(room.width())
                       .arg(needed);
    }
    return cut;
}

#pragma once
// The widgets a window builds, with the window: what a test of the window's
// polish looks at. Qt's views and splitters measure the scroll bars and
// handles they make for themselves while they are made, so those are left out.
#include <QList>
#include <QScrollBar>
#include <QSplitterHandle>
#include <QStringList>
#include <QWidget>

inline QList<QWidget*> builtWidgetsOf(QWidget* window)
{
    QList<QWidget*> widgets{window};
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (!qobject_cast<QScrollBar*>(widget) && !qobject_cast<QSplitterHandle*>(widget))
            widgets << widget;
    return widgets;
}

// The class names of those widgets that are polished (or, with false, not).
inline QStringList classesPolished(const QList<QWidget*>& widgets, bool polished = true)
{
    QStringList names;
    for (const QWidget* widget : widgets)
        if (widget->testAttribute(Qt::WA_WState_Polished) == polished)
            names << QString::fromLatin1(widget->metaObject()->className());
    return names;
}

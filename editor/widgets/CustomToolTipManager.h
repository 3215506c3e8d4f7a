#pragma once
#include <QObject>
#include <QPointer>

class CustomToolTipWidget;

// The application-wide tool-tip service: an event filter on the application
// that shows widgets' tool tips in the dark bubble instead of the system's,
// and hides the bubble on any key or button, on the wheel, when focus or the
// application is left, and when the widget that owns the bubble goes away.
class CustomToolTipManager : public QObject
{
    Q_OBJECT
public:
    // The manager of the running application, created on first use with the
    // application as parent; null without a QApplication.
    static CustomToolTipManager* instance();
    ~CustomToolTipManager() override;

    // Shows the text in the bubble for the target; views that compute their
    // own tool tips (item delegates, graphics views) call this.
    void showTextFor(QObject* target, const QPoint& globalPos, const QString& text);
    void hideText();

    // The bubble, made when it is first asked for or shown: most starts
    // show no tool tip for a while.
    CustomToolTipWidget* toolTipWidget() const;
    QObject* target() const { return m_target.data(); }

    // The text a widget shows at a position: its own tool tip, else the tool
    // tip (or status tip) of the item under the position when the widget is an
    // item view's viewport.
    static QString toolTipTextAt(QWidget* widget, const QPoint& pos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CustomToolTipManager(QObject* parent);

    mutable CustomToolTipWidget* m_toolTipWidget = nullptr;
    QPointer<QObject> m_target;
};

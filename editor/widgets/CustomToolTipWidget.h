#pragma once
#include <QWidget>

class QFrame;
class QLabel;
class QParallelAnimationGroup;
class QPropertyAnimation;
class QTimer;

// The application's tool-tip bubble: a dark rounded frame with a shadow that
// fades and slides in next to a point and hides itself after a time that grows
// with the length of its visible text.
class CustomToolTipWidget : public QWidget
{
    Q_OBJECT
public:
    CustomToolTipWidget();

    // How long a text stays, in milliseconds: 42 per visible character plus
    // 1200, between 2800 and 13000.
    static int displayTime(const QString& text);

    void showText(const QPoint& globalPos, const QString& text);
    void hideNow();

    const QString& currentText() const { return m_currentText; }
    const QTimer& hideTimer() const { return *m_hideTimer; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void resetHidden();

    QFrame* m_bubble = nullptr;
    QLabel* m_label = nullptr;
    QTimer* m_hideTimer = nullptr;
    QParallelAnimationGroup* m_animationGroup = nullptr;
    QPropertyAnimation* m_fadeAnimation = nullptr;
    QPropertyAnimation* m_slideAnimation = nullptr;
    QString m_currentText;
};

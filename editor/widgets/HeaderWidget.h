#pragma once
#include <QIcon>
#include <QPoint>
#include <QWidget>

class QLabel;

// The header row of a collapsible section: an arrow, an icon and a bold
// caption. A click toggles the section; a drag that passes the start distance
// reports the press position.
class HeaderWidget : public QWidget
{
    Q_OBJECT
public:
    HeaderWidget(QWidget* parent, const QString& caption);

    void setExpanded(bool expanded);
    bool isExpanded() const { return m_expanded; }
    void setCaption(const QString& caption);
    QLabel* iconLabel() const { return m_iconLabel; }
    QLabel* captionLabel() const { return m_captionLabel; }

signals:
    void widgetClicked(bool pressed);
    void widgetStartDragging(QPoint shiftPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool m_pressed = false;
    QPoint m_pressPosition;
    bool m_expanded = false;
    QString m_captionText;
    QLabel* m_arrowLabel = nullptr;
    QLabel* m_iconLabel = nullptr;
    QLabel* m_captionLabel = nullptr;
};

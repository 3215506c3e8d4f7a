#pragma once
#include <QIcon>
#include <QWidget>

class QLabel;
class QToolButton;

// The title bar of the editor window's docks: an open/closed indicator and
// the title, which fold the dock's content away when clicked, and buttons
// that float (or dock) and hide the dock.
class DockTitleBar : public QWidget
{
    Q_OBJECT
public:
    DockTitleBar(const QString& title, QWidget* contentWidget, QWidget* bodyWidget, QWidget* parent);
    ~DockTitleBar() override;

    void setExpanded(bool expanded);
    bool isExpanded() const { return m_expanded; }

    QLabel* iconLabel() const { return m_iconLabel; }
    QLabel* titleLabel() const { return m_titleLabel; }
    QToolButton* floatButton() const { return m_floatButton; }
    QToolButton* closeButton() const { return m_closeButton; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void onFloatClicked();
    void onCloseClicked();

    bool m_expanded = true;
    QIcon m_expandedIcon;
    QIcon m_collapsedIcon;
    QLabel* m_iconLabel = nullptr;
    QLabel* m_titleLabel = nullptr;
    QToolButton* m_floatButton = nullptr;
    QToolButton* m_closeButton = nullptr;
    QWidget* m_contentWidget = nullptr;
    QWidget* m_bodyWidget = nullptr;
};

#pragma once
#include <QPoint>
#include <QWidget>

class HeaderWidget;
class QGridLayout;
class QLayout;
class QScrollArea;
class QToolButton;

// One collapsible section of the parameter and variable lists: a header with
// duplicate and delete buttons over a body that is created on first need. The
// section accepts drops of its list's drag format.
class CollapseWidget : public QWidget
{
    Q_OBJECT
public:
    CollapseWidget(const QString& caption, QWidget* parent = nullptr);

    // The height of a section without body: that of the first section built,
    // shared by all.
    static int collapsedHeight();

    void ensureBody();
    bool isExpanded() const;
    void setContentLayout(QLayout* layout);
    void setIcon(const QIcon& icon);
    void setTitle(const QString& title);
    void setDragMimeFormat(const QString& format) { m_dragMimeFormat = format; }
    const QString& dragMimeFormat() const { return m_dragMimeFormat; }

    HeaderWidget* header() const { return m_header; }
    QScrollArea* body() const { return m_body; }
    QToolButton* duplicateButton() const { return m_duplicateButton; }
    QToolButton* deleteButton() const { return m_deleteButton; }

signals:
    void aboutToExpand();
    void duplicateButtonClicked(bool checked);
    void deleteButtonClicked(bool checked);
    void dragStarted(QPoint shiftPos);
    void draggingOver();

public slots:
    void onHeaderWidgetStartDragging(QPoint shiftPos);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void onHeaderClicked(bool expanding);
    void applyHeights(bool expanded);

    QGridLayout* m_mainLayout = nullptr;
    HeaderWidget* m_header = nullptr;
    QToolButton* m_duplicateButton = nullptr;
    QToolButton* m_deleteButton = nullptr;
    QScrollArea* m_body = nullptr;
    int m_columnCount = 3;
    QString m_dragMimeFormat;
};

#pragma once

#include <QRect>
#include <QStyle>
#include <QStyledItemDelegate>

// Where a library or library-node row draws its parts, for a row rectangle
// and its style state.
struct LibraryRowGeometry
{
    // The painted area: the row adjusted by (0, 0, -1, -1).
    QRect area;
    // Horizontal offset of icon and text: 8 selected, 4 hovered, 6 otherwise.
    int offset = 6;
    QRect icon;
    QRect text;

    static LibraryRowGeometry of(const QRect& row, QStyle::State state);
};

// The rows of the Libraries window's lists: a filled bar by state, a
// separator, the row icon and the bold name; an in-place line editor over
// the text. Library rows also draw the placeholder of a dragged item.
class LibraryRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    LibraryRowDelegate(QObject* parent, const QString& iconPath, bool drawsPlaceholders);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

private:
    const QString m_iconPath;
    const bool m_drawsPlaceholders;
};

class LibraryDelegate : public LibraryRowDelegate
{
    Q_OBJECT

public:
    explicit LibraryDelegate(QObject* parent);
};

class LibraryNodeDelegate : public LibraryRowDelegate
{
    Q_OBJECT

public:
    explicit LibraryNodeDelegate(QObject* parent);
};

// A row icon scaled smoothly so that its longer side is 24 pixels (loaded
// once per path).
QPixmap libraryRowIcon(const QString& path);

#pragma once
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QStyledItemDelegate>

class ActionTreeItem;
class QListView;

// Draws each action of the current category as a tile with an icon, the
// caption, the shortcut and the Play and "Edit..." buttons, and decides what
// a double click does: rename in place, play, or open in the editor.
class ActionDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    enum DoubleClickMode
    {
        RenameInPlace = 0,
        Play = 1,
        OpenInEditor = 2,
    };

    ActionDelegate(QListView* view, QSize tileSize, QObject* parent = nullptr);

    // Button rectangles relative to the tile's inner corner (the option
    // rectangle's top-left moved in by 5); the actions list hit-tests them.
    QRect playButtonRect() const { return m_playRect; }
    QRect editButtonRect() const { return m_editRect; }
    static constexpr int kInnerOffset = 5;
    void setDoubleClickMode(int mode);
    int doubleClickMode() const { return m_doubleClickMode; }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The drag pixmap of n actions: up to three stacked cards with the count.
    static QPixmap stackedCardsPixmap(int count);

signals:
    void captionChanged(const QModelIndex& index);
    void runActionClicked(const ActionTreeItem* item);
    void editActionClicked(const ActionTreeItem* item);

private:
    const ActionTreeItem* itemOf(const QModelIndex& index) const;

    QListView* m_view;
    QSize m_tileSize;
    QRect m_playRect;
    QRect m_editRect;
    QPixmap m_playIcon;
    QPixmap m_actionIcon;
    int m_doubleClickMode = RenameInPlace;
};

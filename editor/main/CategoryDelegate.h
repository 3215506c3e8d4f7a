#pragma once
#include <QStyledItemDelegate>

// Draws the rows of the categories list (the first, "<Uncategorized>", in
// italic grey on a darker band) and edits a category caption in place.
class CategoryDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CategoryDelegate(QObject* parent = nullptr);

    // Switched off while a category is dragged.
    void setHoverHighlight(bool on) { m_hoverHighlight = on; }
    bool hoverHighlight() const { return m_hoverHighlight; }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    bool m_hoverHighlight = true;
};

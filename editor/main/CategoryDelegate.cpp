#include "editor/main/CategoryDelegate.h"

#include "editor/main/ActionTreeModel.h"

#include <QLineEdit>
#include <QPainter>

namespace {

const int kCategoryIconSize = 24;

} // namespace

CategoryDelegate::CategoryDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{}

QSize CategoryDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return QSize(30, 30);
}

QWidget* CategoryDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    return new QLineEdit(parent);
}

void CategoryDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        edit->setText(index.data(Qt::DisplayRole).toString());
}

void CategoryDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        model->setData(index, edit->text(), Qt::EditRole);
}

void CategoryDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex&) const
{
    editor->setGeometry(option.rect.adjusted(33, 2, -3, -4));
}

void CategoryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!index.isValid() || !index.model())
        return;
    painter->save();
    const bool dragged = index.data(ActionTreeModel::PlaceholderRole).toBool();
    QRect rect;
    if (index.row() == 0) {
        painter->fillRect(option.rect, QColor(70, 70, 70));
        rect = option.rect.adjusted(0, 2, -1, -3);
    } else {
        rect = option.rect.adjusted(0, 0, -1, -1);
    }
    painter->setPen(Qt::NoPen);
    if (dragged) {
        painter->setBrush(QColor(0, 108, 255, 128));
        painter->setPen(QColor(0, 108, 255));
        painter->drawRect(rect.adjusted(0, 0, 0, -2));
        painter->restore();
        return;
    }
    const bool hovered = m_hoverHighlight && (option.state & QStyle::State_MouseOver);
    const bool selected = option.state & QStyle::State_Selected;
    QColor fill(83, 83, 83);
    if (hovered && selected)
        fill = QColor(20, 128, 255, 240);
    else if (hovered)
        fill = QColor(128, 128, 128);
    else if (selected)
        fill = QColor(0, 107, 255, 220);
    painter->setBrush(fill);
    painter->drawRect(rect);
    painter->setPen(QColor(70, 70, 70));
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());

    const int x = selected ? 8 : (hovered ? 4 : 6);
    painter->drawPixmap(rect.left() + x, rect.top() + (rect.bottom() - rect.top() - 23) / 2,
                        kCategoryIconSize, kCategoryIconSize,
                        QPixmap(QStringLiteral(":/Icons/category_24.png")));
    QFont font = option.font;
    if (index.row() == 0) {
        font.setBold(false);
        font.setItalic(true);
        font.setPointSize(10);
        painter->setPen(QColor(190, 190, 190));
    } else {
        font.setBold(true);
        painter->setPen(QColor(221, 221, 221));
    }
    painter->setFont(font);
    painter->drawText(rect.adjusted(x + 28, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    painter->setBrush(Qt::NoBrush);
    if (selected) {
        painter->setPen(QColor(20, 128, 255));
        painter->drawRect(rect.adjusted(0, 0, 0, -2));
    }
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(QColor(205, 205, 205), 0.5, Qt::DotLine));
        painter->drawRect(rect.adjusted(1, 1, -1, -3));
    }
    painter->restore();
}

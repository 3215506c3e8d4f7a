/*
 * Paints the source row as a caption and a drop-down box, and fills the popup in which the user
 * picks a source. The item keeps its own copy of kind, name and both lists, and compares them to
 * mark a name that no list has. Changes made by the model go through setCurrentValue and report
 * nothing, while the popup's choices go through chooseValue, which emits userItemSelected. The
 * shortened text is computed late, when a paint or a width query finds it out of date.
 */
#include "model/variables/ValuesListNodeWidgetItem.h"

#include "model/parameters/items/ItemSupport.h"
#include "model/typepickers/ValuesComboBox.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QStandardItemModel>

#include <algorithm>

namespace {
const QString kConstantText = QStringLiteral("<Constant>");
const QColor kMissingColor(240, 100, 100);
constexpr int kUnpaintedTextWidth = 142;
} // namespace

ValuesListNodeWidgetItem::ValuesListNodeWidgetItem(int height, const QString& label, const QString& toolTip,
                                                   const QStringList& variables, const QStringList& inputs,
                                                   GetValueKind kind, const QString& name)
    : BasePickerNodeWidgetItem(QSize(10, height), toolTip)
    , m_label(label)
    , m_variables(variables)
    , m_inputs(inputs)
    , m_kind(kind)
    , m_name(name)
{
    updateMissing();
}

void ValuesListNodeWidgetItem::updateMissing()
{
    // Has to run after each change of kind, name or lists. The constant and unknown kinds need no
    // list entry and are not marked missing.
    switch (m_kind) {
    case kVariableValue:
        m_missing = !m_variables.contains(m_name);
        break;
    case kInputValue:
        m_missing = !m_inputs.contains(m_name);
        break;
    default:
        m_missing = false;
        break;
    }
}

void ValuesListNodeWidgetItem::setSourceLists(const QStringList& variables, const QStringList& inputs)
{
    m_variables = variables;
    m_inputs = inputs;
    // setCurrentValue returns early for an unchanged source, so the check against the new lists
    // must happen here. The shown text does not depend on the lists and needs no new elision.
    updateMissing();
    emit needUpdateNode();
}

void ValuesListNodeWidgetItem::setCurrentValue(GetValueKind kind, const QString& name)
{
    if (kind == m_kind && name == m_name) {
        return;
    }
    // Emits no userItemSelected, so a model refreshing this row does not set off its own handler
    // for user choices.
    m_kind = kind;
    m_name = name;
    updateMissing();
    m_elideDirty = true;
}

void ValuesListNodeWidgetItem::chooseValue(GetValueKind kind, const QString& name)
{
    // The popup passes the entry's display text, which for the constant is "<Constant>". It is
    // dropped here so that it cannot end up as a source name.
    const QString chosen = kind == kConstantValue ? QString() : name;
    setCurrentValue(kind, chosen);
    closePicker();
    emit userItemSelected(kind, chosen);
}

ValuesComboBox* ValuesListNodeWidgetItem::valuesPicker() const
{
    return qobject_cast<ValuesComboBox*>(picker());
}

QString ValuesListNodeWidgetItem::choiceText() const
{
    return m_kind == kConstantValue ? kConstantText : m_name;
}

int ValuesListNodeWidgetItem::fixedWidth() const
{
    return bodyitems::textExtent(m_label) + 5;
}

int ValuesListNodeWidgetItem::minimumValueWidth() const
{
    const QString sample = QStringLiteral("W...");
    return bodyitems::textExtentsSum(sample) + 22;
}

int ValuesListNodeWidgetItem::preferredValueWidth() const
{
    if (m_preferredDirty) {
        // No painter exists at this point, so the default font stands in for the painting one. The
        // width is cached until m_preferredDirty is set again.
        const_cast<ValuesListNodeWidgetItem*>(this)->updateElision(QFontMetrics(QFont()));
        m_preferredWidth = std::max(bodyitems::textExtentsSum(m_elidedText) + 22, minimumValueWidth());
        m_preferredDirty = false;
    }
    return m_preferredWidth;
}

void ValuesListNodeWidgetItem::updateElision(const QFontMetrics& metrics)
{
    if (!m_elideDirty)
        return;
    // Room is taken off for the icon and for the arrow, which gets a square of the box's height. A
    // variable in a box of 150 by 20 has 150 - 20 - 20 = 110 left; before the first paint it is
    // 142 - 20 = 122.
    const int iconRoom = m_kind == kConstantValue ? 0 : 20;
    const bool painted = m_boxRect.width() > 0 && m_boxRect.height() > 0;
    const int width = painted ? int(m_boxRect.width() - iconRoom - m_boxRect.height()) : kUnpaintedTextWidth - iconRoom;
    m_elidedText = bodyitems::elided(choiceText(), width, metrics);
    // A text fitted to the assumed width stays dirty, so the first paint fits it again to the real
    // box.
    m_elideDirty = !painted;
}

void ValuesListNodeWidgetItem::paint(QPainter* painter, QRectF& rect)
{
    // drawText sets this rectangle to the bounds of the drawn label. With an empty label it keeps
    // its zero width, and the box starts 4 from the left edge.
    QRectF captionRect(rect.left(), rect.top(), 0, rect.height());
    if (!m_label.isEmpty())
        painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_label, &captionRect);
    QRectF box = rect;
    box.setLeft(captionRect.right() + 4);
    // updateElision reads m_boxRect, so it and the dirty flag must be set before the call further
    // down.
    m_boxRect = box;
    if (box.width() != m_lastBoxWidth)
        m_elideDirty = true;
    m_lastBoxWidth = box.width();
    painter->save();
    bodyitems::drawRoundedBox(painter, box, bodyitems::grey(69), bodyitems::grey(102));
    painter->restore();

    painter->setPen(bodyitems::grey(240));
    qreal margin = 4;
    if (m_kind != kConstantValue) {
        const QString path = m_kind == kVariableValue ? QStringLiteral(":/Icons/var.png")
                             : m_inputsAreParameters  ? QStringLiteral(":/Icons/param.png")
                                                      : QStringLiteral(":/Icons/inp.png");
        painter->drawImage(QPointF(box.left() + 4, box.top() + (box.height() - 16) / 2),
                           bodyitems::scaledIcon(path, QSize(16, 16)));
        // The icon covers 4 to 20 from the left edge of the box, so text at 25 leaves a gap of 5.
        margin = 16 + 9;
    }
    if (m_missing)
        painter->setPen(kMissingColor);
    updateElision(painter->fontMetrics());
    // The right margin keeps text off the arrow. In a box 20 high the text ends 16 before the
    // right edge and the arrow starts 15 before it.
    painter->drawText(box.adjusted(margin, 0, -(box.height() - 4), 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      m_elidedText);
    const qreal side = box.height() - 6;
    const QRectF arrow(box.right() - box.height() + 5, box.top() + 3, side, side);
    painter->drawImage(arrow.topLeft(),
                       bodyitems::scaledIcon(QStringLiteral(":/Icons/ComboBox_ArrowDown.png"), arrow.size().toSize()));
}

TreePopupComboBox* ValuesListNodeWidgetItem::makePicker(QWidget* container)
{
    auto* picker = new ValuesComboBox(m_variablesOnly, container);
    picker->itemModel()->clear();
    if (!m_variablesOnly) {
        auto* constant = new QStandardItem(kConstantText);
        constant->setData(int(kConstantValue), ValuesComboBox::KindRole);
        picker->itemModel()->appendRow(constant);
        picker->constantItem = constant;
        const int width = QFontMetrics(picker->font()).horizontalAdvance(kConstantText);
        picker->setWidestEntry(width);
        picker->setMinimumWidth(width);
    }
    // clear() has deleted the model's former items, so the group pointers must be reset before
    // addValue runs.
    picker->variablesGroup = nullptr;
    picker->inputsGroup = nullptr;
    picker->actionMode = m_inputsAreParameters;
    for (const QString& name : m_variables)
        picker->addValue(kVariableValue, name);
    if (!m_variablesOnly)
        for (const QString& name : m_inputs)
            picker->addValue(kInputValue, name);
    // Selected before the signals are connected, so that showing the current source is not taken
    // for a user's choice.
    picker->selectValue(m_kind, m_name);
    connect(picker, &ValuesComboBox::userItemSelected, this, &ValuesListNodeWidgetItem::chooseValue);
    // Choosing the entry that is already current changes no index, so the
    // picker reports nothing; the choice still closes it and is reported.
    connect(picker, QOverload<int>::of(&QComboBox::activated), this, [this, picker]() {
        // A picker that is no longer the item's current one is ignored, so a choice that has
        // already replaced or closed it is not reported a second time.
        if (valuesPicker() != picker)
            return;
        const QModelIndex current = picker->currentSource();
        // Nothing is reported when no source entry is current.
        if (current.isValid())
            chooseValue(static_cast<GetValueKind>(current.data(ValuesComboBox::KindRole).toInt()),
                        current.data(Qt::DisplayRole).toString());
    });
    return picker;
}

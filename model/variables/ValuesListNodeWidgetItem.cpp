#include "model/variables/ValuesListNodeWidgetItem.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
const QString kConstantText = QStringLiteral("<Constant>");
// Room between the label and the choice.
constexpr int kGap = 6;
const QColor kMissingColor(220, 60, 60);
// The width hint of the row; the texts widen it.
constexpr int kWidthHint = 10;
} // namespace

ValuesListNodeWidgetItem::ValuesListNodeWidgetItem(int height, const QString& label, const QString& toolTip,
                                                   const QStringList& variables, const QStringList& inputs,
                                                   GetValueKind kind, const QString& name)
    : TextRowNodeWidgetItem(QSize(kWidthHint, height), toolTip)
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
    updateMissing();
    emit needUpdateNode();
}

void ValuesListNodeWidgetItem::setCurrentValue(GetValueKind kind, const QString& name)
{
    if (kind == m_kind && name == m_name) {
        return;
    }
    m_kind = kind;
    m_name = name;
    updateMissing();
}

void ValuesListNodeWidgetItem::chooseValue(GetValueKind kind, const QString& name)
{
    m_kind = kind;
    m_name = kind == kConstantValue ? QString() : name;
    updateMissing();
    emit userItemSelected(m_kind, m_name);
}

QList<QPair<GetValueKind, QString>> ValuesListNodeWidgetItem::entries() const
{
    QList<QPair<GetValueKind, QString>> list;
    if (!m_variablesOnly) {
        list.append({kConstantValue, QString()});
    }
    for (const QString& id : m_variables) {
        list.append({kVariableValue, id});
    }
    if (!m_variablesOnly) {
        for (const QString& id : m_inputs) {
            list.append({kInputValue, id});
        }
    }
    return list;
}

QString ValuesListNodeWidgetItem::choiceText() const
{
    return m_kind == kConstantValue ? kConstantText : m_name;
}

QString ValuesListNodeWidgetItem::leftText() const
{
    return m_label;
}

QString ValuesListNodeWidgetItem::rightText() const
{
    return choiceText();
}

void ValuesListNodeWidgetItem::paint(QPainter* painter, QRectF& rect)
{
    painter->save();
    const QColor text = isEnabled() ? QColor(240, 240, 240) : QColor(140, 140, 140);
    painter->setPen(text);
    painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, m_label);
    const QRectF choiceRect = rect.adjusted(fixedWidth() + kGap, 0, 0, 0);
    const QString shown = QFontMetrics(painter->font())
                              .elidedText(choiceText(), Qt::ElideRight, static_cast<int>(choiceRect.width()));
    painter->setPen(m_missing ? kMissingColor : text);
    painter->drawText(choiceRect, Qt::AlignRight | Qt::AlignVCenter, shown);
    painter->restore();
}

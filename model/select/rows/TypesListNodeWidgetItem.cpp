/*
 * Paints a parameter type as a coloured dot, a name badge and an editor line, and supplies the
 * picker that changes it. The dot is redrawn when its cached type differs from m_currentType, and
 * the two elided texts when their dirty flags are set, so code that changes the type has to set
 * those flags. A choice from the picker or from chooseType runs through onPickerTypeChanged, which
 * stores it, closes the picker and then signals. paint also stores the box that hover tests and
 * the picker's placement rely on.
 */
#include "model/select/rows/TypesListNodeWidgetItem.h"

#include "canvas/NodeGraphicsObject.h"
#include "model/parameters/items/ItemSupport.h"
#include "model/typepickers/TypesTreeComboBox.h"
#include "model/types/TypesRegistry.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

using bodyitems::grey;

namespace {
// Width the texts are elided to as long as no paint has given the box a size.
constexpr int kUnpaintedTextWidth = 142;
} // namespace

TypesListNodeWidgetItem::TypesListNodeWidgetItem(int parameterType, const QString& toolTip)
    : BasePickerNodeWidgetItem(QSize(10, 38), toolTip)
    , m_currentType(parameterType)
{}

void TypesListNodeWidgetItem::setCurrentType(int parameterType)
{
    if (parameterType == m_currentType)
        return;
    m_currentType = parameterType;
    m_typeElideDirty = m_editorElideDirty = true;
    requestNodeUpdate();
}

void TypesListNodeWidgetItem::chooseType(int parameterType)
{
    const auto registry = TypesRegistry::instance();
    // The old type is passed by value, so it survives the handler's overwriting of m_currentType.
    onPickerTypeChanged(static_cast<NodeParameterType>(parameterType),
                        static_cast<NodePortType>(registry->portTypeOfParameterType(parameterType)),
                        static_cast<NodeParameterType>(m_currentType),
                        static_cast<NodePortType>(registry->portTypeOfParameterType(m_currentType)));
}

void TypesListNodeWidgetItem::onPickerTypeChanged(NodeParameterType newParamType, NodePortType newPortType,
                                                  NodeParameterType oldParamType, NodePortType oldPortType)
{
    // Choosing the current type again skips the store but still closes the picker and emits the
    // signal.
    if (toInt(newParamType) != m_currentType) {
        m_currentType = toInt(newParamType);
        m_typeElideDirty = m_editorElideDirty = true;
    }
    // Closed before the signal, so a listener finds the new type stored and no picker open.
    closePicker();
    emit userTypeChanged(newParamType, newPortType, oldParamType, oldPortType);
}

TypesTreeComboBox* TypesListNodeWidgetItem::typesPicker() const
{
    return qobject_cast<TypesTreeComboBox*>(picker());
}

QString TypesListNodeWidgetItem::typeName() const
{
    const auto registry = TypesRegistry::instance();
    return registry->portTypeName(registry->portTypeOfParameterType(m_currentType));
}

QString TypesListNodeWidgetItem::editorName() const
{
    const auto registry = TypesRegistry::instance();
    // A type without a value editor of its own repeats the value type's name on the second line.
    if (registry->isParameterType(m_currentType) && registry->isValueEditor(m_currentType))
        return registry->parameterEditorName(m_currentType);
    return typeName();
}

int TypesListNodeWidgetItem::fixedWidth() const
{
    return 0;
}

int TypesListNodeWidgetItem::minimumValueWidth() const
{
    // The 55 equals the 19 and 36 that preferredValueWidth adds to the badge line.
    return bodyitems::textExtent(QStringLiteral("W...")) + 55;
}

int TypesListNodeWidgetItem::preferredValueWidth() const
{
    if (m_preferredDirty) {
        // updateElision writes fields that are not mutable, hence the cast. With a type name 60
        // wide and an editor name 90 wide the result is max(79, 91) + 36 = 127.
        auto* self = const_cast<TypesListNodeWidgetItem*>(this);
        self->updateElision(QFontMetrics(QFont()));
        m_preferredWidth = std::max(bodyitems::textExtent(m_elidedTypeName) + 19,
                                    bodyitems::textExtent(m_elidedEditorName) + 1) +
                           36;
        m_preferredDirty = false;
    }
    return m_preferredWidth;
}

void TypesListNodeWidgetItem::updateIcon()
{
    if (!m_icon.isNull() && m_iconType == m_currentType)
        return;
    const QtNodes::NodeDataType type =
        TypesRegistry::instance()->nodeDataType(TypesRegistry::instance()->portTypeOfParameterType(m_currentType));
    m_icon = QImage(14, 14, QImage::Format_ARGB32_Premultiplied);
    m_icon.fill(Qt::transparent);
    QPainter p(&m_icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    if (type.twoTone) {
        p.setBrush(type.color);
        // Qt counts pie angles in sixteenths of a degree, counter-clockwise from three o'clock, so
        // the first colour fills the upper half and the second the lower.
        p.drawPie(QRectF(0, 0, 14, 14), 0, 180 * 16);
        p.setBrush(type.secondColor);
        p.drawPie(QRectF(0, 0, 14, 14), 180 * 16, 180 * 16);
        m_textColor = type.secondColor;
    } else {
        p.setBrush(type.color);
        p.drawEllipse(QRectF(0, 0, 14, 14));
        m_textColor = type.color;
    }
    m_iconType = m_currentType;
}

void TypesListNodeWidgetItem::updateElision(const QFontMetrics& metrics)
{
    // Without a painted box the texts are cut to the fallback width and stay dirty, so the first
    // paint cuts them again to the real one. A box 150 wide leaves 134 for the type name and 150
    // for the editor name.
    const bool painted = m_boxRect.width() > 0 && m_boxRect.height() > 0;
    if (m_typeElideDirty) {
        m_elidedTypeName =
            bodyitems::elided(typeName(), painted ? int(m_boxRect.width() - 16) : kUnpaintedTextWidth, metrics);
        m_typeElideDirty = !painted;
    }
    if (m_editorElideDirty) {
        m_elidedEditorName =
            bodyitems::elided(editorName(), painted ? int(m_boxRect.width()) : kUnpaintedTextWidth, metrics);
        m_editorElideDirty = !painted;
    }
}

void TypesListNodeWidgetItem::paint(QPainter* painter, QRectF& rect)
{
    painter->save();
    QRectF box = rect;
    // The left edge is fixed at 4 whatever rect starts at; a rect from 0 to 200 gives a box from 4
    // to 199.
    box.setLeft(4);
    box.setRight(rect.right() - 1);
    m_boxRect = box;
    if (box.width() != m_lastBoxWidth)
        m_typeElideDirty = m_editorElideDirty = true;
    m_lastBoxWidth = box.width();
    bodyitems::drawRoundedBox(painter, box, grey(69), grey(102));
    painter->restore();

    // Must precede the badge, because it also sets m_textColor. The elision below needs the
    // m_boxRect stored above.
    updateIcon();
    updateElision(painter->fontMetrics());
    const QRect t = painter->fontMetrics().boundingRect(m_elidedTypeName);
    const int h = t.height();
    // One less than the height, as QRect's bottom is inclusive. The lower of dot and text is moved
    // down to centre it on the other: v = 17 moves the dot by 2, v = 9 moves the badge by 2.
    const int v = t.bottom() - t.top();
    painter->drawImage(QPointF(box.left() + 4, box.top() + 4 + std::max(0, (v - 13) / 2)), m_icon);

    QRectF badge(int(box.left() + 20), int(box.top() + 4 + std::max(0, (13 - v) / 2)), t.width() + 8, t.height());
    painter->save();
    painter->setPen(QPen(grey(90), 1));
    painter->setBrush(grey(50));
    painter->drawRoundedRect(badge, 2, 2);
    painter->setPen(m_textColor);
    painter->drawText(badge.adjusted(3, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_elidedTypeName);
    painter->restore();

    // The editor line starts below the badge text's height, so it follows the font.
    painter->drawText(QRectF(box.left() + 4, box.top() + h + 4, box.width() - 8, box.height() - h - 4),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_elidedEditorName);
    const QRectF arrow(box.right() - 1 - 16, box.top() + (box.height() - 16) / 2, 16, 16);
    painter->drawImage(arrow.topLeft(), bodyitems::icon(QStringLiteral(":/Icons/ComboBox_ArrowDown.png")));
}

TreePopupComboBox* TypesListNodeWidgetItem::makePicker(QWidget* container)
{
    // The container owns the picker as its parent and deletes it along with itself.
    auto* picker = new TypesTreeComboBox(container);
    // The node lists the value editors; the inputs list (with Sequence)
    // belongs to the custom nodes' list editor.
    picker->fill(true, false);
    picker->setCurrentType(static_cast<NodeParameterType>(m_currentType));
    // Connected last, so nothing emitted while filling or preselecting can pass for a user's
    // choice.
    connect(picker, &TypesTreeComboBox::userTypeChanged, this, &TypesListNodeWidgetItem::onPickerTypeChanged);
    return picker;
}

/*
 * Builds two-level lists of value types and their parameter types, and keeps one chosen entry that
 * the closed box, the popup and the change signal work from. A list is made from the types
 * registry on first request and then shared, so a change to its items shows in the other pickers
 * using it. fill has to come before setCurrentType, which does nothing without a list. The tree
 * view is made by the first showPopup; until then the choice lives in m_currentIndex alone.
 * Choices by the user and by code both reach onCurrentIndexChanged, and m_notify tells them apart.
 */
#include "model/typepickers/TypesTreeComboBox.h"

#include "model/typepickers/PickerPopupStyle.h"
#include "model/typepickers/ValueTypeIcon.h"
#include "model/types/TypesRegistry.h"

#include <QEvent>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTreeView>
#include <QWheelEvent>

namespace {

// Which of the three lists: an action's parameter types, a custom node's
// input types, the value editors.
enum ListKind
{
    ActionParameters,
    InputParameters,
    ValueEditors,
    // Not a list but the number of those above; it sizes the array in sharedList, so it has to
    // stay last.
    ListCount
};

ListKind listKind(bool kind, bool inputsMode)
{
    // The inputs flag outranks the other one: (false, true) and (true, true) both give
    // InputParameters, and so share one model.
    if (inputsMode)
        return InputParameters;
    return kind ? ValueEditors : ActionParameters;
}

QStandardItemModel* buildList(ListKind list)
{
    const TypesRegistry& types = *TypesRegistry::instance();
    auto* model = new QStandardItemModel;
    const QList<int>& groups = list == InputParameters ? types.allPortTypes() : types.portTypes();
    for (int valueType : groups) {
        const QList<int> entries = list == ValueEditors ? types.valueEditorTypesOfPortType(valueType)
                                                        : types.parameterTypesOfPortType(valueType);
        // A value type with nothing to pick gets no group, so a group in the finished list has at
        // least one entry.
        if (entries.isEmpty())
            continue;
        const QtNodes::NodeDataType data = types.nodeDataType(valueType);
        auto* group = new QStandardItem(valueTypeIcon(valueType), types.portTypeName(valueType));
        group->setData(valueType, TypesTreeComboBox::TypeIdRole);
        // paintEvent writes the badge text in this colour; a two-colour type lends its second one.
        group->setData(data.twoTone ? data.secondColor : data.color, TypesTreeComboBox::GroupColorRole);
        group->setBackground(QBrush(QColor(56, 56, 56), Qt::SolidPattern));
        // A heading cannot be picked; choices are entries, and the code below relies on an entry
        // having its group as parent.
        group->setSelectable(false);
        for (int parameterType : entries) {
            // A parameter type without editor widgets has no editor name to show and goes by the
            // name of its value type.
            const QString text = types.hasEditorWidgets(parameterType) ? types.parameterEditorName(parameterType)
                                                                       : types.portTypeName(valueType);
            auto* entry = new QStandardItem(text);
            entry->setData(parameterType, TypesTreeComboBox::TypeIdRole);
            group->appendRow(entry);
        }
        // The model takes ownership of the group, and the group already owns its entries, so
        // nothing here is deleted by hand.
        model->appendRow(group);
    }
    return model;
}

} // namespace

QStandardItemModel* TypesTreeComboBox::sharedList(bool kind, bool inputsMode)
{
    // Built once and kept for the whole run: every picker of a list shows it.
    static QStandardItemModel* lists[ListCount] = {};
    const ListKind list = listKind(kind, inputsMode);
    if (!lists[list])
        lists[list] = buildList(list);
    return lists[list];
}

TypesTreeComboBox::TypesTreeComboBox(QWidget* parent)
    : TreePopupComboBox(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, &TypesTreeComboBox::onCurrentIndexChanged);
}

void TypesTreeComboBox::fill(bool kind, bool inputsMode)
{
    if (!m_list)
        m_list = sharedList(kind, inputsMode);
    setModel(m_list);
    // Setting a model drops the view's expansion, so the groups are opened again after it. Without
    // a view yet, showPopup does this.
    if (m_popupView)
        m_popupView->expandAll();
}

void TypesTreeComboBox::setCurrentType(NodeParameterType parameterType)
{
    if (!m_list)
        return;
    // The search has two steps: the parameter type's value type finds the group, then the
    // parameter type itself finds the entry. If no group matches, the former choice stays.
    const int valueType = TypesRegistry::instance()->portTypeOfParameterType(toInt(parameterType));
    QStandardItem* group = nullptr;
    for (int row = 0; row < m_list->rowCount() && !group; ++row)
        if (m_list->item(row)->data(TypeIdRole).toInt() == valueType)
            group = m_list->item(row);
    if (!group || group->rowCount() == 0)
        return;
    // The group's first entry stands in when the parameter type is not listed. The members below
    // then hold that entry's id, not the one asked for.
    QStandardItem* entry = group->child(0);
    for (int row = 0; row < group->rowCount(); ++row)
        if (group->child(row)->data(TypeIdRole).toInt() == toInt(parameterType)) {
            entry = group->child(row);
            break;
        }
    // The members are written here and not left to the signal handler, because QComboBox emits no
    // change when the index is already current.
    m_currentIndex = entry->index();
    m_currentParameterType = entry->data(TypeIdRole).toInt();
    m_currentValueType = group->data(TypeIdRole).toInt();
    // This precedes setCurrentIndex because the handler prefers the view's current entry to the
    // row it is given.
    if (m_popupView)
        m_popupView->setCurrentIndex(entry->index());
    // QComboBox counts rows below its root index. For the entry at row 2 of the group at row 5,
    // the root becomes that group and the current index 2.
    setRootModelIndex(group->index());
    // The change signal arrives during setCurrentIndex, so lowering the flag around that call is
    // enough to keep the selection unreported.
    m_notify = false;
    setCurrentIndex(entry->row());
    m_notify = true;
}

QIcon TypesTreeComboBox::currentIcon() const
{
    if (!m_currentIndex.isValid())
        return QIcon();
    // Entries carry no icon of their own; the mark of the value type sits on their group.
    return m_currentIndex.parent().data(Qt::DecorationRole).value<QIcon>();
}

void TypesTreeComboBox::showPopup()
{
    if (!m_popupView) {
        m_popupView = new QTreeView(this);
        setUpPickerPopup(m_popupView);
        setPopupView(m_popupView);
        m_popupView->setHeaderHidden(true);
        // Expansion and current entry refer to the model the view received in setPopupView, so
        // both have to follow that call.
        m_popupView->expandAll();
        if (m_currentIndex.isValid())
            m_popupView->setCurrentIndex(m_currentIndex);
    }
    // setCurrentType leaves the root at a single group; without this reset the popup would list
    // that group's entries alone.
    setRootModelIndex(QModelIndex());
    openPopup();
}

void TypesTreeComboBox::onCurrentIndexChanged(int index)
{
    // A row number does not say which group it belongs to. The view's current entry does; before a
    // view exists, the root index supplies the group.
    QModelIndex chosen = m_popupView ? m_popupView->currentIndex()
                                     : (model() ? model()->index(index, modelColumn(), rootModelIndex())
                                                : QModelIndex());
    // An index without a parent is a group heading, for instance a top-level row made current when
    // the model is set. It is no choice, and the former entry is kept.
    if (!chosen.isValid() || !chosen.parent().isValid())
        return;
    m_currentIndex = chosen;
    // The signal reports the previous pair too, so it is saved before being overwritten; both are
    // NoType until a first choice.
    const int oldParameterType = m_currentParameterType;
    const int oldValueType = m_currentValueType;
    m_currentParameterType = chosen.data(TypeIdRole).toInt();
    m_currentValueType = chosen.parent().data(TypeIdRole).toInt();
    if (m_notify)
        emit userTypeChanged(static_cast<NodeParameterType>(m_currentParameterType),
                             static_cast<NodePortType>(m_currentValueType),
                             static_cast<NodeParameterType>(oldParameterType),
                             static_cast<NodePortType>(oldValueType));
}

void TypesTreeComboBox::wheelEvent(QWheelEvent* event)
{
    // The closed picker keeps its type under the wheel, and the wheel does
    // not scroll the list the picker stands in either.
    event->accept();
}

void TypesTreeComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    drawFrame(painter);

    if (!m_currentIndex.isValid())
        return;
    const QString entryText = m_currentIndex.data(Qt::DisplayRole).toString();
    if (entryText.isNull())
        return;
    const QModelIndex group = m_currentIndex.parent();
    const QString groupText = group.data(Qt::DisplayRole).toString();
    int textTop = 4;
    if (!groupText.isNull()) {
        const QRect t = style()->itemTextRect(painter.fontMetrics(), QRect(4, 4, width(), height()),
                                              Qt::AlignLeft | Qt::AlignTop, true, groupText);
        const QIcon icon = group.data(Qt::DecorationRole).value<QIcon>();
        const QList<QSize> sizes = icon.availableSizes();
        const int f = sizes.isEmpty() ? 14 : sizes.first().width();
        icon.paint(&painter, QRect(t.topLeft(), QSize(f, t.height())), Qt::AlignLeft | Qt::AlignVCenter);
        // With an icon 14 wide, the icon spans x 4 to 18, the badge starts at 20 and its text at
        // 23. The badge is 6 wider than the text, which leaves 3 on either side.
        const QRect badge(f + 6, t.top(), t.width() + 6, t.height());
        painter.setPen(QPen(QColor(90, 90, 90), 1, Qt::SolidLine));
        painter.setBrush(QColor(50, 50, 50));
        painter.drawRoundedRect(badge, 2, 2, Qt::AbsoluteSize);
        painter.setPen(group.data(GroupColorRole).value<QColor>());
        painter.drawText(QRect(f + 9, t.top(), t.width(), t.height()), Qt::AlignLeft | Qt::AlignTop, groupText);
        // The entry's name starts where the badge ends: a text height of 15 below the top margin
        // of 4 gives 19.
        textTop = t.height() + 4;
    }
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(rect().adjusted(4, textTop, 0, 0), Qt::AlignLeft | Qt::AlignTop, entryText);
}

/*
 * Holds a tree model of value sources and the one chosen in it, which the closed box paints.
 * addValue fills the groups; selectValue looks a source up by kind and name and keeps an
 * unresolved name when none matches. Selection by code or by wheel sets the view's current entry
 * first and the box's index second, because onCurrentIndexChanged reads the choice from the view.
 * m_report silences the signal while selectValue runs. The wheel code counts on the constant
 * entry, where there is one, standing at row 0.
 */
#include "model/typepickers/ValuesComboBox.h"

#include "model/typepickers/PickerPopupStyle.h"

#include <QEvent>
#include <QFontMetrics>
#include <QImageReader>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTreeView>
#include <QWheelEvent>

namespace {

constexpr int kPopupIndentation = 10;
// One notch of a mouse wheel.
constexpr int kWheelStep = 120;
const QColor kUnresolvedColor(240, 120, 120, 255);

// The source icons are drawings; where Qt has no SVG reader the picture
// beside it (same name, ".png") stands in.
QIcon sourceIcon(const QString& svgPath)
{
    if (QImageReader(svgPath).canRead())
        return QIcon(svgPath);
    QString png = svgPath;
    // The last four characters are swapped, so the path must end in a three-letter extension:
    // ":/Icons/var.svg" becomes ":/Icons/var.png".
    png.replace(png.size() - 4, 4, QStringLiteral(".png"));
    return QIcon(png);
}

} // namespace

ValuesComboBox::ValuesComboBox(bool variablesOnlyPicker, QWidget* parent)
    : TreePopupComboBox(parent)
    , variablesOnly(variablesOnlyPicker)
    , m_variableIcon(sourceIcon(QStringLiteral(":/Icons/var.svg")))
    , m_parameterIcon(sourceIcon(QStringLiteral(":/Icons/param.svg")))
    , m_inputIcon(sourceIcon(QStringLiteral(":/Icons/inp.svg")))
    , m_view(new QTreeView(this))
    , m_model(nullptr)
{
    m_view->setIndentation(kPopupIndentation);
    setUpPickerPopup(m_view);
    setPopupView(m_view);
    connect(this, &QComboBox::currentIndexChanged, this, &ValuesComboBox::onCurrentIndexChanged);
    m_model = new QStandardItemModel(this);
    clear();
    setModel(m_model);
}

QStandardItem* ValuesComboBox::groupOf(GetValueKind kind) const
{
    // Null means either a kind without a group, such as the constant, or a group that has no entry
    // yet.
    return kind == kVariableValue ? variablesGroup : kind == kInputValue ? inputsGroup : nullptr;
}

QIcon ValuesComboBox::kindIcon(int kind) const
{
    if (kind == kVariableValue)
        return m_variableIcon;
    if (kind == kInputValue)
        return actionMode ? m_parameterIcon : m_inputIcon;
    // The constant has no icon; paintEvent then starts the text at the left margin.
    return QIcon();
}

void ValuesComboBox::addValue(GetValueKind kind, const QString& identifier)
{
    // Other kinds are ignored without notice: the constant entry comes from the owner, and a
    // variables-only picker takes no inputs.
    if ((variablesOnly && kind != kVariableValue) || (kind != kInputValue && kind != kVariableValue))
        return;
    // A reference to the member pointer, so that a group created below is stored for later calls
    // and for groupOf.
    QStandardItem*& group = kind == kVariableValue ? variablesGroup : inputsGroup;
    if (!group) {
        const QString title = kind == kVariableValue ? tr("Variables") : actionMode ? tr("Parameters") : tr("Inputs");
        group = new QStandardItem(title);
        group->setData(int(kind), KindRole);
        group->setSelectable(false);
        group->setBackground(QBrush(QColor(56, 56, 56), Qt::SolidPattern));
        m_model->appendRow(group);
        // An item has a valid index only once it is in the model, so expanding follows appendRow.
        m_view->expand(group->index());
    }
    auto* entry = new QStandardItem(kindIcon(kind), identifier);
    entry->setData(int(kind), KindRole);
    entry->setData(identifier, Qt::ToolTipRole);
    group->appendRow(entry);
    const QFontMetrics metrics(font());
    // Room for the name plus four wide letters: a name of 60 with a W of 10 asks for 100. The
    // minimum grows with longer names and is not lowered by shorter ones.
    const int width = metrics.horizontalAdvance(identifier) + metrics.horizontalAdvance(QStringLiteral("WWWW"));
    if (width > m_widest) {
        m_widest = width;
        setMinimumWidth(width);
    }
}

bool ValuesComboBox::selectValue(GetValueKind kind, const QString& identifier)
{
    // The index changes below call onCurrentIndexChanged at once; the flag keeps them from being
    // reported as the user's choice.
    m_report = false;
    bool found = false;
    if (kind == kConstantValue && !variablesOnly && constantItem) {
        m_currentSource = constantItem->index();
        m_view->setCurrentIndex(m_currentSource);
        // The constant is a top-level row, so the root has to leave whatever group was chosen
        // before.
        setRootModelIndex(QModelIndex());
        setCurrentIndex(constantItem->row());
        found = true;
    } else if ((kind == kInputValue && !variablesOnly) || kind == kVariableValue) {
        if (QStandardItem* group = groupOf(kind)) {
            for (int row = 0; row < group->rowCount() && !found; ++row) {
                QStandardItem* entry = group->child(row);
                // The match is exact, including case, and the first of several equal names wins.
                if (entry->text() != identifier)
                    continue;
                m_currentSource = entry->index();
                m_view->setCurrentIndex(m_currentSource);
                setRootModelIndex(group->index());
                setCurrentIndex(row);
                found = true;
            }
        }
    }
    // Say the variable "speed" is gone: its kind and name are kept, no entry is current and
    // paintEvent writes the name in red. A later match does not clear these two, so a valid
    // m_currentSource is what tells that they no longer apply.
    if (!found) {
        unresolvedKind = kind;
        m_unresolvedName = identifier;
        m_currentSource = QModelIndex();
        m_view->setCurrentIndex(QModelIndex());
        setRootModelIndex(QModelIndex());
        setCurrentIndex(-1);
    }
    m_report = true;
    // Going from one unresolved name to another leaves the index at -1 and emits nothing, so the
    // repaint is asked for here.
    update();
    return found;
}

void ValuesComboBox::showPopup()
{
    // Selecting an entry leaves the root at its group; the popup has to show the whole tree.
    setRootModelIndex(QModelIndex());
    openPopup();
}

void ValuesComboBox::hidePopup()
{
    QComboBox::hidePopup();
}

void ValuesComboBox::onCurrentIndexChanged(int)
{
    // The row argument is ignored because it does not name a group; the view's current entry does.
    m_currentSource = m_view->currentIndex();
    // This is the unresolved case from selectValue: the source is cleared and nothing is reported.
    if (!m_currentSource.isValid())
        return;
    const int kind = m_currentSource.data(KindRole).toInt();
    // The constant's display text is a label and not a source name, so listeners get an empty name
    // for it.
    const QString name = kind != kConstantValue ? m_currentSource.data(Qt::DisplayRole).toString() : QString();
    if (m_report)
        emit userItemSelected(static_cast<GetValueKind>(kind), name);
}

void ValuesComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    drawFrame(painter);

    QRect content = rect();
    content.moveLeft(4);
    const bool resolved = m_currentSource.isValid();
    const QIcon icon =
        resolved ? m_currentSource.data(Qt::DecorationRole).value<QIcon>() : kindIcon(int(unresolvedKind));
    if (!icon.isNull()) {
        const QList<QSize> sizes = icon.availableSizes();
        const int width = sizes.isEmpty() ? 16 : sizes.first().width();
        icon.paint(&painter, QRect(content.left(), content.top(), width, content.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, QIcon::Normal, QIcon::Off);
        // The text starts 5 past the icon: an icon 16 wide spans x 4 to 20, and the text begins at
        // 25.
        content.moveLeft(width + 9);
    }
    if (resolved) {
        painter.drawText(content, Qt::AlignLeft | Qt::AlignVCenter, m_currentSource.data(Qt::DisplayRole).toString());
    } else {
        painter.setPen(kUnresolvedColor);
        painter.drawText(content, Qt::AlignLeft | Qt::AlignVCenter, m_unresolvedName);
    }
}

// Unlike selectValue this leaves m_report on, so a wheel step is reported as the user's choice.
void ValuesComboBox::selectEntry(QStandardItem* entry)
{
    if (!entry)
        return;
    m_currentSource = entry->index();
    m_view->setCurrentIndex(m_currentSource);
    setRootModelIndex(entry->parent() ? entry->parent()->index() : QModelIndex());
    setCurrentIndex(entry->row());
}

void ValuesComboBox::wheelEvent(QWheelEvent* event)
{
    // The wheel never scrolls the view the picker stands in.
    event->accept();
    // Whole notches count and the remainder is dropped: a delta of 240 gives 2, one of 60 gives 0.
    // A positive value means turned away from the user, which moves up the list.
    const int steps = event->angleDelta().y() / kWheelStep;
    if (steps == 0 || !m_currentSource.isValid())
        return;
    QStandardItem* current = m_model->itemFromIndex(m_currentSource);
    QStandardItem* parent = current->parent();
    if (!parent) {
        // Turned towards the user from the constant: the first entry of the
        // group below it.
        if (current->row() == 0 && steps < 0 && m_model->rowCount() > 1 && m_model->item(1)->hasChildren())
            selectEntry(m_model->item(1)->child(0));
        return;
    }
    const int g = parent->row();
    // From row 3, two notches up lead to row 1. A result outside the group is not carried over:
    // the branches below go to the nearest entry of the neighbouring group, however many notches
    // are left.
    const int row = current->row() - steps;
    if (row < 0) {
        // Nothing lies above the first group, nor above the variables in a variables-only picker,
        // so the step ends at the first entry. If that is already current, nothing is selected or
        // reported.
        if (g == 0 || variablesOnly) {
            if (current->row() != 0)
                selectEntry(parent->child(0));
        } else if (g - 1 > 0) {
            // Going up enters the previous group at its last entry. From the group at row 1 the
            // constant above it is next instead.
            QStandardItem* previous = m_model->item(g - 1);
            if (previous->hasChildren())
                selectEntry(previous->child(previous->rowCount() - 1));
        } else if (constantItem) {
            selectEntry(constantItem);
        }
    } else if (row < parent->rowCount()) {
        selectEntry(parent->child(row));
    } else if (g != m_model->rowCount() - 1) {
        QStandardItem* next = m_model->item(g + 1);
        if (next->hasChildren())
            selectEntry(next->child(0));
    }
}

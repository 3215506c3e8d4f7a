/*
 * Builds one row of the list editor and turns the user's actions in it into signals, leaving
 * whatever concerns several rows to the editor. The slots carry edits outwards; the setters carry
 * the editor's decisions back, storing the state and redrawing through showNumber and
 * showRadioState. The value is the exception: it is set through the spin box, so it is reported
 * like an edit. Being a separator hides the number, marks and caption without erasing them, so
 * they show again when the row turns back into a value item.
 */
#include "model/editors/ListEditorItem.h"

#include "model/editors/ListEditor.h"

#include <QCheckBox>
#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include <limits>

namespace {

// The first rule picks the row by object name and so outweighs the QWidget rule, which colours the
// children. Rules that name only a type weigh the same, so the later one wins: the QLabel rule
// must stay below the QWidget rule to keep labels transparent.
const char* const kRowStyleSheet =
    "QFrame#ListEditorItem { background-color: rgb(71, 71, 71); border-radius: 5px; "
    "border: 1px solid rgb(128, 128, 128); }\n"
    "QWidget { background-color: rgb(83, 83, 83); color: rgb(240, 240, 240); }\n"
    "QLabel { background-color: transparent; border: none; }\n"
    "QCheckBox { background-color: transparent; }\n"
    "QRadioButton { padding: 5px; background-color: transparent; }\n"
    "QRadioButton::indicator { width: 13px; height: 13px; border-radius: 7px; border: 1px solid #777777; }\n"
    "QRadioButton::indicator:checked { background-color: rgb(212, 212, 212); border: 1px solid rgb(212, 212, "
    "212); image: url(:/Icons/RadioButton_Check.png); }\n"
    "QRadioButton::indicator:unchecked { background-color: rgb(61, 61, 61); border: 1px solid #777777; }\n"
    "QToolButton { background-color: rgb(62, 62, 62); border: 1px solid rgb(90, 90, 90); border-radius: 3px; "
    "}\n"
    "QToolButton:hover { background-color: rgb(69, 69, 69); border-color: rgb(102, 102, 102); padding: 1px; "
    "margin: 1px; }\n"
    "QToolButton:pressed { background-color: rgb(56, 56, 56); border-color: rgb(99, 99, 99); padding: 2px "
    "0px "
    "0px 2px; }\n";

const char* const kWarningIcon = ":/CollapseWidget/Icons/warning_100.png";
const char* const kNoWarningIcon = ":/CollapseWidget/Icons/no-warning_100.png";

} // namespace

ListEditorItem::ListEditorItem(ListEditor* editor, std::int32_t number, std::int32_t index,
                               std::int32_t value)
    : QFrame(editor)
    , m_editor(editor)
    , m_number(number)
    , m_index(index)
    , m_value(value)
    , m_caption(QString::number(value))
{
    // The style sheet's QFrame#ListEditorItem rule matches this name; without it the row loses its
    // border and its own background.
    setObjectName(QStringLiteral("ListEditorItem"));
    setFrameShape(QFrame::StyledPanel);
    setAcceptDrops(true);
    setStyleSheet(QString::fromLatin1(kRowStyleSheet));

    m_layout = new QHBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("layout"));
    m_layout->setContentsMargins(2, 2, 2, 2);
    m_layout->setSpacing(1);

    auto* handle = new QWidget(this);
    handle->setFixedWidth(4);
    handle->setStyleSheet(QStringLiteral("background: rgb(200, 200, 200); width: 4px; border-radius: 2px;"));
    // Presses on the handle fall through to the row, whose mousePressEvent starts the drag.
    handle->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    m_layout->addWidget(handle);
    m_layout->addSpacing(2);

    labelNumber = new QLabel(this);
    labelNumber->setObjectName(QStringLiteral("labelNumber"));
    labelNumber->setFrameShape(QFrame::NoFrame);
    labelNumber->setMinimumWidth(20);
    labelNumber->setToolTip(tr("Sequence number"));
    m_layout->addWidget(labelNumber);

    radioButtonDefault = new QRadioButton(this);
    radioButtonDefault->setObjectName(QStringLiteral("radioButtonDefault"));
    radioButtonDefault->setToolTip(tr("Default item"));
    // Each row has its own radio button; the editor keeps the one default.
    radioButtonDefault->setAutoExclusive(false);
    m_layout->addWidget(radioButtonDefault);

    spinBoxValue = new QSpinBox(this);
    spinBoxValue->setObjectName(QStringLiteral("spinBoxValue"));
    // -2147483648 stays out so that every shown value has a negation.
    spinBoxValue->setRange(-std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
    spinBoxValue->setToolTip(tr("Item's integer value that parameter will return"));
    spinBoxValue->setValue(value);
    m_layout->addWidget(spinBoxValue);
    m_layout->addSpacing(5);

    checkBoxSeparator = new QCheckBox(this);
    checkBoxSeparator->setObjectName(QStringLiteral("checkBoxSeparator"));
    checkBoxSeparator->setToolTip(tr("Is item a separator"));
    m_layout->addWidget(checkBoxSeparator);

    lineEditCaption = new QLineEdit(this);
    lineEditCaption->setObjectName(QStringLiteral("lineEditCaption"));
    lineEditCaption->setToolTip(tr("Item's caption"));
    // A line edit takes drops by default; refusing them leaves a row dragged over the caption to
    // the row's own dragEnterEvent.
    lineEditCaption->setAcceptDrops(false);
    lineEditCaption->setText(m_caption);
    m_layout->addWidget(lineEditCaption);

    buttonDelete = new QToolButton(this);
    buttonDelete->setObjectName(QStringLiteral("buttonDelete"));
    buttonDelete->setToolTip(tr("Delete item"));
    buttonDelete->setIcon(QIcon(QStringLiteral(":/Icons/items-del-100.png")));
    m_layout->addWidget(buttonDelete);

    showNumber();
    showRadioState();

    // Connected last, so filling the widgets above reports nothing. The radio button uses clicked,
    // which setChecked does not emit, so showRadioState needs no guard; the check box uses
    // toggled, which setChecked does emit, hence m_updating.
    connect(radioButtonDefault, &QRadioButton::clicked, this, &ListEditorItem::onRadioButtonDefaultClicked);
    connect(spinBoxValue, &QSpinBox::valueChanged, this, &ListEditorItem::onSpinBoxValueChanged);
    connect(checkBoxSeparator, &QCheckBox::toggled, this, &ListEditorItem::onCheckBoxSeparatorClicked);
    connect(lineEditCaption, &QLineEdit::editingFinished, this,
            &ListEditorItem::onLineEditCaptionEditFinished);
    connect(buttonDelete, &QToolButton::clicked, this, &ListEditorItem::onButtonDeleteClicked);
}

void ListEditorItem::showNumber()
{
    labelNumber->setText(m_isSeparator ? QStringLiteral("-") : QStringLiteral("%1.").arg(m_number));
}

void ListEditorItem::showRadioState()
{
    // Both marks are masked here rather than cleared: a default row made a separator shows
    // unchecked while m_isDefault stays true until setDefault is called.
    radioButtonDefault->setChecked(!m_isSeparator && m_isDefault);
    radioButtonDefault->setEnabled(!m_isSeparator);
    radioButtonDefault->setIcon(
        QIcon(QString::fromLatin1(!m_isSeparator && m_isDuplicate ? kWarningIcon : kNoWarningIcon)));
}

void ListEditorItem::setNumber(std::int32_t number)
{
    m_number = number;
    showNumber();
}

void ListEditorItem::setDefault(bool isDefault)
{
    m_isDefault = isDefault;
    showRadioState();
}

void ListEditorItem::setDuplicate(bool duplicate)
{
    m_isDuplicate = duplicate;
    showRadioState();
}

void ListEditorItem::setSeparator(bool separator)
{
    // Set before the calls below, since showNumber and showRadioState read it.
    m_isSeparator = separator;
    showNumber();
    showRadioState();
    spinBoxValue->setEnabled(!separator);
    lineEditCaption->setEnabled(!separator);
    lineEditCaption->setText(separator ? QStringLiteral("<Separator>") : m_caption);
    // When the editor calls this, setChecked emits toggled, and the guard keeps that from being
    // reported as a user's click. When the call comes from the check box itself, the box already
    // has this state and nothing is emitted.
    m_updating = true;
    checkBoxSeparator->setChecked(separator);
    m_updating = false;
}

void ListEditorItem::setValueBySpinBox(std::int32_t value)
{
    // Setting the value already shown emits nothing; a different one runs onSpinBoxValueChanged
    // before this call returns.
    spinBoxValue->setValue(value);
}

void ListEditorItem::setCaption(const QString& caption)
{
    m_caption = caption;
    // While the user is typing in the field the text is left alone; onLineEditCaptionEditFinished
    // later compares it with the caption stored here.
    if (!m_isSeparator && !lineEditCaption->hasFocus())
        lineEditCaption->setText(caption);
}

// A click on the checked button of the default row unchecks it; it is
// checked again and still reported, so that picking the current default is
// one (unchanging) default choice like any other.
void ListEditorItem::onRadioButtonDefaultClicked(bool checked)
{
    if (!checked)
        radioButtonDefault->setChecked(true);
    emit defaultValueChanged(this, true);
}

void ListEditorItem::onSpinBoxValueChanged(int value)
{
    const std::int32_t previous = m_value;
    // Stored before the signal, so receivers already read the new value from value(). With the
    // spin box's default keyboard tracking each keystroke counts: typing 25 over a selected 3
    // reports 3 to 2, then 2 to 25.
    m_value = value;
    emit valueChanged(this, previous, value);
}

void ListEditorItem::onCheckBoxSeparatorClicked(bool checked)
{
    if (m_updating)
        return;
    setSeparator(checked);
    emit separatorValueChanged(this, checked);
}

void ListEditorItem::onLineEditCaptionEditFinished()
{
    // The field now shows the "<Separator>" text, which must not be taken for a caption.
    if (m_isSeparator)
        return;
    const QString text = lineEditCaption->text();
    if (text.isEmpty()) {
        lineEditCaption->setText(m_caption);
        return;
    }
    // editingFinished comes on Enter and again when focus leaves. After "5" is changed to "Five"
    // with Enter, the second signal finds equal text and reports nothing.
    if (text == m_caption)
        return;
    const QString previous = m_caption;
    // Unlike the value, the caption is stored after the signal: a directly connected receiver
    // still gets the old text from caption().
    emit captionChanged(this, previous, text);
    m_caption = text;
}

void ListEditorItem::onButtonDeleteClicked(bool)
{
    emit buttonDeleteClicked(this);
}

void ListEditorItem::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QFrame::mousePressEvent(event);
        return;
    }
    // The press position within the row becomes the drag's hot spot. The drag begins on the press
    // itself, with no minimum distance to move first.
    m_editor->startItemDrag(this, event->position().toPoint());
}

void ListEditorItem::dragEnterEvent(QDragEnterEvent* event)
{
    if (!ListEditor::carriesItem(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The editor has a dragged row only while one of its own is under way, so any other row data
    // counts as coming from another editor.
    if (m_editor->isDraggingItem())
        emit dragEntered(this);
    else
        emit dragEnteredExternal();
}

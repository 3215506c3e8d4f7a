#include "editor/main/OptionsWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

namespace {

const QString kGroupKey = QStringLiteral("main/GroupPhotoshopActions");
const QString kDoubleClickKey = QStringLiteral("main/ActionOnDoubleClick");

// Under the dark style sheet a combo box's size hint is the sheet's (a 15
// pixel drop-down), but its label is drawn by the application style inside
// that style's own edit field, which leaves the longest choice too little
// room and cuts its last letters: widen the box by what is missing.
void fitLongestChoice(QComboBox* combo)
{
    combo->ensurePolished();
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.subControls = QStyle::SC_All;
    option.rect = QRect(QPoint(), combo->sizeHint());
    const QRect field =
        QApplication::style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    int widest = 0;
    // The label is drawn a pixel inside the field on either side.
    for (int i = 0; i < combo->count(); ++i)
        widest = qMax(widest, combo->fontMetrics().horizontalAdvance(combo->itemText(i)) + 2);
    if (widest > field.width())
        combo->setMinimumWidth(option.rect.width() + widest - field.width());
}

} // namespace

int OptionsWindow::storedDoubleClickMode()
{
    const int mode = QSettings().value(kDoubleClickKey, 0).toInt();
    return (mode < 0 || mode > 2) ? 0 : mode;
}

bool OptionsWindow::storedGroupPhotoshopActions()
{
    return QSettings().value(kGroupKey, false).toBool();
}

OptionsWindow::OptionsWindow(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Options"));
    setModal(true);
    m_group = new QCheckBox(tr("Group all Photoshop actions"), this);
    m_group->setToolTip(tr("All Photoshop actions performed within a single Brindlewick action will appear as a "
                           "single step in Photoshop's History panel."));
    auto* label = new QLabel(tr("When double-clicking an action:"), this);
    m_doubleClick = new QComboBox(this);
    m_doubleClick->addItem(tr("Rename action"), 0);
    m_doubleClick->addItem(tr("Play action"), 1);
    m_doubleClick->addItem(tr("Edit action"), 2);
    m_doubleClick->setToolTip(tr("Choose the default behavior when you double-click an action in the list."));

    m_group->setChecked(storedGroupPhotoshopActions());
    const int found = m_doubleClick->findData(storedDoubleClickMode());
    m_doubleClick->setCurrentIndex(found < 0 ? 0 : found);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_group);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_doubleClick, 1);
    layout->addLayout(row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &OptionsWindow::onAccept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    fitLongestChoice(m_doubleClick);
}

void OptionsWindow::onAccept()
{
    QSettings settings;
    settings.setValue(kGroupKey, m_group->isChecked());
    const QVariant data = m_doubleClick->currentData();
    settings.setValue(kDoubleClickKey, data.isValid() ? data.toInt() : 0);
    accept();
}

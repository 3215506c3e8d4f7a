#include "editor/main/OptionsWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QVBoxLayout>

namespace {

const QString kGroupKey = QStringLiteral("main/GroupPhotoshopActions");
const QString kDoubleClickKey = QStringLiteral("main/ActionOnDoubleClick");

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
}

void OptionsWindow::onAccept()
{
    QSettings settings;
    settings.setValue(kGroupKey, m_group->isChecked());
    const QVariant data = m_doubleClick->currentData();
    settings.setValue(kDoubleClickKey, data.isValid() ? data.toInt() : 0);
    accept();
}

/*
 * Builds the window in the constructor and funnels both ways of closing it, the Cancel button and
 * the window's own close, into closeEvent(), where userClose decides whether the close is
 * announced.
 */
#include "editor/main/ProgressForm.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

ProgressForm::ProgressForm(QWidget* parent)
    : QWidget(parent)
{
    // A widget with a parent would otherwise be embedded in it; this flag makes it a window of its
    // own while the parent still owns it.
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("ProgressForm"));
    resize(465, 100);

    verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    labelInfo = new QLabel(this);
    labelInfo->setObjectName(QStringLiteral("labelInfo"));
    verticalLayout->addWidget(labelInfo);
    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setStyleSheet(QStringLiteral(
        "QProgressBar { border: 1px solid grey; border-radius: 2px; }"
        "QProgressBar::chunk { background-color: rgb(15, 100, 210); border-radius: 2px; }"));
    // Maximum 0 makes the bar an indeterminate busy indicator.
    progressBar->setMaximum(0);
    progressBar->setValue(-1);
    progressBar->setTextVisible(false);
    verticalLayout->addWidget(progressBar);
    verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    verticalLayout->addWidget(buttonBox);

    setWindowTitle(tr("Progress"));
    connect(buttonBox->button(QDialogButtonBox::Cancel), &QPushButton::clicked, this, &QWidget::close);
}

void ProgressForm::closeEvent(QCloseEvent* event)
{
    event->accept();
    // Qt deletes the form only after this handler has accepted the close, so slots connected
    // directly to the signal can still use it.
    if (userClose)
        emit userClosedForm();
}

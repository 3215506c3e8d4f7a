/*
 * Builds the whole dialog in its constructor as one column of centred labels, with the build
 * number and version filled in from the class constants and an OK button that closes it.
 */
#include "editor/main/AboutDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

const char* const AboutDialog::kVersion = "3.0.0";

namespace {

const char* const kSite = "https://www.brindlewick.com";

QLabel* textLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPointSize(10);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QWidget* spacer(QWidget* parent)
{
    auto* widget = new QWidget(parent);
    // A plain widget has no size hint, so with the Fixed policy this minimum becomes the gap's
    // height: 20 pixels.
    widget->setMinimumHeight(20);
    widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return widget;
}

} // namespace

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("About Brindlewick"));
    resize(400, 275);
    auto* layout = new QVBoxLayout(this);
    auto* logo = new QLabel(this);
    logo->setPixmap(QPixmap(QStringLiteral(":/Icons/Brindlewick-logo.png")));
    logo->setAlignment(Qt::AlignCenter);
    layout->addWidget(logo);
    layout->addWidget(spacer(this));
    // Gives "Version: 3.0.0 build 6691"; each arg() fills the lowest place marker still left.
    m_version = textLabel(tr("Version: %1 build %2").arg(QLatin1String(kVersion)).arg(kBuild), this);
    layout->addWidget(m_version);
    layout->addWidget(textLabel(tr("Brindlewick Software"), this));
    layout->addWidget(spacer(this));
    // The inner arg() fills both %1 markers, link target and visible text, before the result goes
    // into the translated sentence.
    QLabel* site = textLabel(
        tr("Visit site: %1")
            .arg(QStringLiteral("<a href=\"%1\"><span style=\"color: rgb(125, 200, 255);\">%1</span></a>")
                     .arg(QLatin1String(kSite))),
        this);
    // Without this a click would only emit linkActivated and open nothing.
    site->setOpenExternalLinks(true);
    layout->addWidget(site);
    // Takes the spare height, which keeps the button at the bottom when the dialog grows.
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Horizontal, this);
    QFont font = buttons->font();
    font.setPointSize(10);
    buttons->setFont(font);
    buttons->setCenterButtons(true);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
}

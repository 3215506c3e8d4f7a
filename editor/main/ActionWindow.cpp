#include "editor/main/ActionWindow.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "files/stream/JsonFileText.h"
#include "model/editors/DarkStyleSheet.h"
#include "model/parameters/BaseNodeParameter.h"

ActionWindow::ActionWindow(QWidget* parent)
    : QDialog(parent)
{
    setStyleSheet(darkWidgetStyleSheet() + sharedDarkStyleSheet());
    setWindowIcon(QIcon(QStringLiteral(":/Icons/action-64.png")));

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(16);
    auto* logo = new QLabel(this);
    logo->setPixmap(QPixmap(QStringLiteral(":/Icons/Brindlewick-logo.png")));
    logo->setAlignment(Qt::AlignCenter);
    logo->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    layout->addWidget(logo);

    m_groupBox = new QGroupBox(this);
    m_groupBox->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_groupLayout = new QVBoxLayout(m_groupBox);
    m_groupLayout->setContentsMargins(6, 16, 6, 6);
    m_groupLayout->setSpacing(8);
    layout->addWidget(m_groupBox);
    layout->addStretch();

    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(m_buttonBox);

    setMinimumWidth(300);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
}

ActionWindow::~ActionWindow()
{
    // The rows' widgets belong to the group box; the editors go after them.
    delete m_groupBox;
    m_groupBox = nullptr;
}

void ActionWindow::addParameter(QSharedPointer<BaseNodeParameter> parameter)
{
    if (!parameter)
        return;
    m_parameters.append(parameter);
    if (QHBoxLayout* row = parameter->createRowWidgets())
        m_groupLayout->addLayout(row);
    connect(parameter.data(), &BaseNodeParameter::parameterWidgetGeometryChanged, this,
            &ActionWindow::updateWindowSize);
}

bool ActionWindow::setParameterValues(const QString& json)
{
    const QJsonDocument document = readJsonFileText(json.toUtf8());
    if (!document.isObject())
        return false;
    const QJsonObject values = document.object();
    for (const QSharedPointer<BaseNodeParameter>& parameter : std::as_const(m_parameters))
        parameter->loadFromJson(values);
    return true;
}

void ActionWindow::setCaption(const QString& caption, const QString& fileName)
{
    setWindowTitle(tr("Brindlewick - %1").arg(caption.isEmpty() ? fileName : caption));
    m_groupBox->setTitle(caption);
}

void ActionWindow::updateWindowSize()
{
    adjustSize();
    if (sizeHint() != size())
        resize(sizeHint());
}

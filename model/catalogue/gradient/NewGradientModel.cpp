#include "model/catalogue/gradient/NewGradientModel.h"

#include <QJsonObject>

#include "base/catalogue/HelpText.h"
#include "canvas/NodeWidgetsList.h"
#include "canvas/StyleSet.h"
#include "files/stream/BinaryStreamReader.h"
#include "model/nodes/NodeForms.h"
#include "model/parameters/GradientNodeParameterSettings.h"
#include "model/parameters/items/GradientNodeWidgetItem.h"
#include "model/types/NodeDataClasses.h"
#include "model/types/ValueForms.h"

namespace {
constexpr int kGradientProperty = 0;
constexpr int kGradientValueType = 5;

const QString kName = QStringLiteral("name");
const QString kGradient = QStringLiteral("gradient");
} // namespace

const QString NewGradientModel::kIdentifier = QStringLiteral("NewGradient");

QString NewGradientModel::newGradientHelpText()
{
    return QString::fromStdString(
        makeHelpText("New Gradient", "Creates a new gradient defined by the embedded gradient editor.<br>Use other "
                                     "<b>Gradient</b> nodes to add or remove color and opacity stops on the "
                                     "resulting <b>Gradient</b>."));
}

NewGradientModel::NewGradientModel(bool withWidgets)
    : BaseNodeDataModel(withWidgets, false)
    , m_gradient(GradientData::makeDefault())
    , m_withWidgets(withWidgets)
{}

NewGradientModel::~NewGradientModel()
{
    m_bodyItem.reset();
}

QString NewGradientModel::caption() const
{
    return QStringLiteral("New Gradient");
}

QString NewGradientModel::name() const
{
    return kIdentifier;
}

unsigned NewGradientModel::nPorts(QtNodes::PortType portType) const
{
    return portType == QtNodes::PortType::Out ? 1u : 0u;
}

QtNodes::NodeDataType NewGradientModel::dataType(QtNodes::PortType, QtNodes::PortIndex) const
{
    return GradientNodeData::nodeDataType();
}

std::shared_ptr<QtNodes::NodeData> NewGradientModel::outData(QtNodes::PortIndex)
{
    return std::make_shared<GradientNodeData>(m_gradient);
}

QJsonObject NewGradientModel::save() const
{
    QJsonObject gradient;
    gradientToJson(m_gradient, gradient);
    QJsonObject parameters;
    parameters.insert(kGradient, gradient);
    QJsonObject object;
    object.insert(kName, kIdentifier);
    object.insert(nodeforms::kParametersKey, parameters);
    return object;
}

// The body item keeps what it showed when the fallback empties the gradient;
// the node's output is the empty gradient then.
bool NewGradientModel::load(const QJsonObject& object)
{
    const QJsonValue parameters = object.value(nodeforms::kParametersKey);
    const QJsonValue gradient = parameters.isObject() ? parameters.toObject().value(kGradient) : QJsonValue();
    if (gradient.isObject() && gradientFromJson(gradient.toObject(), m_gradient)) {
        refreshBodyItem();
        return true;
    }
    m_gradient = GradientData();
    return false;
}

QSharedPointer<BaseNodeParameter> NewGradientModel::parameter(int) const
{
    return {};
}

void NewGradientModel::createEmbeddedWidget()
{
    const int height = QtNodes::StyleSet::nodeStyle().DefaultWidgetHeight;
    const auto settings = QSharedPointer<GradientNodeParameterSettings>::create(0, QString(), kGradient, m_gradient,
                                                                                QString(), false, false);
    m_bodyItem = QSharedPointer<GradientNodeWidgetItem>::create(height, settings);
    connect(m_bodyItem.data(), &QtNodes::AbstractNodeWidgetItem::userValueChanged, this,
            &NewGradientModel::onUserValueChanged);
    widgetsList()->appendItem(m_bodyItem);
}

void NewGradientModel::writeBinary(QByteArray& out)
{
    appendGradientBinary(out, m_gradient);
}

void NewGradientModel::write(QDataStream& out)
{
    out << m_gradient;
}

bool NewGradientModel::readBinary(BinaryStreamReader& in, int)
{
    readGradientBinary(in, m_gradient);
    refreshBodyItem();
    return true;
}

bool NewGradientModel::read(QDataStream& in, int)
{
    in >> m_gradient;
    refreshBodyItem();
    return true;
}

void NewGradientModel::saveUndoState(QDataStream& out)
{
    write(out);
}

void NewGradientModel::restoreUndoState(QDataStream& in)
{
    read(in, 0);
}

void NewGradientModel::saveParameterUndoState(QDataStream& out, int i)
{
    if (i == kGradientProperty) {
        out << m_previousGradient;
    }
}

void NewGradientModel::saveParameter(QDataStream& out, int i)
{
    if (i == kGradientProperty) {
        out << m_gradient;
    }
}

void NewGradientModel::restoreParameter(QDataStream& in, int i)
{
    if (i == kGradientProperty) {
        restoreUndoState(in);
    }
}

std::shared_ptr<BaseNodeDataModel> NewGradientModel::clone(bool withWidgets)
{
    auto copy = std::make_shared<NewGradientModel>(withWidgets);
    copy->copyOutputsFrom(*this, withWidgets);
    copy->createEmbeddedWidgetIf(withWidgets);
    return copy;
}

void NewGradientModel::onUserValueChanged(QtNodes::AbstractNodeWidgetItem*)
{
    if (!m_bodyItem) {
        return;
    }
    m_previousGradient = m_gradient;
    m_gradient = m_bodyItem->gradient();
    emit propertyChanged(this, kGradientProperty);
}

void NewGradientModel::onValueChanged(const GradientData& gradient)
{
    m_gradient = gradient;
}

void NewGradientModel::onUserGradientChanged(const GradientData& previous)
{
    m_previousGradient = previous;
    emit propertyChanged(this, kGradientProperty);
}

void NewGradientModel::refreshBodyItem()
{
    if (m_withWidgets && m_bodyItem) {
        m_bodyItem->setGradient(m_gradient);
    }
}

NewGradientModel* Instantiate_NewGradientNode()
{
    auto* prototype = new NewGradientModel(false);
    prototype->setHelpFunction(&NewGradientModel::newGradientHelpText);
    prototype->addOutput(kGradientValueType, kGradient, QStringLiteral("Gradient"));
    return prototype;
}

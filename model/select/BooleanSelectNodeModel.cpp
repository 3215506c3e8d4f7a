#include "model/select/BooleanSelectNodeModel.h"

#include "model/nodes/NodeForms.h"
#include "model/parameters/items/OutLabelNodeWidgetItem.h"
#include "model/select/OptionTypeCheck.h"
#include "model/select/SelectNodeSupport.h"

#include "model/nodes/DescribedNodePrototype.h"
#include "model/select/rows/InOutLabelNodeWidgetItem.h"
#include "model/select/rows/TypesListNodeWidgetItem.h"

#include "canvas/NodeWidgetsList.h"
#include "canvas/StyleSet.h"
#include "files/stream/BinaryStreamReader.h"
#include "files/stream/BinaryWriting.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/parameters/BooleanNodeParameterSettings.h"
#include "model/parameters/items/BaseNodeWidgetItem.h"

#include <QtDebug>

namespace {
const QString kBooleanSelectType = QStringLiteral("type");
constexpr int kInputCount = 3;

} // namespace

BooleanSelectNodeModel::BooleanSelectNodeModel(bool withWidgets)
    : BaseNodeDataModel(withWidgets, false)
    , withWidgets(withWidgets)
{}

BooleanSelectNodeModel::~BooleanSelectNodeModel() = default;

QString BooleanSelectNodeModel::caption() const
{
    return QStringLiteral("Select By Boolean");
}

QString BooleanSelectNodeModel::name() const
{
    return QStringLiteral("SelectByBoolean");
}

std::shared_ptr<BaseNodeDataModel> BooleanSelectNodeModel::clone(bool withWidgets)
{
    auto node = std::make_shared<BooleanSelectNodeModel>(withWidgets);
    node->initialize(withWidgets);
    if (withWidgets)
        node->createEmbeddedWidget();
    return node;
}

void BooleanSelectNodeModel::initialize(bool withWidgets)
{
    if (!selector) {
        // Not handed to addParameter: the node keeps no settings list.
        const QSharedPointer<BaseNodeParameterSettings> settings = settingsFromDeclaration(
            booleanInput(0, "Selector:", "selector")
                .tooltip("Specifies the number corresponding to which the option whose index matches the "
                         "value of this parameter is selected."));
        selector = createNodeParameter(this, toInt(NodeParameterType::Boolean), withWidgets, settings);
        if (withWidgets) {
            QSharedPointer<BaseNodeWidgetItem> row = selector->bodyItem();
            connect(row.data(), &QtNodes::AbstractNodeWidgetItem::needUpdateNode, this,
                    &QtNodes::NodeDelegateModel::onNodeNeedUpdate);
            widgetsList()->appendItem(row);
        }
        createOptions(withWidgets);
        addInPortName(QStringLiteral("selector"));
        addInPortName(QStringLiteral("option_true"));
        addInPortName(QStringLiteral("option_false"));
    }
    addOutput(valueTypeOfOptionType(optionType), QStringLiteral("result"), QStringLiteral("Result"));
}

QSharedPointer<BaseNodeParameter> BooleanSelectNodeModel::createOption(int index, const QString& id,
                                                                       const QString& caption,
                                                                       const QString& tooltip,
                                                                       bool withWidgets)
{
    QSharedPointer<BaseNodeParameterSettings> settings = makeOptionParameterSettings(index, optionType, id);
    settings->caption = caption;
    settings->tooltip = tooltip;
    QSharedPointer<BaseNodeParameter> option = createNodeParameter(this, optionType, withWidgets, settings);
    if (withWidgets) {
        QSharedPointer<BaseNodeWidgetItem> row = option->bodyItem();
        connect(row.data(), &QtNodes::AbstractNodeWidgetItem::needUpdateNode, this,
                &QtNodes::NodeDelegateModel::onNodeNeedUpdate);
        widgetsList()->insertItem(index, row);
    }
    return option;
}

void BooleanSelectNodeModel::createOptions(bool withWidgets)
{
    trueOption = createOption(
        1, QStringLiteral("option_true"), QStringLiteral("True:"),
        QStringLiteral(
            "The option that is returned through the Result output port if the Selector parameter value "
            "is True."),
        withWidgets);
    falseOption = createOption(
        2, QStringLiteral("option_false"), QStringLiteral("False:"),
        QStringLiteral(
            "The option that is returned through the Result output port if the Selector parameter value "
            "is False."),
        withWidgets);
}

void BooleanSelectNodeModel::changeOptionType(int newParamType, int newValueType)
{
    const bool keepLinks = newValueType == valueTypeOfOptionType(optionType);
    resetResultOutput(*this, newValueType, withWidgets);
    const InputLink trueLink = keepLinks ? InputLink::of(*trueOption) : InputLink();
    const InputLink falseLink = keepLinks ? InputLink::of(*falseOption) : InputLink();
    if (withWidgets) {
        widgetsList()->removeItem(2);
        widgetsList()->removeItem(1);
    }
    optionType = newParamType;
    createOptions(withWidgets);
    trueLink.restoreOn(*trueOption);
    falseLink.restoreOn(*falseOption);
}

void BooleanSelectNodeModel::showOptionType()
{
    if (typesItem)
        typesItem->setCurrentType(optionType);
}

void BooleanSelectNodeModel::takeStoredType(int type)
{
    if (type != optionType) {
        changeOptionType(type, valueTypeOfOptionType(type));
        showOptionType();
    }
}

unsigned BooleanSelectNodeModel::nPorts(QtNodes::PortType portType) const
{
    if (portType == QtNodes::PortType::In)
        return selector ? kInputCount : 0;
    if (portType == QtNodes::PortType::Out)
        return static_cast<unsigned>(outputCount());
    return 0;
}

QtNodes::NodeDataType BooleanSelectNodeModel::dataType(QtNodes::PortType portType,
                                                       QtNodes::PortIndex index) const
{
    if (portType == QtNodes::PortType::In && index == 0 && selector)
        return selector->dataType();
    return outputCount() > 0 ? outPortDataType(0) : QtNodes::NodeDataType();
}

std::shared_ptr<QtNodes::NodeData> BooleanSelectNodeModel::outData(QtNodes::PortIndex)
{
    if (!selector)
        return nullptr;
    bool choice = false;
    if (!selector->getValue(choice))
        choice = false;
    return choice ? trueOption->nodeData() : falseOption->nodeData();
}

int BooleanSelectNodeModel::portValueType(QtNodes::PortType type, int index) const
{
    if (type == QtNodes::PortType::In) {
        if (index == 0)
            return toInt(NodePortType::Boolean);
        if (index == 1 || index == 2)
            return valueTypeOfOptionType(optionType);
    } else if (type == QtNodes::PortType::Out && index == 0) {
        return valueTypeOfOptionType(optionType);
    }
    return kNoPortValueType;
}

bool BooleanSelectNodeModel::hasPortOfValueType(QtNodes::PortType, int valueType) const
{
    return valueType != toInt(NodePortType::Sequence);
}

int BooleanSelectNodeModel::firstPortOfValueType(QtNodes::PortType type, int valueType) const
{
    const bool input = type == QtNodes::PortType::In;
    if (input && valueType == toInt(NodePortType::Boolean))
        return 0;
    // The lookup adapts the new node to a dragged connection, so it changes
    // the node although the base declares it const.
    auto* self = const_cast<BooleanSelectNodeModel*>(this);
    return optionPortForValueType(input, valueType, valueTypeOfOptionType(optionType),
                                  [self, valueType](int newType) {
                                      self->changeOptionType(newType, valueType);
                                      self->showOptionType();
                                  });
}

QSharedPointer<BaseNodeParameter> BooleanSelectNodeModel::parameter(int i) const
{
    switch (i) {
    case 0:
        return selector;
    case 1:
        return trueOption;
    case 2:
        return falseOption;
    default:
        return {};
    }
}

const QString& BooleanSelectNodeModel::inPortName(int i) const
{
    const QSharedPointer<BaseNodeParameter> input = parameter(i);
    return input ? input->settings()->id : emptyName;
}

void BooleanSelectNodeModel::createEmbeddedWidget()
{
    const SelectTypeRows rows = appendSelectTypeRows(*this, optionType);
    typeLabel = rows.label;
    typesItem = rows.types;
    connect(typesItem.data(), &TypesListNodeWidgetItem::userTypeChanged, this,
            &BooleanSelectNodeModel::onUserTypeChanged);
    widgetsList()->appendOutputItem(
        QSharedPointer<OutLabelNodeWidgetItem>::create(bodyRowHeight(), outputSettings(0)));
}

void BooleanSelectNodeModel::inputConnected(int inPort, std::shared_ptr<BaseNodeDataModel> source,
                                            int sourcePort)
{
    if (const QSharedPointer<BaseNodeParameter> input = parameter(inPort))
        input->setInputSource(std::move(source), sourcePort);
}

void BooleanSelectNodeModel::inputDisconnected(int inPort, std::shared_ptr<BaseNodeDataModel>)
{
    if (const QSharedPointer<BaseNodeParameter> input = parameter(inPort))
        input->setInputSource(nullptr, -1);
}

void BooleanSelectNodeModel::onNodePropertyChanged(int32_t propIndex)
{
    emit propertyChanged(this, propIndex);
}

void BooleanSelectNodeModel::onUserTypeChanged(NodeParameterType newParamType, NodePortType newPortType,
                                               NodeParameterType, NodePortType oldPortType)
{
    const int newType = toInt(newParamType);
    if (newPortType == oldPortType) {
        previousOptionType = optionType;
        optionType = newType;
        emit propertyChanged(this, kOptionTypeProperty);
        changeOptionType(newType, toInt(newPortType));
        emit nodeWidgetChanged(this, 0);
        return;
    }
    QByteArray before;
    {
        QDataStream out(&before, QIODevice::WriteOnly);
        out << static_cast<qint32>(optionType) << true;
        trueOption->saveToStream(out);
        falseOption->saveToStream(out);
    }
    changeOptionType(newType, toInt(newPortType));
    emit nodeWidgetChanged(this, 0);
    QByteArray after;
    QDataStream(&after, QIODevice::WriteOnly) << static_cast<qint32>(optionType) << false;
    emit nodePortsChanged(this, before, after, PortChangeType::PortTypeChanged, {1, 2}, {0});
}

void BooleanSelectNodeModel::applyPortUndo(const QByteArray& data)
{
    QDataStream in(data);
    qint32 type = 0;
    bool hasState = false;
    in >> type >> hasState;
    if (in.status() != QDataStream::Ok || !isUsableOptionType(type))
        return;
    changeOptionType(type, valueTypeOfOptionType(type));
    if (hasState) {
        trueOption->loadFromStream(in);
        falseOption->loadFromStream(in);
    }
    showOptionType();
    emit nodeWidgetChanged(this, 0);
}

void BooleanSelectNodeModel::saveUndoState(QDataStream& out)
{
    selector->saveToStream(out);
    trueOption->saveToStream(out);
    falseOption->saveToStream(out);
}

void BooleanSelectNodeModel::restoreUndoState(QDataStream& in)
{
    selector->loadFromStream(in);
    trueOption->loadFromStream(in);
    falseOption->loadFromStream(in);
}

void BooleanSelectNodeModel::saveParameterUndoState(QDataStream& out, int i)
{
    if (const QSharedPointer<BaseNodeParameter> input = parameter(i)) {
        input->savePreviousState(out);
    } else if (i == -1) {
        out << static_cast<qint32>(previousOptionType) << true;
        trueOption->saveToStream(out);
        falseOption->saveToStream(out);
    }
}

void BooleanSelectNodeModel::saveParameter(QDataStream& out, int i)
{
    if (const QSharedPointer<BaseNodeParameter> input = parameter(i))
        input->saveToStream(out);
    else if (i == -1)
        out << static_cast<qint32>(optionType) << false;
}

void BooleanSelectNodeModel::restoreParameter(QDataStream& in, int i)
{
    if (const QSharedPointer<BaseNodeParameter> input = parameter(i)) {
        input->loadFromStream(in);
    } else if (i == -1) {
        qint32 type = 0;
        bool withState = false;
        in >> type >> withState;
        if (!isUsableOptionType(type))
            return;
        if (typesItem)
            typesItem->setCurrentType(type);
        changeOptionType(type, valueTypeOfOptionType(type));
        emit nodeWidgetChanged(this, 0);
        if (withState) {
            trueOption->loadFromStream(in);
            falseOption->loadFromStream(in);
        }
    }
}

QJsonObject BooleanSelectNodeModel::save() const
{
    QJsonObject entries;
    selector->saveToJson(entries);
    entries.insert(kBooleanSelectType, optionType);
    trueOption->saveToJson(entries);
    falseOption->saveToJson(entries);
    QJsonObject object;
    object.insert(QStringLiteral("name"), name());
    object.insert(nodeforms::kParametersKey, entries);
    return object;
}

bool BooleanSelectNodeModel::load(const QJsonObject& object)
{
    const QJsonValue entriesValue = object.value(nodeforms::kParametersKey);
    if (!entriesValue.isObject())
        return false;
    const QJsonObject entries = entriesValue.toObject();
    selector->loadFromJson(entries);
    const QJsonValue typeValue = entries.value(kBooleanSelectType);
    if (typeValue.isDouble() && isUsableOptionType(typeValue.toInt(0))) {
        takeStoredType(typeValue.toInt(0));
        if (trueOption->loadFromJson(entries))
            falseOption->loadFromJson(entries);
    }
    return true;
}

void BooleanSelectNodeModel::writeBinary(QByteArray& out)
{
    appendSizedParameterBlock(out, *selector);
    binary::appendInt32(out, optionType);
    appendSizedParameterBlock(out, *trueOption);
    appendSizedParameterBlock(out, *falseOption);
}

bool BooleanSelectNodeModel::readBinary(BinaryStreamReader& in, int)
{
    quint32 size = 0;
    in.readUInt32(size);
    selector->loadFromBinData(in);
    qint32 type = 0;
    in.readInt32(type);
    requireUsableOptionType(type);
    takeStoredType(type);
    in.readUInt32(size);
    trueOption->loadFromBinData(in);
    in.readUInt32(size);
    falseOption->loadFromBinData(in);
    return true;
}

void BooleanSelectNodeModel::write(QDataStream& out)
{
    writeFramedPart(out, [&](QDataStream& part) { selector->saveToStream(part); });
    out << static_cast<qint32>(optionType);
    writeFramedPart(out, [&](QDataStream& part) { trueOption->saveToStream(part); });
    writeFramedPart(out, [&](QDataStream& part) { falseOption->saveToStream(part); });
}

bool BooleanSelectNodeModel::read(QDataStream& in, int)
{
    qint32 length = 0;
    in >> length;
    selector->loadFromStream(in);
    qint32 type = 0;
    in >> type;
    if (in.status() != QDataStream::Ok)
        return false;
    if (!isUsableOptionType(type)) {
        qWarning("Select By Boolean: unknown option type %d", type);
        return false;
    }
    takeStoredType(type);
    in >> length;
    trueOption->loadFromStream(in);
    in >> length;
    falseOption->loadFromStream(in);
    return true;
}

std::shared_ptr<BaseNodeDataModel> createSelectByBooleanNode()
{
    return std::make_shared<BooleanSelectNodeModel>(false);
}

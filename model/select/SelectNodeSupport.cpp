#include "model/select/SelectNodeSupport.h"

#include "model/parameters/items/OutLabelNodeWidgetItem.h"
#include "model/select/OptionTypeCheck.h"
#include "model/select/rows/InOutLabelNodeWidgetItem.h"
#include "model/select/rows/TypesListNodeWidgetItem.h"

#include "canvas/NodeWidgetsList.h"
#include "canvas/StyleSet.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/types/NodePortType.h"
#include "model/types/TypesRegistry.h"

#include "files/stream/BinaryStreamReader.h"
#include "files/stream/BinaryWriting.h"

#include <QDataStream>
#include <QIODevice>

#include <stdexcept>
#include <string>

namespace {} // namespace

QSharedPointer<BaseNodeParameter> createNodeParameter(BaseNodeDataModel* node, int parameterType,
                                                      bool withWidgets,
                                                      QSharedPointer<BaseNodeParameterSettings> settings)
{
    QSharedPointer<BaseNodeParameter> parameter(
        TypesRegistry::instance()->createParameter(parameterType, withWidgets, settings, true));
    if (!parameter)
        throw std::logic_error("no parameter classes for the parameter type " +
                               std::to_string(parameterType));
    BaseNodeParameter* raw = parameter.data();
    const auto report = [node, raw](int32_t) { emit node->propertyChanged(node, raw->settings()->index); };
    QObject::connect(raw, &BaseNodeParameter::nodePropertyChanged, node, report);
    QObject::connect(raw, &BaseNodeParameter::nodePropertyCheckedChanged, node, report);
    return parameter;
}

QSharedPointer<BaseNodeParameterSettings> makeOptionParameterSettings(int index, int parameterType,
                                                                      const QString& id)
{
    const auto registry = TypesRegistry::instance();
    QSharedPointer<BaseNodeParameterSettings> settings(registry->createParameterSettings(parameterType));
    if (!settings)
        throw std::logic_error("no settings class for the parameter type " + std::to_string(parameterType));
    settings->index = index;
    settings->id = id;
    settings->caption = registry->hasEditorWidgets(parameterType)
                            ? QString()
                            : registry->portTypeName(registry->portTypeOfParameterType(parameterType));
    settings->tooltip.clear();
    settings->checkable = false;
    settings->checked = false;
    return settings;
}

int valueTypeOfOptionType(int parameterType)
{
    return TypesRegistry::instance()->portTypeOfParameterType(parameterType);
}

void resetResultOutput(BaseNodeDataModel& node, int valueType, bool withWidgets)
{
    node.clearOutputs();
    node.addOutput(valueType, QStringLiteral("result"), QStringLiteral("Result"));
    if (!withWidgets)
        return;
    const auto list = node.widgetsList();
    if (list->outputItemCount() == 0)
        return;
    while (list->outputItemCount() > 0)
        list->removeOutputItem(0);
    list->appendOutputItem(
        QSharedPointer<OutLabelNodeWidgetItem>::create(bodyRowHeight(), node.outputSettings(0)));
}

SelectTypeRows appendSelectTypeRows(BaseNodeDataModel& node, int optionType)
{
    SelectTypeRows rows;
    rows.label = QSharedPointer<InOutLabelNodeWidgetItem>::create(QStringLiteral("Selection type:"),
                                                                  QString(), bodyRowHeight());
    rows.types = QSharedPointer<TypesListNodeWidgetItem>::create(
        optionType, QStringLiteral("Set type for options and output"));
    for (const QSharedPointer<QtNodes::AbstractNodeWidgetItem>& item :
         {rows.label.staticCast<QtNodes::AbstractNodeWidgetItem>(),
          rows.types.staticCast<QtNodes::AbstractNodeWidgetItem>()}) {
        QObject::connect(item.data(), &QtNodes::AbstractNodeWidgetItem::needUpdateNode, &node,
                         &QtNodes::NodeDelegateModel::onNodeNeedUpdate);
        node.widgetsList()->appendItem(item);
    }
    return rows;
}

InputLink InputLink::of(const BaseNodeParameter& parameter)
{
    return {parameter.inputSource(), parameter.inputSourcePort()};
}

void InputLink::restoreOn(BaseNodeParameter& parameter) const
{
    if (source)
        parameter.setInputSource(source, port);
}

int firstOptionTypeOfValueType(int valueType)
{
    for (int type : TypesRegistry::instance()->parameterTypesOfPortType(valueType)) {
        if (isUsableOptionType(type))
            return type;
    }
    return -1;
}

int optionPortForValueType(bool inputSide, int valueType, int optionValueType,
                           const std::function<void(int parameterType)>& retype)
{
    if (valueType == toInt(NodePortType::Sequence))
        return -1;
    if (valueType != optionValueType) {
        const int newType = firstOptionTypeOfValueType(valueType);
        if (newType < 0)
            return -1;
        retype(newType);
    }
    return inputSide ? 1 : 0;
}

void writeFramedPart(QDataStream& out, const std::function<void(QDataStream& part)>& write)
{
    QByteArray part;
    {
        QDataStream partStream(&part, QIODevice::WriteOnly);
        write(partStream);
    }
    out << static_cast<qint32>(part.size());
    out.writeRawData(part.constData(), static_cast<int>(part.size()));
}

void appendSizedParameterBlock(QByteArray& out, const BaseNodeParameter& parameter)
{
    QByteArray block;
    parameter.saveToBinData(block);
    binary::appendUInt32(out, static_cast<quint32>(block.size()));
    out.append(block);
}

void requireRoomForRecords(BinaryStreamReader& in, qint64 count, qint64 minimumSize)
{
    if (count > in.bytesLeft() / minimumSize)
        throw std::runtime_error(BinaryStreamReader::kArithmeticError);
}

bool streamHasRoomForRecords(QDataStream& in, qint64 count, qint64 minimumSize)
{
    const QIODevice* device = in.device();
    if (!device || device->isSequential() || count <= device->bytesAvailable() / minimumSize)
        return true;
    in.setStatus(QDataStream::ReadCorruptData);
    return false;
}

int bodyRowHeight()
{
    return QtNodes::StyleSet::nodeStyle().DefaultWidgetHeight;
}

#include "model/types/TypesRegistry.h"

#include "base/catalogue/ParameterDeclaration.h"

#include "model/types/NodeDataClasses.h"
#include "model/types/NodePortDataClasses.h"
#include "model/types/OutPortSettings.h"

TypesRegistry::TypesRegistry()
    : m_defaultNodeDataType(BooleanNodeData().type())
{
    registerValueTypes();
    registerParameterTypes();
}

void TypesRegistry::registerValueTypes()
{
    // The order of every types list (pickers, type menus).
    registerNodePortType<ActionNodePortData, ActionOutPortSettings>(
        NodePortType::Action, QStringLiteral("Action"), ActionSelectorNodeData().type());
    registerNodePortType<BooleanNodePortData, BooleanOutPortSettings>(
        NodePortType::Boolean, QStringLiteral("Boolean"), BooleanNodeData(false).type());
    registerNodePortType<ColorNodePortData, ColorOutPortSettings>(
        NodePortType::Color, QStringLiteral("Color"), ColorNodeData(QColor(0, 0, 0)).type());
    registerNodePortType<DecimalNodePortData, DecimalOutPortSettings>(
        NodePortType::Decimal, QStringLiteral("Decimal"), DecimalNodeData(0.0).type());
    registerNodePortType<GradientNodePortData, GradientOutPortSettings>(
        NodePortType::Gradient, QStringLiteral("Gradient"), GradientNodeData(GradientData()).type());
    registerNodePortType<IntegerNodePortData, IntegerOutPortSettings>(
        NodePortType::Integer, QStringLiteral("Integer"), IntegerNodeData(0).type());
    registerNodePortType<SearchNodePortData, SearchOutPortSettings>(
        NodePortType::Search, QStringLiteral("Search"), SearchNodeData(Searcher()).type());
    registerNodePortType<SequenceNodePortData, SequenceOutPortSettings>(
        NodePortType::Sequence, QStringLiteral("Sequence"), SequenceNodeData().type());
    registerNodePortType<StringNodePortData, StringOutPortSettings>(
        NodePortType::String, QStringLiteral("String"), StringNodeData(QString()).type());

    // Saved files name these nodes; Boolean's is "Bool", not "Boolean".
    const std::pair<NodePortType, const char*> setters[] = {
        {NodePortType::Action, "SetActionVariable"},     {NodePortType::Boolean, "SetBoolVariable"},
        {NodePortType::Color, "SetColorVariable"},       {NodePortType::Decimal, "SetDecimalVariable"},
        {NodePortType::Gradient, "SetGradientVariable"}, {NodePortType::Integer, "SetIntegerVariable"},
        {NodePortType::Search, "SetSearchVariable"},     {NodePortType::String, "SetStringVariable"}};
    for (const auto& [type, id] : setters)
        m_portTypeRows[toInt(type)].setterNodeId = QString::fromLatin1(id);
}

void TypesRegistry::registerParameterTypes()
{
    using P = NodeParameterType;
    using V = NodePortType;
    const QString noEditor = QStringLiteral("<No editor>");
    // Registration order is the order of the lists per value type (String:
    // String, FileName, FontList, Path). A parameter type gains its factories
    // by passing ParameterFactories::of<Editor, Parameter, Settings>() as the
    // last argument of its row once its three classes exist.
    registerNodeParameterType(P::Boolean, V::Boolean, QStringLiteral("Checkbox"), true, true);
    registerNodeParameterType(P::Integer, V::Integer, QStringLiteral("Integer Spin Box"), true, true);
    registerNodeParameterType(P::String, V::String, QStringLiteral("Text Box"), true, true);
    registerNodeParameterType(P::List, V::Integer, QStringLiteral("Combo Box"), true, false);
    registerNodeParameterType(P::Decimal, V::Decimal, QStringLiteral("Decimal Spin Box"), true, true);
    registerNodeParameterType(P::Color, V::Color, QStringLiteral("Color Selector"), true, true);
    registerNodeParameterType(P::Gradient, V::Gradient, QStringLiteral("Gradient Box"), true, true);
    registerNodeParameterType(P::FileName, V::String, QStringLiteral("Filename Text Box"), true, true);
    registerNodeParameterType(P::FontList, V::String, QStringLiteral("Font Combo Box"), true, true);
    registerNodeParameterType(P::Path, V::String, QStringLiteral("Path Name Text Box"), true, true);
    registerNodeParameterType(P::Action, V::Action, QStringLiteral("Actions Combo Box"), true, true);
    registerNodeParameterType(P::Search, V::Search, noEditor, false, true);
    registerNodeParameterType(P::Sequence, V::Sequence, noEditor, false, false);
}

void TypesRegistry::addPortType(int type, const QString& name, const QtNodes::NodeDataType& dataType,
                                PortTypeFactories f)
{
    PortTypeRow& row = m_portTypeRows[type];
    row.name = name;
    row.dataType = dataType;
    row.factories = std::move(f);
    m_allPortTypes.append(type);
    if (type != toInt(NodePortType::Sequence))
        m_portTypes.append(type);
}

void TypesRegistry::registerNodeParameterType(NodeParameterType type, NodePortType portType,
                                              const QString& editorName, bool hasEditorWidgets,
                                              bool usableAsValueEditor, ParameterFactories factories)
{
    const int p = toInt(type);
    if (!m_parameterTypeRows.contains(p))
        m_parameterTypeOrder.append(p);
    ParameterTypeRow& row = m_parameterTypeRows[p];
    row.portType = toInt(portType);
    row.editorName = editorName;
    row.hasEditorWidgets = hasEditorWidgets;
    row.usableAsValueEditor = usableAsValueEditor;
    if (factories.complete())
        row.factories = std::move(factories);
}

void TypesRegistry::setPortDataEditorFactory(NodePortType type, std::function<BaseNodePortDataEditor*()> factory)
{
    const auto row = m_portTypeRows.find(toInt(type));
    if (row == m_portTypeRows.end())
        throw std::out_of_range("editor for unregistered value type " + std::to_string(toInt(type)));
    row->factories.editor = std::move(factory);
}

void TypesRegistry::setParameterFactories(NodeParameterType type, ParameterFactories factories)
{
    const int p = toInt(type);
    const auto row = m_parameterTypeRows.find(p);
    if (row == m_parameterTypeRows.end())
        throw std::out_of_range("factories for unregistered parameter type " + std::to_string(p));
    if (!factories.complete())
        throw std::invalid_argument("parameter type " + std::to_string(p) + " needs all three factories");
    row->factories = std::move(factories);
}

QtNodes::NodeDataType TypesRegistry::nodeDataType(int portType) const
{
    const auto row = m_portTypeRows.constFind(portType);
    return row == m_portTypeRows.cend() ? m_defaultNodeDataType : row->dataType;
}

QString TypesRegistry::portTypeName(int portType) const
{
    return m_portTypeRows.value(portType).name;
}

bool TypesRegistry::isPortType(int portType) const
{
    return portType != toInt(NodePortType::Sequence) && m_portTypeRows.contains(portType);
}

bool TypesRegistry::hasPortDataEditor(int portType) const
{
    const auto row = m_portTypeRows.constFind(portType);
    return row != m_portTypeRows.cend() && row->factories.editor;
}

BaseNodePortData* TypesRegistry::createPortData(int portType) const
{
    const auto row = m_portTypeRows.constFind(portType);
    return row == m_portTypeRows.cend() || !row->factories.portData ? nullptr : row->factories.portData();
}

BaseNodePortDataEditor* TypesRegistry::createPortDataEditor(int portType) const
{
    const auto row = m_portTypeRows.constFind(portType);
    return row == m_portTypeRows.cend() || !row->factories.editor ? nullptr : row->factories.editor();
}

BaseOutPortSettings* TypesRegistry::createOutPortSettings(int portType, const QString& name,
                                                          const QString& caption) const
{
    const auto row = m_portTypeRows.constFind(portType);
    return row == m_portTypeRows.cend() || !row->factories.outPortSettings
               ? nullptr
               : row->factories.outPortSettings(name, caption);
}

QList<int> TypesRegistry::parameterTypesOfPortType(int portType) const
{
    QList<int> types;
    for (int p : m_parameterTypeOrder)
        if (m_parameterTypeRows.value(p).portType == portType)
            types.append(p);
    return types;
}

QList<int> TypesRegistry::valueEditorTypesOfPortType(int portType) const
{
    QList<int> types;
    for (int p : m_parameterTypeOrder) {
        const ParameterTypeRow row = m_parameterTypeRows.value(p);
        if (row.portType == portType && row.usableAsValueEditor)
            types.append(p);
    }
    return types;
}

QString TypesRegistry::setterNodeId(int portType) const
{
    return m_portTypeRows.value(portType).setterNodeId;
}

QString TypesRegistry::parameterEditorName(int parameterType) const
{
    return m_parameterTypeRows.value(parameterType).editorName;
}

int TypesRegistry::portTypeOfParameterType(int parameterType) const
{
    const auto row = m_parameterTypeRows.constFind(parameterType);
    return row == m_parameterTypeRows.cend() ? toInt(NodePortType::Sequence) : row->portType;
}

bool TypesRegistry::isParameterType(int parameterType) const
{
    return parameterType != toInt(NodeParameterType::Sequence) && m_parameterTypeRows.contains(parameterType);
}

const ParameterFactories* TypesRegistry::factoriesOf(int parameterType) const
{
    const auto row = m_parameterTypeRows.constFind(parameterType);
    return row != m_parameterTypeRows.cend() && row->factories.complete() ? &row->factories : nullptr;
}

bool TypesRegistry::hasParameterEditor(int parameterType) const
{
    return factoriesOf(parameterType) != nullptr;
}

bool TypesRegistry::checkedFlag(int parameterType, bool ParameterTypeRow::*flag, const char* what) const
{
    const auto row = m_parameterTypeRows.constFind(parameterType);
    if (row == m_parameterTypeRows.cend())
        throw std::out_of_range(std::string(what) + " asked for unregistered parameter type " +
                                std::to_string(parameterType));
    return (*row).*flag;
}

bool TypesRegistry::hasEditorWidgets(int parameterType) const
{
    return checkedFlag(parameterType, &ParameterTypeRow::hasEditorWidgets, "hasEditorWidgets");
}

bool TypesRegistry::isValueEditor(int parameterType) const
{
    return checkedFlag(parameterType, &ParameterTypeRow::usableAsValueEditor, "isValueEditor");
}

BaseNodeParameterSettings* TypesRegistry::createParameterSettings(int parameterType) const
{
    const ParameterFactories* factories = factoriesOf(parameterType);
    return factories ? factories->settings() : nullptr;
}

BaseNodeParameterSettings*
TypesRegistry::createParameterSettings(const ParameterDeclaration& declaration) const
{
    const ParameterFactories* factories = factoriesOf(static_cast<int>(declaration.type));
    return factories && factories->fromDeclaration ? factories->fromDeclaration(declaration) : nullptr;
}

BaseNodeParameterEditor*
TypesRegistry::createParameterEditor(int parameterType,
                                     QSharedPointer<BaseNodeParameterSettings> settings) const
{
    const ParameterFactories* factories = factoriesOf(parameterType);
    return factories ? factories->editor(std::move(settings)) : nullptr;
}

BaseNodeParameter* TypesRegistry::createParameter(int parameterType, bool creationFlag,
                                                  QSharedPointer<BaseNodeParameterSettings> settings,
                                                  bool flag2) const
{
    const ParameterFactories* factories = factoriesOf(parameterType);
    return factories ? factories->parameter(creationFlag, std::move(settings), flag2) : nullptr;
}

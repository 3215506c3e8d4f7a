#include "model/types/TypesRegistry.h"

#include "catalogue/core/ParameterDeclaration.h"

#include "model/types/NodeDataClasses.h"
#include "model/types/NodePortDataClasses.h"
#include "model/types/NodePortDataEditors.h"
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
    registerNodePortType<ActionNodePortDataEditor, ActionNodePortData, ActionOutPortSettings>(
        NodePortType::Action, QStringLiteral("Action"), ActionSelectorNodeData().type());
    registerNodePortType<BooleanNodePortDataEditor, BooleanNodePortData, BooleanOutPortSettings>(
        NodePortType::Boolean, QStringLiteral("Boolean"), BooleanNodeData(false).type());
    registerNodePortType<ColorNodePortDataEditor, ColorNodePortData, ColorOutPortSettings>(
        NodePortType::Color, QStringLiteral("Color"), ColorNodeData(QColor(0, 0, 0)).type());
    registerNodePortType<DecimalNodePortDataEditor, DecimalNodePortData, DecimalOutPortSettings>(
        NodePortType::Decimal, QStringLiteral("Decimal"), DecimalNodeData(0.0).type());
    registerNodePortType<GradientNodePortDataEditor, GradientNodePortData, GradientOutPortSettings>(
        NodePortType::Gradient, QStringLiteral("Gradient"), GradientNodeData(GradientData()).type());
    registerNodePortType<IntegerNodePortDataEditor, IntegerNodePortData, IntegerOutPortSettings>(
        NodePortType::Integer, QStringLiteral("Integer"), IntegerNodeData(0).type());
    registerNodePortType<SearchNodePortDataEditor, SearchNodePortData, SearchOutPortSettings>(
        NodePortType::Search, QStringLiteral("Search"), SearchNodeData(Searcher()).type());
    registerNodePortType<SequenceNodePortDataEditor, SequenceNodePortData, SequenceOutPortSettings>(
        NodePortType::Sequence, QStringLiteral("Sequence"), SequenceNodeData().type());
    registerNodePortType<StringNodePortDataEditor, StringNodePortData, StringOutPortSettings>(
        NodePortType::String, QStringLiteral("String"), StringNodeData(QString()).type());

    // Saved files name these nodes; Boolean's is "Bool", not "Boolean".
    const std::pair<NodePortType, const char*> setters[] = {
        {NodePortType::Action, "SetActionVariable"},     {NodePortType::Boolean, "SetBoolVariable"},
        {NodePortType::Color, "SetColorVariable"},       {NodePortType::Decimal, "SetDecimalVariable"},
        {NodePortType::Gradient, "SetGradientVariable"}, {NodePortType::Integer, "SetIntegerVariable"},
        {NodePortType::Search, "SetSearchVariable"},     {NodePortType::String, "SetStringVariable"}};
    for (const auto& [type, id] : setters)
        m_setterNodeIds.insert(toInt(type), QString::fromLatin1(id));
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
    m_nodeDataTypes.insert(type, dataType);
    m_portTypeFactories.insert(type, std::move(f));
    m_portTypeNames.insert(type, name);
    m_allPortTypes.append(type);
    m_registeredPortTypes.insert(type);
    if (type != toInt(NodePortType::Sequence))
        m_portTypes.append(type);
}

void TypesRegistry::registerNodeParameterType(NodeParameterType type, NodePortType portType,
                                              const QString& editorName, bool hasEditorWidgets,
                                              bool usableAsValueEditor, ParameterFactories factories)
{
    const int p = toInt(type);
    const int v = toInt(portType);
    if (factories.complete())
        m_parameterFactories.insert(p, std::move(factories));
    m_parameterEditorNames.insert(p, editorName);
    if (!m_portTypeOfParameter.contains(p))
        m_parameterTypesByPortType[v].append(p);
    m_portTypeOfParameter.insert(p, v);
    m_hasEditorWidgets.insert(p, hasEditorWidgets);
    m_usableAsValueEditor.insert(p, usableAsValueEditor);
    if (usableAsValueEditor && !m_valueEditorTypesByPortType.value(v).contains(p))
        m_valueEditorTypesByPortType[v].append(p);
}

void TypesRegistry::setParameterFactories(NodeParameterType type, ParameterFactories factories)
{
    const int p = toInt(type);
    if (!m_portTypeOfParameter.contains(p))
        throw std::out_of_range("factories for unregistered parameter type " + std::to_string(p));
    if (!factories.complete())
        throw std::invalid_argument("parameter type " + std::to_string(p) + " needs all three factories");
    m_parameterFactories.insert(p, std::move(factories));
}

QtNodes::NodeDataType TypesRegistry::nodeDataType(int portType) const
{
    return m_nodeDataTypes.value(portType, m_defaultNodeDataType);
}

QString TypesRegistry::portTypeName(int portType) const
{
    return m_portTypeNames.value(portType);
}

bool TypesRegistry::isPortType(int portType) const
{
    return portType != toInt(NodePortType::Sequence) && m_registeredPortTypes.contains(portType);
}

bool TypesRegistry::hasPortDataEditor(int portType) const
{
    return m_portTypeFactories.contains(portType);
}

BaseNodePortData* TypesRegistry::createPortData(int portType) const
{
    const auto it = m_portTypeFactories.constFind(portType);
    return it == m_portTypeFactories.cend() ? nullptr : it->portData();
}

BaseNodePortDataEditor* TypesRegistry::createPortDataEditor(int portType) const
{
    const auto it = m_portTypeFactories.constFind(portType);
    return it == m_portTypeFactories.cend() ? nullptr : it->editor();
}

BaseOutPortSettings* TypesRegistry::createOutPortSettings(int portType, const QString& name,
                                                          const QString& caption) const
{
    const auto it = m_portTypeFactories.constFind(portType);
    return it == m_portTypeFactories.cend() ? nullptr : it->outPortSettings(name, caption);
}

QList<int> TypesRegistry::parameterTypesOfPortType(int portType) const
{
    return m_parameterTypesByPortType.value(portType);
}

QList<int> TypesRegistry::valueEditorTypesOfPortType(int portType) const
{
    return m_valueEditorTypesByPortType.value(portType);
}

QString TypesRegistry::setterNodeId(int portType) const
{
    return m_setterNodeIds.value(portType);
}

QString TypesRegistry::parameterEditorName(int parameterType) const
{
    return m_parameterEditorNames.value(parameterType);
}

int TypesRegistry::portTypeOfParameterType(int parameterType) const
{
    return m_portTypeOfParameter.value(parameterType, toInt(NodePortType::Sequence));
}

bool TypesRegistry::isParameterType(int parameterType) const
{
    return parameterType != toInt(NodeParameterType::Sequence) &&
           m_portTypeOfParameter.contains(parameterType);
}

bool TypesRegistry::hasParameterEditor(int parameterType) const
{
    return m_parameterFactories.contains(parameterType);
}

namespace {

bool checkedFlag(const QMap<int, bool>& flags, int parameterType, const char* what)
{
    const auto it = flags.constFind(parameterType);
    if (it == flags.cend())
        throw std::out_of_range(std::string(what) + " asked for unregistered parameter type " +
                                std::to_string(parameterType));
    return *it;
}

} // namespace

bool TypesRegistry::hasEditorWidgets(int parameterType) const
{
    return checkedFlag(m_hasEditorWidgets, parameterType, "hasEditorWidgets");
}

bool TypesRegistry::isValueEditor(int parameterType) const
{
    return checkedFlag(m_usableAsValueEditor, parameterType, "isValueEditor");
}

BaseNodeParameterSettings* TypesRegistry::createParameterSettings(int parameterType) const
{
    const auto it = m_parameterFactories.constFind(parameterType);
    return it == m_parameterFactories.cend() ? nullptr : it->settings();
}

BaseNodeParameterSettings*
TypesRegistry::createParameterSettings(const ParameterDeclaration& declaration) const
{
    const auto it = m_parameterFactories.constFind(static_cast<int>(declaration.type));
    return it == m_parameterFactories.cend() || !it->fromDeclaration ? nullptr
                                                                     : it->fromDeclaration(declaration);
}

BaseNodeParameterEditor*
TypesRegistry::createParameterEditor(int parameterType,
                                     QSharedPointer<BaseNodeParameterSettings> settings) const
{
    const auto it = m_parameterFactories.constFind(parameterType);
    return it == m_parameterFactories.cend() ? nullptr : it->editor(std::move(settings));
}

BaseNodeParameter* TypesRegistry::createParameter(int parameterType, bool creationFlag,
                                                  QSharedPointer<BaseNodeParameterSettings> settings,
                                                  bool flag2) const
{
    const auto it = m_parameterFactories.constFind(parameterType);
    return it == m_parameterFactories.cend() ? nullptr
                                             : it->parameter(creationFlag, std::move(settings), flag2);
}

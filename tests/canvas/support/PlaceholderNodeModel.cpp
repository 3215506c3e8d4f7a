/*
 * Builds a registry of node types that are described by plain data. placeholderSpecs() lists the
 * looks, makePlaceholderRegistry() registers one factory for each, and a factory creates a model
 * that holds its own copy of the look. Port counts and port types are both read from the lists in
 * that copy, so they cannot disagree.
 */
#include "tests/canvas/support/PlaceholderNodeModel.h"

#include "canvas/NodeDelegateModelRegistry.h"

namespace canvastest {

using namespace QtNodes;

NodeDataType integerType()
{
    return NodeDataType{QStringLiteral("IntegerNodeData"), QString(), false, QColor(99, 189, 83),
                        QColor(Qt::black)};
}

NodeDataType stringType()
{
    return NodeDataType{QStringLiteral("StringNodeData"), QString(), false, QColor(214, 217, 74),
                        QColor(Qt::black)};
}

NodeDataType sequenceType()
{
    return NodeDataType{QStringLiteral("SequenceNodeData"), QString(), false, QColor(Qt::white),
                        QColor(Qt::black)};
}

NodeDataType twoToneType()
{
    // Differs from the other types in the true flag and in a second colour that is not black.
    return NodeDataType{QStringLiteral("SearchNodeData"), QString(), true, QColor(10, 125, 180),
                        QColor(170, 170, 0)};
}

PlaceholderNodeModel::PlaceholderNodeModel(PlaceholderLook look, bool withWidgets)
    : m_look(std::move(look))
    , m_withWidgets(withWidgets)
{}

QString PlaceholderNodeModel::portCaption(PortType portType, PortIndex index) const
{
    // The first input reads "in0" and the second output "out1"; any port type other than In gets
    // the "out" prefix.
    return QStringLiteral("%1%2")
        .arg(portType == PortType::In ? QStringLiteral("in") : QStringLiteral("out"))
        .arg(index);
}

unsigned PlaceholderNodeModel::nPorts(PortType portType) const
{
    switch (portType) {
    case PortType::In:
        return static_cast<unsigned>(m_look.inTypes.size());
    case PortType::Out:
        return static_cast<unsigned>(m_look.outTypes.size());
    case PortType::None:
        break;
    }
    return 0;
}

NodeDataType PlaceholderNodeModel::dataType(PortType portType, PortIndex index) const
{
    const QList<NodeDataType>& types = portType == PortType::In ? m_look.inTypes : m_look.outTypes;
    // None would otherwise fall through to the output list chosen above. An index at or past the
    // end yields a default type, because at() requires an index in range.
    if (portType == PortType::None || index >= static_cast<PortIndex>(types.size()))
        return {};
    return types.at(static_cast<qsizetype>(index));
}

QList<PlaceholderLook> placeholderSpecs()
{
    QList<PlaceholderLook> specs;
    // The positional fields are name, caption, inputs, outputs; whatever is left out keeps the
    // default from the struct.
    specs.append({QStringLiteral("Source"), QStringLiteral("Source"), {}, {integerType(), stringType()}});
    specs.append({QStringLiteral("OneSource"),
                  QStringLiteral("One Source"),
                  {},
                  {integerType()},
                  ConnectionPolicy::One});
    specs.append({QStringLiteral("Sink"), QStringLiteral("Sink"), {integerType(), stringType()}, {}});
    specs.append(
        {QStringLiteral("Relay"), QStringLiteral("Relay"), {integerType(), integerType()}, {integerType()}});
    PlaceholderLook pass{QStringLiteral("Pass"), QStringLiteral("Pass"), {integerType()}, {integerType()}};
    pass.checkable = true;
    specs.append(pass);
    PlaceholderLook sizable{
        QStringLiteral("Sizable"), QStringLiteral("Sizable"), {stringType()}, {stringType()}};
    sizable.resizable = true;
    specs.append(sizable);
    PlaceholderLook bare{QStringLiteral("Bare"), QStringLiteral("Bare"), {integerType()}, {integerType()}};
    bare.captionVisible = false;
    specs.append(bare);
    return specs;
}

std::shared_ptr<NodeDelegateModelRegistry> makePlaceholderRegistry()
{
    auto registry = std::make_shared<NodeDelegateModelRegistry>();
    for (const PlaceholderLook& look : placeholderSpecs()) {
        // The look is captured by value because the list is a temporary that dies with the loop; a
        // factory run later would refer to a destroyed look if it held a reference.
        registry->registerModel(look.name, [look](bool withWidgets) {
            return std::make_unique<PlaceholderNodeModel>(look, withWidgets);
        });
    }
    return registry;
}

} // namespace canvastest

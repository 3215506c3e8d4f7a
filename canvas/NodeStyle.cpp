/*
 * Loads, compares and writes a node style through two tables that pair a JSON key with the field
 * it belongs to, plus one integer handled by name. Both constructors reach loadJson through the
 * loaders of Style, and toJson writes the same keys under the same section. A new colour or float
 * therefore needs both a field and a table row: without the row it is neither loaded, compared nor
 * written.
 */
#include "canvas/NodeStyle.h"

#include "canvas/StyleJson.h"
#include "canvas/StyleSet.h"

#include <QtCore/QJsonObject>

namespace QtNodes {

namespace {

// Used by loadJson and toJson alike, so that a written style is found again when it is read.
const QString kNodeSection = QStringLiteral("NodeStyle");

// Declaration order, which is also the order in which the keys are written.
const StyleJson::Member<NodeStyle, QColor> kNodeColors[] = {
    {"GradientColor0", &NodeStyle::GradientColor0},
    {"GradientColor1", &NodeStyle::GradientColor1},
    {"GradientColor2", &NodeStyle::GradientColor2},
    {"GradientColor3", &NodeStyle::GradientColor3},
    {"SelectedNodeBoundaryColor", &NodeStyle::SelectedNodeBoundaryColor},
    {"NormalNodeBackgroundColor", &NodeStyle::NormalNodeBackgroundColor},
    {"LibraryNodeBackgroundColor", &NodeStyle::LibraryNodeBackgroundColor},
    {"CustomNodeBackgroundColor", &NodeStyle::CustomNodeBackgroundColor},
    {"PermanentNodeBackgroundColor", &NodeStyle::PermanentNodeBackgroundColor},
    {"NormalNodeBackgroundShadowColor", &NodeStyle::NormalNodeBackgroundShadowColor},
    {"LibraryNodeBackgroundShadowColor", &NodeStyle::LibraryNodeBackgroundShadowColor},
    {"CustomNodeBackgroundShadowColor", &NodeStyle::CustomNodeBackgroundShadowColor},
    {"PermanentNodeBackgroundShadowColor", &NodeStyle::PermanentNodeBackgroundShadowColor},
    {"NormalNodeBoundaryColor", &NodeStyle::NormalNodeBoundaryColor},
    {"LibraryNodeBounadryColor", &NodeStyle::LibraryNodeBounadryColor},
    {"CustomNodeBounadryColor", &NodeStyle::CustomNodeBounadryColor},
    {"PermanentNodeBounadryColor", &NodeStyle::PermanentNodeBounadryColor},
    {"ShadowColor", &NodeStyle::ShadowColor},
    {"FontColor", &NodeStyle::FontColor},
    {"FontColorFaded", &NodeStyle::FontColorFaded},
    {"ResizeGripColor", &NodeStyle::ResizeGripColor},
    {"ConnectionPointColor", &NodeStyle::ConnectionPointColor},
    {"FilledConnectionPointColor", &NodeStyle::FilledConnectionPointColor},
    {"WarningColor", &NodeStyle::WarningColor},
    {"ErrorColor", &NodeStyle::ErrorColor},
};

const StyleJson::Member<NodeStyle, float> kNodeFloats[] = {
    {"PenWidth", &NodeStyle::PenWidth},
    {"HoveredPenWidth", &NodeStyle::HoveredPenWidth},
    {"ConnectionPointDiameter", &NodeStyle::ConnectionPointDiameter},
    {"Opacity", &NodeStyle::Opacity},
};

// The one int field fits neither table, so loadJson, sameAs and toJson each handle it separately.
const QString WidgetHeightKey = QStringLiteral("DefaultWidgetHeight");

} // namespace

NodeStyle::NodeStyle()
{
    // The default path points into the Qt resources, which must be registered before the file can
    // be opened.
    ensureResources();
    // The virtual loadJson this leads to is the one of NodeStyle, even for an object of a derived
    // class, because the constructor is still running.
    loadFromFile(defaultStylePath());
}

NodeStyle::NodeStyle(const QString& jsonText)
{
    loadFromText(jsonText);
}

void NodeStyle::setNodeStyle(const QString& jsonText)
{
    StyleSet::setNodeStyle(NodeStyle(jsonText));
}

void NodeStyle::loadJson(const QJsonDocument& document)
{
    const QJsonObject obj = StyleJson::section(document, kNodeSection);
    for (const auto& c : kNodeColors)
        StyleJson::readPlainColor(obj, QString::fromLatin1(c.key), this->*c.field);
    // A key that is missing or holds no number gives 0; the field's former value is not kept.
    for (const auto& f : kNodeFloats)
        this->*f.field = static_cast<float>(obj.value(QString::fromLatin1(f.key)).toDouble());
    // toInt accepts whole numbers only: 20 is read as 20, while 20.5 gives 0, as a missing key
    // does.
    DefaultWidgetHeight = obj.value(WidgetHeightKey).toInt();
}

bool NodeStyle::sameAs(const NodeStyle& other) const
{
    for (const auto& c : kNodeColors)
        if (this->*c.field != other.*c.field)
            return false;
    // Floats are compared exactly, with no tolerance.
    for (const auto& f : kNodeFloats)
        if (this->*f.field != other.*f.field)
            return false;
    return DefaultWidgetHeight == other.DefaultWidgetHeight;
}

QJsonDocument NodeStyle::toJson() const
{
    QJsonObject obj;
    for (const auto& c : kNodeColors)
        obj.insert(QString::fromLatin1(c.key), StyleJson::rgbName(this->*c.field));
    // Widening loses nothing: 0.8 held as a float is written as roughly 0.80000001 and narrows to
    // the same float when read again.
    for (const auto& f : kNodeFloats)
        obj.insert(QString::fromLatin1(f.key), static_cast<double>(this->*f.field));
    obj.insert(WidgetHeightKey, DefaultWidgetHeight);
    QJsonObject root;
    root.insert(kNodeSection, obj);
    return QJsonDocument(root);
}

} // namespace QtNodes

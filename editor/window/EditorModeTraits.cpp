#include "editor/window/EditorModeTraits.h"

#include "canvas/ConnectionStyle.h"
#include "canvas/GraphicsViewStyle.h"
#include "canvas/NodeStyle.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const EditorModeTraits kModes[] = {
    {Action, "Brindlewick Editor - [%1]", nullptr, true, true, true, true, "actionEditor", QColor(44, 44, 44),
     QColor(48, 48, 48), QColor(59, 59, 59)},
    {CustomNode, "Custom Node Editor - [%1]", "Save Custom Node", false, false, false, true,
     "customNodeEditor", QColor(64, 48, 69), QColor(58, 58, 58), QColor(72, 72, 72)},
    {LibraryNode, "Library Node Editor - [%1]", "Save Library Node", false, false, false, false,
     "customNodeEditor", QColor(43, 51, 43), QColor(58, 58, 58), QColor(72, 72, 72)},
};

QJsonArray rgb(const QColor& c)
{
    return QJsonArray{c.red(), c.green(), c.blue()};
}

QJsonArray rgb(int r, int g, int b)
{
    return QJsonArray{r, g, b};
}

QString wrap(const char* key, const QJsonObject& body)
{
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{QLatin1String(key), body}}).toJson(QJsonDocument::Compact));
}

} // namespace

const EditorModeTraits& EditorModeTraits::of(EditorMode mode)
{
    for (const EditorModeTraits& traits : kModes)
        if (traits.mode == mode)
            return traits;
    return kModes[0];
}

QString editorViewStyleJson(EditorMode mode)
{
    const EditorModeTraits& traits = EditorModeTraits::of(mode);
    return wrap("GraphicsViewStyle",
                QJsonObject{{QStringLiteral("BackgroundColor"), rgb(traits.background)},
                            {QStringLiteral("FineGridColor"), rgb(traits.fineGrid)},
                            {QStringLiteral("CoarseGridColor"), rgb(traits.coarseGrid)}});
}

QString editorNodeStyleJson()
{
    // The key spelling "Bounadry" is the canvas style format's own.
    const QJsonObject style{
        {QStringLiteral("GradientColor0"), rgb(83, 83, 83)},
        {QStringLiteral("GradientColor1"), rgb(83, 83, 83)},
        {QStringLiteral("GradientColor2"), rgb(83, 83, 83)},
        {QStringLiteral("GradientColor3"), rgb(83, 83, 83)},
        {QStringLiteral("SelectedNodeBoundaryColor"), QStringLiteral("deepskyblue")},
        {QStringLiteral("NormalNodeBackgroundColor"), rgb(83, 83, 83)},
        {QStringLiteral("NormalNodeBackgroundShadowColor"), rgb(66, 66, 66)},
        {QStringLiteral("NormalNodeBoundaryColor"), rgb(52, 52, 52)},
        {QStringLiteral("LibraryNodeBackgroundColor"), rgb(20, 82, 27)},
        {QStringLiteral("LibraryNodeBackgroundShadowColor"), rgb(11, 56, 15)},
        {QStringLiteral("LibraryNodeBounadryColor"), rgb(4, 38, 8)},
        {QStringLiteral("CustomNodeBackgroundColor"), rgb(100, 29, 120)},
        {QStringLiteral("CustomNodeBackgroundShadowColor"), rgb(66, 16, 82)},
        {QStringLiteral("CustomNodeBounadryColor"), rgb(40, 5, 51)},
        {QStringLiteral("PermanentNodeBackgroundColor"), rgb(29, 110, 120)},
        {QStringLiteral("PermanentNodeBackgroundShadowColor"), rgb(15, 74, 81)},
        {QStringLiteral("PermanentNodeBounadryColor"), rgb(5, 47, 52)},
        {QStringLiteral("ShadowColor"), rgb(200, 200, 200)},
        {QStringLiteral("FontColor"), rgb(227, 227, 227)},
        {QStringLiteral("FontColorFaded"), rgb(100, 100, 100)},
        {QStringLiteral("ConnectionPointColor"), QStringLiteral("white")},
        {QStringLiteral("ResizeGripColor"), rgb(120, 120, 120)},
        {QStringLiteral("PenWidth"), 1.0},
        {QStringLiteral("HoveredPenWidth"), 2.0},
        {QStringLiteral("ConnectionPointDiameter"), 10.0},
        {QStringLiteral("Opacity"), 1.0},
        {QStringLiteral("DefaultWidgetHeight"), 22},
    };
    return wrap("NodeStyle", style);
}

QString editorConnectionStyleJson()
{
    const QJsonObject style{
        {QStringLiteral("ConstructionColor"), QStringLiteral("gray")},
        {QStringLiteral("NormalColor"), QStringLiteral("black")},
        {QStringLiteral("SelectedColor"), QStringLiteral("gray")},
        {QStringLiteral("SelectedHaloColor"), QStringLiteral("deepskyblue")},
        {QStringLiteral("HoveredColor"), QStringLiteral("deepskyblue")},
        {QStringLiteral("LineWidth"), 3.0},
        {QStringLiteral("ConstructionLineWidth"), 2.0},
        {QStringLiteral("PointDiameter"), 10.0},
        {QStringLiteral("UseDataDefinedColors"), true},
    };
    return wrap("ConnectionStyle", style);
}

void applyEditorCanvasStyles(EditorMode mode)
{
    QtNodes::GraphicsViewStyle::setStyle(editorViewStyleJson(mode));
    QtNodes::NodeStyle::setNodeStyle(editorNodeStyleJson());
    QtNodes::ConnectionStyle::setConnectionStyle(editorConnectionStyleJson());
}

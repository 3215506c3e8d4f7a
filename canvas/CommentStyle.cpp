/*
 * Supplies the comment style's defaults and carries them to and from one section of a JSON
 * document. Tables pair each key with a pointer to its member, and both loadJson() and toJson()
 * walk them, so an entry added to a table is read and written without further code. The preset
 * colours and the minimum size are arrays and are handled by hand in both directions, so a change
 * to one must be matched in the other.
 */
#include "canvas/CommentStyle.h"

#include "canvas/StyleJson.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

namespace QtNodes {

namespace {

const QString kCommentSection = QStringLiteral("CommentStyle");

const StyleJson::Member<CommentStyle, QColor> kCommentColors[] = {
    {"DefaultColor", &CommentStyle::DefaultColor},
    {"BorderColor", &CommentStyle::BorderColor},
    {"SelectedBorderColor", &CommentStyle::SelectedBorderColor},
    {"TitleColor", &CommentStyle::TitleColor},
    {"TextColor", &CommentStyle::TextColor},
};

const StyleJson::Member<CommentStyle, float> kCommentFloats[] = {
    {"HeaderHeight", &CommentStyle::HeaderHeight},
    {"CornerRadius", &CommentStyle::CornerRadius},
    {"GripSize", &CommentStyle::GripSize},
};

const StyleJson::Member<CommentStyle, int> kCommentInts[] = {
    {"HeaderAlphaBoost", &CommentStyle::HeaderAlphaBoost},
    {"HoverPreviewDelayMs", &CommentStyle::HoverPreviewDelayMs},
    {"HoverRevealDelayMs", &CommentStyle::HoverRevealDelayMs},
};

const QString PresetsKey = QStringLiteral("PresetColors");
const QString MinSizeKey = QStringLiteral("MinSize");

} // namespace

// The first preset equals DefaultColor, and all of them share its alpha of 60.
CommentStyle::CommentStyle()
    : PresetColors{QColor(95, 110, 150, 60),  QColor(90, 140, 90, 60),  QColor(160, 130, 70, 60),
                   QColor(160, 85, 85, 60),   QColor(130, 90, 150, 60), QColor(70, 140, 150, 60),
                   QColor(120, 120, 120, 60), QColor(170, 150, 60, 60)}
{}

// Lays the document over the current values; nothing is reset first. Loading a CornerRadius of 8
// and then a document with only a HeaderHeight of 30 leaves both in force.
void CommentStyle::loadJson(const QJsonDocument& document)
{
    if (!StyleJson::hasSection(document, kCommentSection))
        return;
    const QJsonObject obj = StyleJson::section(document, kCommentSection);

    for (const auto& c : kCommentColors) {
        const QString key = QString::fromLatin1(c.key);
        if (obj.contains(key))
            StyleJson::readCommentColorValue(obj.value(key), this->*c.field, false);
    }

    const QJsonValue presets = obj.value(PresetsKey);
    if (presets.isArray()) {
        QList<QColor> read;
        for (const QJsonValue& element : presets.toArray()) {
            // A fresh colour is invalid, so an element that the reader leaves unset is skipped and
            // does not repeat the one before it.
            QColor color;
            StyleJson::readCommentColorValue(element, color, true);
            if (color.isValid())
                read.append(color);
        }
        // The list is replaced, not extended: two usable colours give a list of two. An array
        // without a usable colour keeps the presets already there.
        if (!read.isEmpty())
            PresetColors = read;
    }

    for (const auto& f : kCommentFloats) {
        const QString key = QString::fromLatin1(f.key);
        // The current value is the fallback, so a key that holds something other than a number,
        // such as "tall", leaves it as it was.
        if (obj.contains(key))
            this->*f.field = static_cast<float>(obj.value(key).toDouble(this->*f.field));
    }

    const QJsonValue minSize = obj.value(MinSizeKey);
    // Elements after the second are ignored: [150, 80, 5] gives 150 by 80. A shorter array leaves
    // the size alone.
    if (minSize.isArray() && minSize.toArray().size() >= 2) {
        const QJsonArray a = minSize.toArray();
        MinSize = QSizeF(a.at(0).toDouble(), a.at(1).toDouble());
    }

    for (const auto& i : kCommentInts) {
        const QString key = QString::fromLatin1(i.key);
        // Qt's toInt() also falls back for a number that is not whole, so 600.5 keeps the current
        // value.
        if (obj.contains(key))
            this->*i.field = obj.value(key).toInt(this->*i.field);
    }
}

// Writes every key, including those still at their defaults, so a document made here overrides the
// whole style when loaded and not just what was changed.
QJsonDocument CommentStyle::toJson() const
{
    QJsonObject obj;
    for (const auto& c : kCommentColors)
        obj.insert(QString::fromLatin1(c.key), StyleJson::rgbaArray(this->*c.field));
    QJsonArray presets;
    for (const QColor& color : PresetColors)
        presets.append(StyleJson::rgbaArray(color));
    obj.insert(PresetsKey, presets);
    // A float widens to double exactly, so the cast back in loadJson() restores the same value.
    for (const auto& f : kCommentFloats)
        obj.insert(QString::fromLatin1(f.key), static_cast<double>(this->*f.field));
    obj.insert(MinSizeKey, QJsonArray{MinSize.width(), MinSize.height()});
    for (const auto& i : kCommentInts)
        obj.insert(QString::fromLatin1(i.key), this->*i.field);
    QJsonObject root;
    root.insert(kCommentSection, obj);
    return QJsonDocument(root);
}

} // namespace QtNodes

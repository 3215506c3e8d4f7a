#include "editor/main/ActionsConfig.h"

#include "editor/main/ActionTreeItem.h"
#include "files/actions/JsonView.h"
#include "files/stream/FileReading.h"
#include "files/stream/FileSaving.h"
#include "files/stream/JsonFileText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStandardPaths>

#include <rapidjson/document.h>

#include <algorithm>
#include <utility>

#include "base/values/RapidJsonBridge.h"

namespace {

const QString kCategories = QStringLiteral("categories");
const QString kActions = QStringLiteral("actions");
const QString kInfo = QStringLiteral("info");
const QString kSelected = QStringLiteral("selected");
const QString kId = QStringLiteral("id");
const QString kName = QStringLiteral("name");
const QString kCaption = QStringLiteral("caption");
const QString kFileName = QStringLiteral("file_name");
const QString kCategory = QStringLiteral("category");
const QString kShortcut = QStringLiteral("shortcut");
const qint64 kUncategorizedId = -1;

// The same keys as read from the parse, whose keys are compared as bytes.
namespace readkey {
constexpr QLatin1StringView categories("categories");
constexpr QLatin1StringView actions("actions");
constexpr QLatin1StringView info("info");
constexpr QLatin1StringView selected("selected");
constexpr QLatin1StringView id("id");
constexpr QLatin1StringView name("name");
constexpr QLatin1StringView caption("caption");
constexpr QLatin1StringView fileName("file_name");
constexpr QLatin1StringView category("category");
constexpr QLatin1StringView shortcut("shortcut");
} // namespace readkey

// An id is a number within what a double holds exactly; an infinity, NaN or a
// number too large to convert is no id.
qint64 idOf(const jsonview::RapidView& value)
{
    constexpr double kLargestId = double(ActionIds::kLargest);
    if (!value.isDouble())
        return -1;
    const double number = value.toDouble();
    if (!(number >= -kLargestId && number <= kLargestId))
        return -1;
    return qint64(number);
}

// The members an action is read from, found in one walk over its object
// instead of one for each name (the parse refuses a name repeated in one
// object, so each is found once at most).
struct ActionMembers
{
    jsonview::RapidView id;
    jsonview::RapidView caption;
    jsonview::RapidView fileName;
    jsonview::RapidView category;
    jsonview::RapidView shortcut;
};

ActionMembers actionMembers(const jsonview::RapidView& object)
{
    ActionMembers members;
    for (const auto& entry : object.tree().GetObject()) {
        const QLatin1StringView name(entry.name.GetString(), qsizetype(entry.name.GetStringLength()));
        const jsonview::RapidView value(&entry.value);
        if (name == readkey::id)
            members.id = value;
        else if (name == readkey::caption)
            members.caption = value;
        else if (name == readkey::fileName)
            members.fileName = value;
        else if (name == readkey::category)
            members.category = value;
        else if (name == readkey::shortcut)
            members.shortcut = value;
    }
    return members;
}

// A shortcut that names a key Qt does not know is no shortcut: such a key
// reads as Key_unknown, which writes back as other text at every save.
QKeySequence readShortcut(const QString& text)
{
    const QKeySequence shortcut = QKeySequence::fromString(text, QKeySequence::PortableText);
    for (int i = 0; i < shortcut.count(); ++i) {
        if (shortcut[i].key() == Qt::Key_unknown)
            return {};
    }
    return shortcut;
}

} // namespace

QString ActionsConfig::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/actions.config");
}

QString ActionsConfig::uncategorizedCaption()
{
    return QCoreApplication::translate("MainWindow", "<Uncategorized>");
}

ActionsConfig::Loaded ActionsConfig::load(const QString& path, int selected)
{
    Loaded loaded;
    loaded.selected = selected;
    loaded.root = std::make_unique<ActionTreeItem>(0, true, QString());
    ActionTreeItem* uncategorized = loaded.root->appendCategory(kUncategorizedId, uncategorizedCaption());
    uncategorized->setEditable(false);

    // The list is read from the parse itself, which the editor's JSON
    // reading turns into Qt's tree first (readJsonFileText): the same parse,
    // refusing what that reading refuses, without a tree a long list would
    // spend most of its start on.
    rapidjson::Document parsed;
    jsonview::RapidView top;
    // Read as it is, so that a damaged file's copy keeps every byte; the list
    // is parsed as text, its CR bytes left out. A FIFO, a device or a file far
    // larger than any list is not read at all (its caller moves it aside
    // whole, so that the next save of the list does not take its place).
    QByteArray bytes;
    const FileReading reading = readFileBounded(path, qint64(filebounds::kConfigurationFile), bytes);
    if (reading.outcome != FileReadOutcome::Missing) {
        bool ok = reading.read();
        if (ok) {
            const QByteArray text = withoutCarriageReturns(bytes);
            ok = !parseJsonText(parsed, text.constData(), std::size_t(text.size())).IsError() && parsed.IsObject();
            if (ok)
                top = jsonview::RapidView(&parsed);
        }
        if (!ok) {
            loaded.damaged = true;
            loaded.unreadReason = reading.reason;
            if (reading.read())
                loaded.damagedCopy = keepDamagedCopy(path, bytes);
        }
    }

    QHash<qint64, ActionTreeItem*> categories;
    top.member(readkey::categories).forEach([&](const jsonview::RapidView& object) {
        if (!object.isObject())
            return;
        const qint64 id = idOf(object.member(readkey::id));
        if (id < 1 || categories.contains(id))
            return;
        loaded.ids.use(id);
        categories.insert(id, loaded.root->appendCategory(id, object.member(readkey::name).toString()));
    });

    const jsonview::RapidView actions = top.member(readkey::actions);
    QSet<qint64> usedActionIds;
    usedActionIds.reserve(actions.size());
    ActionTreeItem::reserveFileIndex(actions.size());
    QList<ActionTreeItem*> withoutId;
    actions.forEach([&](const jsonview::RapidView& object) {
        if (!object.isObject())
            return;
        const ActionMembers members = actionMembers(object);
        QString fileName = members.fileName.toString();
        if (fileName.isEmpty())
            return;
        qint64 id = idOf(members.id);
        if (id < 1 || categories.contains(id)) {
            id = -1;
        } else {
            // One lookup both files the id and finds it taken.
            const qsizetype used = usedActionIds.size();
            usedActionIds.insert(id);
            if (usedActionIds.size() == used)
                id = -1;
        }
        if (id != -1)
            loaded.ids.use(id);
        QKeySequence shortcut;
        if (!members.shortcut.isUndefined()) {
            shortcut = readShortcut(members.shortcut.toString());
            loaded.shortcuts.append({fileName, shortcut});
        }
        ActionTreeItem* category = categories.value(idOf(members.category), uncategorized);
        ActionTreeItem* action = category->appendAction(id, members.caption.toString(), std::move(fileName), shortcut);
        if (id == -1)
            withoutId.append(action);
    });

    const jsonview::RapidView selectedValue = top.member(readkey::info).member(readkey::selected);
    if (selectedValue.isDouble())
        loaded.selected = selectedValue.toInt();

    for (ActionTreeItem* action : withoutId)
        action->setId(loaded.ids.take());
    return loaded;
}

QByteArray ActionsConfig::toJson(const ActionTreeItem& root, int selected)
{
    QJsonArray categories;
    QJsonArray actions;
    for (const ActionTreeItem* category : root.categories()) {
        if (category->id() != kUncategorizedId)
            categories.append(QJsonObject{{kId, category->id()}, {kName, category->caption()}});
        for (const ActionTreeItem* action : category->actions()) {
            if (action->isPlaceholder())
                continue;
            QJsonObject object{{kId, action->id()},
                               {kCaption, action->caption()},
                               {kFileName, action->fileName()},
                               {kCategory, category->id()}};
            if (!action->shortcut().isEmpty())
                object.insert(kShortcut, action->shortcut().toString(QKeySequence::PortableText));
            actions.append(object);
        }
    }
    const QJsonObject top{{kCategories, categories}, {kActions, actions}, {kInfo, QJsonObject{{kSelected, selected}}}};
    return jsonFileText(QJsonDocument(top), QJsonDocument::Indented);
}

bool ActionsConfig::save(const QString& path, const ActionTreeItem& root, int selected, QString* reason)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        if (reason)
            *reason = QStringLiteral("the folder %1 cannot be made").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    return saveFile(path, toJson(root, selected), reason);
}

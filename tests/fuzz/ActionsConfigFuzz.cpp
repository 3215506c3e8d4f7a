// "actions.config": whatever the file holds, the tree has its fixed
// "<Uncategorized>" row first, every id is unique and one the reader takes
// back (1 to 2^53), so is the next id and it is none of them, and what is
// written reads back to the same file.
#include <QSet>

#include "editor/main/ActionTreeItem.h"
#include "editor/main/ActionsConfig.h"
#include "tests/fuzz/FuzzFiles.h"
#include "tests/fuzz/FuzzTarget.h"

namespace actionsConfigFuzz {

namespace {

// The fixed first row of the root ("<Uncategorized>", id -1) is left out.
void checkIds(const ActionTreeItem& item, bool isRoot, QSet<qint64>& seen)
{
    for (int row = 0; row < item.childCount(); ++row) {
        const ActionTreeItem& child = *item.child(row);
        if (!(isRoot && row == 0)) {
            fuzzCheck(child.id() >= 1 && child.id() <= ActionIds::kLargest, "an id outside 1..2^53");
            fuzzCheck(!seen.contains(child.id()), "two rows share an id");
            seen.insert(child.id());
        }
        checkIds(child, false, seen);
    }
}

void load(const std::uint8_t* data, std::size_t size)
{
    const QString path = writeFuzzFile(QStringLiteral("actions.config"), data, size);
    const ActionsConfig::Loaded loaded = ActionsConfig::load(path);
    fuzzCheck(loaded.root->childCount() >= 1 && loaded.root->child(0)->isCategory(),
              "the tree lost its first category row");
    QSet<qint64> seen;
    checkIds(*loaded.root, true, seen);
    const qint64 next = loaded.ids.next();
    fuzzCheck(next >= 1 && next <= ActionIds::kLargest && !seen.contains(next), "the next id is taken or unreadable");
    const QByteArray first = ActionsConfig::toJson(*loaded.root, loaded.selected);
    const QString again = writeFuzzFile(QStringLiteral("again.config"),
                                        reinterpret_cast<const std::uint8_t*>(first.constData()),
                                        static_cast<std::size_t>(first.size()));
    const ActionsConfig::Loaded reread = ActionsConfig::load(again);
    fuzzCheck(!reread.damaged, "a written configuration reads as damaged");
    fuzzCheck(ActionsConfig::toJson(*reread.root, reread.selected) == first,
              "a written configuration does not read back to itself");
}

std::vector<std::string> configurations()
{
    return {R"({"info": {"selected": 1},
                "categories": [{"id": 2, "name": "Retouch"}, {"id": 5, "name": "Ünï"}],
                "actions": [{"id": 3, "caption": "Blur", "file_name": "blur.bwf", "category": 2,
                             "shortcut": "Ctrl+Shift+B"},
                            {"caption": "No id", "file_name": "x.bwb"},
                            {"id": 3, "caption": "Same id", "file_name": "y.bwb", "category": 5}]})",
            R"({"categories": [], "actions": []})"};
}

} // namespace

BW_FUZZ_TARGET("actions_config", load, configurations);

} // namespace actionsConfigFuzz

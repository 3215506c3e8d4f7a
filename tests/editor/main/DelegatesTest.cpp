// The action and category delegates: button rectangles that the actions list
// hit-tests, the double-click modes, the in-place editors' geometry and
// commit, and the stacked-cards drag pixmap.
#include "editor/main/ActionDelegate.h"
#include "editor/main/ActionTreeItem.h"
#include "editor/main/ActionTreeModel.h"
#include "editor/main/CategoryDelegate.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QSet>

#include <memory>

namespace {

// Drives the two delegates directly, as a view would, and checks the returned rectangles and
// editors, the emitted signals and the painted pixels. Each test builds its own fixture, which
// holds a tree of one category with one action, the model over it, and an action delegate attached
// to a view. Edits pass from the editor through the delegate into the model, and the tests then
// read the result from the tree items themselves. The view is declared before the model and the
// delegate, so it is destroyed after both.
struct Fixture
{
    Fixture()
    {
        auto* root = new ActionTreeItem(0, true, QString());
        category = root->appendCategory(1, QStringLiteral("Work"));
        action = category->appendAction(2, QStringLiteral("Resize"), QStringLiteral("/d/resize.bwf"), QKeySequence());
        model = std::make_unique<ActionTreeModel>(root);
        view.setModel(model.get());
        delegate = std::make_unique<ActionDelegate>(&view, QSize(138, 150));
    }
    // Looked up again on each call: row 0 of the first category, which is the action until a test
    // inserts something before it.
    QModelIndex actionIndex() const { return model->index(0, 0, model->index(0, 0)); }

    QListView view;
    ActionTreeItem* category;
    ActionTreeItem* action;
    std::unique_ptr<ActionTreeModel> model;
    std::unique_ptr<ActionDelegate> delegate;
};

TEST(ActionDelegate, ButtonRectanglesFollowTheTileWidth)
{
    Fixture f;
    // QRect built from two points includes both corners, so the button spans x 4 to 128 and y 92
    // to 113. The right edge lies 10 short of the tile width: 138 gives 128, and the wide tile
    // below gives 200 - 10 = 190.
    EXPECT_EQ(f.delegate->playButtonRect(), QRect(QPoint(4, 92), QPoint(128, 113)));
    EXPECT_EQ(f.delegate->editButtonRect(), QRect(QPoint(4, 118), QPoint(128, 139)));
    ActionDelegate wide(&f.view, QSize(200, 150));
    EXPECT_EQ(wide.playButtonRect().right(), 190);
    EXPECT_EQ(f.delegate->sizeHint(QStyleOptionViewItem(), f.actionIndex()), QSize(138, 150));
}

TEST(ActionDelegate, DoubleClickModes)
{
    struct Case
    {
        int mode;
        bool editor;
        int runs;
        int edits;
    };
    // Of these modes only 1 reports a run and only 2 reports an edit, both without an editor.
    // Modes 3 and -1 fall back to the in-place editor just as 0 does.
    const Case cases[] = {{0, true, 0, 0}, {1, false, 1, 0}, {2, false, 0, 1}, {3, true, 0, 0}, {-1, true, 0, 0}};
    for (const Case& c : cases) {
        Fixture f;
        f.delegate->setDoubleClickMode(c.mode);
        int runs = 0;
        int edits = 0;
        const ActionTreeItem* reported = nullptr;
        // The connected lambdas run directly inside createEditor, so the counts are final once it
        // returns.
        QObject::connect(f.delegate.get(), &ActionDelegate::runActionClicked, [&](const ActionTreeItem* i) {
            ++runs;
            reported = i;
        });
        QObject::connect(f.delegate.get(), &ActionDelegate::editActionClicked, [&](const ActionTreeItem* i) {
            ++edits;
            reported = i;
        });
        QWidget parent;
        // Null is a valid result here. The editor is declared after its parent and so is deleted
        // first; in the other order the parent would delete its child and the pointer would delete
        // it again.
        std::unique_ptr<QWidget> editor(f.delegate->createEditor(&parent, QStyleOptionViewItem(), f.actionIndex()));
        EXPECT_EQ(editor != nullptr, c.editor) << c.mode;
        EXPECT_EQ(runs, c.runs) << c.mode;
        EXPECT_EQ(edits, c.edits) << c.mode;
        if (c.runs + c.edits > 0) {
            EXPECT_EQ(reported, f.action) << c.mode;
        }
    }
}

TEST(ActionDelegate, InPlaceRenameSitsOverTheCaptionAndReportsTheChange)
{
    Fixture f;
    QWidget parent;
    std::unique_ptr<QWidget> editor(f.delegate->createEditor(&parent, QStyleOptionViewItem(), f.actionIndex()));
    auto* edit = qobject_cast<QLineEdit*>(editor.get());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->alignment(), Qt::AlignCenter);
    f.delegate->setEditorData(edit, f.actionIndex());
    EXPECT_EQ(edit->text(), QStringLiteral("Resize"));
    QStyleOptionViewItem option;
    option.rect = QRect(10, 20, 138, 150);
    f.delegate->updateEditorGeometry(edit, option, f.actionIndex());
    // The tile's rectangle starts at (10, 20), so the editor sits 7 in and 64 down. Its width is
    // 138 - 9 = 129, which leaves 2 free at the right edge.
    EXPECT_EQ(edit->geometry(), QRect(17, 84, 129, 18));
    QList<QModelIndex> changed;
    QObject::connect(f.delegate.get(), &ActionDelegate::captionChanged, [&](const QModelIndex& i) { changed << i; });
    edit->setText(QStringLiteral("Resize to web"));
    f.delegate->setModelData(edit, f.model.get(), f.actionIndex());
    EXPECT_EQ(f.action->caption(), QStringLiteral("Resize to web"));
    // Comparing the whole list checks the index and also that the signal came exactly once.
    EXPECT_EQ(changed, QList<QModelIndex>{f.actionIndex()});
}

TEST(ActionDelegate, StackedCardsGrowWithTheCountUpToThree)
{
    struct Case
    {
        int count;
        QSize size;
    };
    // Each card after the first adds 4 to both sides: 90x100, 94x104, 98x108. A count of 5 gives
    // the same size as 3.
    const Case cases[] = {{1, {90, 100}}, {2, {94, 104}}, {3, {98, 108}}, {5, {98, 108}}};
    for (const Case& c : cases) {
        const QImage image = ActionDelegate::stackedCardsPixmap(c.count).toImage();
        EXPECT_EQ(image.size(), c.size) << c.count;
        // The front card is opaque blue.
        EXPECT_EQ(image.pixelColor(45, 40).blue(), 255) << c.count;
        EXPECT_EQ(image.pixelColor(45, 40).alpha(), 255) << c.count;
    }
    // Beyond the front card only the fainter back cards show.
    const int second = ActionDelegate::stackedCardsPixmap(2).toImage().pixelColor(92, 60).alpha();
    EXPECT_GT(second, 60);
    EXPECT_LT(second, 200);
    const int third = ActionDelegate::stackedCardsPixmap(3).toImage().pixelColor(96, 60).alpha();
    EXPECT_GT(third, 20);
    EXPECT_LT(third, 110);
    // One card: its rounded corner leaves the pixmap's corner clear.
    EXPECT_LT(ActionDelegate::stackedCardsPixmap(1).toImage().pixelColor(89, 99).alpha(), 255);
}

TEST(ActionDelegate, EmptyPlaceholderPaintsOnlyTheDashedFrame)
{
    Fixture f;
    // The placeholder takes row 0 of the category, where the action was, so the index to paint is
    // looked up only after this call.
    f.category->insertEmptyPlaceholders(0, 1);
    QImage image(160, 160, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels. Black also has equal channels, so the strict comparisons
    // below fail if nothing is painted.
    image.fill(Qt::black);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 138, 150);
    f.delegate->paint(&painter, option, f.model->index(0, 0, f.model->index(0, 0)));
    painter.end();
    // Purple inside, no green Play button.
    const QColor inside = image.pixelColor(60, 100);
    EXPECT_GT(inside.red(), inside.green());
    EXPECT_GT(inside.blue(), inside.green());
}

// A card whose file cannot be read: its caption and the note under it in the
// not-found red, its icon faded; a readable card has no red text.
TEST(ActionDelegate, ACardWhoseFileCannotBeReadShowsIt)
{
    const auto paintCard = [](const QString& problem) {
        Fixture f;
        f.model->setData(f.actionIndex(), problem, ActionTreeModel::ReadProblemRole);
        QImage image(138, 150, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 138, 150);
        // The option is built by hand, so it takes the font from the view here.
        option.font = f.view.font();
        f.delegate->paint(&painter, option, f.actionIndex());
        return image;
    };
    // Pixels of reddish text in the rows of the caption and the note.
    const auto redRows = [](const QImage& image) {
        QSet<int> rows;
        // The scan ends at row 91, just above the Play button. Rows 60 to 73 count as the caption
        // (0) and rows 74 to 91 as the note (1).
        for (int y = 60; y < 92; ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Red must lead both other channels by more than 40, so grey or white text does
                // not count: (200, 60, 60) passes and (200, 200, 200) does not.
                if (c.red() > 120 && c.red() > c.green() + 40 && c.red() > c.blue() + 40)
                    rows.insert(y < 74 ? 0 : 1);
            }
        return rows;
    };
    const QImage unreadable = paintCard(QStringLiteral("Not a JSON document"));
    const QImage readable = paintCard(QString());
    EXPECT_EQ(redRows(unreadable), (QSet<int>{0, 1})) << "the caption and the note";
    EXPECT_TRUE(redRows(readable).isEmpty());
    // Only rows 0 to 59 are compared, above the text rows, so the red caption and note cannot
    // cause the difference.
    EXPECT_NE(unreadable.copy(0, 0, 138, 60), readable.copy(0, 0, 138, 60)) << "the icon differs";
}

TEST(CategoryDelegate, EditorStartsRightOfTheIconAndCommits)
{
    Fixture f;
    CategoryDelegate delegate;
    EXPECT_EQ(delegate.sizeHint(QStyleOptionViewItem(), QModelIndex()), QSize(30, 30));
    QWidget parent;
    std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, QStyleOptionViewItem(), f.model->index(0, 0)));
    auto* edit = qobject_cast<QLineEdit*>(editor.get());
    ASSERT_NE(edit, nullptr);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 30, 200, 30);
    delegate.updateEditorGeometry(edit, option, f.model->index(0, 0));
    // The row starts at (0, 30), so the editor begins 33 in and 2 down. Its width is 200 - 33 - 3
    // = 164, and its height of 24 leaves 4 free below.
    EXPECT_EQ(edit->geometry(), QRect(33, 32, 164, 24));
    delegate.setEditorData(edit, f.model->index(0, 0));
    EXPECT_EQ(edit->text(), QStringLiteral("Work"));
    edit->setText(QStringLiteral("Home"));
    delegate.setModelData(edit, f.model.get(), f.model->index(0, 0));
    EXPECT_EQ(f.category->caption(), QStringLiteral("Home"));
    EXPECT_TRUE(delegate.hoverHighlight());
}

} // namespace

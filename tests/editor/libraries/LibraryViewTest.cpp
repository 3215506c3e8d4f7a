/*
 * Exercises the library list from two sides: delegates that are called directly or painted into an
 * image, and a shown view that is fed hand-made events. The delegate tests mostly render one row
 * through paintRow and probe pixels or rectangles of the result. The view tests share a fixture
 * with three rows, send drag, drop and leave events straight to the viewport, and then read the
 * view's flags and signal spies. Order matters there: an enter event sets the drag state by which
 * later moves, drops and leaves are judged.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QUrl>

#include "editor/libraries/LibraryDelegates.h"
#include "editor/libraries/LibraryModels.h"
#include "editor/libraries/LibraryView.h"

namespace {

// Paints one row of the given size and state with the delegate.
QImage paintRow(const QStyledItemDelegate& delegate, const QModelIndex& index, QSize size, QStyle::State state)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. Starting from transparent lets a test read alpha 0 as
    // "nothing was drawn here".
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(QPoint(0, 0), size);
    option.state = state;
    delegate.paint(&painter, option, index);
    painter.end();
    return image;
}

// Allows a difference of 3 per channel, because a translucent colour loses precision when it is
// stored premultiplied and read back. The trace adds the position and the actual channels to a
// failure, which would otherwise point into this helper.
void expectColour(const QImage& image, QPoint at, const QColor& expected)
{
    const QColor actual = image.pixelColor(at);
    SCOPED_TRACE(QStringLiteral("at %1,%2: %3 %4 %5 %6")
                     .arg(at.x())
                     .arg(at.y())
                     .arg(actual.red())
                     .arg(actual.green())
                     .arg(actual.blue())
                     .arg(actual.alpha())
                     .toStdString());
    EXPECT_NEAR(actual.red(), expected.red(), 3);
    EXPECT_NEAR(actual.green(), expected.green(), 3);
    EXPECT_NEAR(actual.blue(), expected.blue(), 3);
    EXPECT_NEAR(actual.alpha(), expected.alpha(), 3);
}

// Whether any pixel of the rectangle differs from the colour.
bool differsWithin(const QImage& image, const QRect& rect, const QColor& colour)
{
    // The bottom() and right() of a QRect are the last pixels inside it, hence the <=: QRect(6, 7,
    // 24, 24) covers x 6 to 29 and y 7 to 30. The comparison is exact, alpha included, and an
    // empty rectangle gives false.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixelColor(x, y) != colour)
                return true;
    return false;
}

// Makes startDrag public, so that a test can call it without playing the mouse gesture that begins
// a drag.
class ExposedLibraryView : public LibraryView
{
public:
    using LibraryView::startDrag;
};

// The caller owns the result and must keep it alive while events use it, since a drag event stores
// just the pointer. The paths are turned into file URLs and nothing is created on disk.
std::unique_ptr<QMimeData> urlData(const QStringList& paths)
{
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    return data;
}

// Sets up rows A, B and C with the ids a, b and c, in a view that accepts both drags and drops.
// The model owns the items appended to it.
class LibraryViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* name : {"A", "B", "C"}) {
            auto* item = new QStandardItem(QString::fromLatin1(name));
            item->setData(QString::fromLatin1(name).toLower(), LibraryIdRole);
            model.appendRow(item);
        }
        view.setModel(&model);
        // A view does not take ownership of its delegate; the parent given here is what deletes
        // it.
        view.setItemDelegate(new LibraryDelegate(&view));
        view.setDragDropMode(QAbstractItemView::DragDrop);
        view.resize(200, 200);
        view.show();
        // The signal returns a value: the lambda runs directly and its result goes back to the
        // view. Only the end of the path counts, so "/tmp/one.bnl" passes and "/tmp/b.bnl.bak"
        // does not.
        QObject::connect(&view, &LibraryView::fileAllowed,
                         [](const QString& path) { return path.endsWith(QStringLiteral(".bnl")); });
    }

    // The event goes to the viewport, where a scroll area gets its drag events. sendEvent returns
    // after delivery, so the answer can be read at once.
    bool sendDragEnter(const QMimeData& data)
    {
        QDragEnterEvent event(QPoint(10, 10), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &event);
        return event.isAccepted();
    }

    // Send an enter event first, as the view's answer depends on the state set there. The point is
    // in viewport coordinates, the same as those of visualRect.
    bool sendDragMove(const QMimeData& data, QPoint at)
    {
        QDragMoveEvent event(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &event);
        return event.isAccepted();
    }

    // Declared before the view and so destroyed after it; the view does not outlive its model.
    LibrariesModel model{nullptr};
    ExposedLibraryView view;
};

} // namespace

TEST(LibraryDelegateTest, RowGeometryFollowsHeightAndState)
{
    struct Case
    {
        int height;
        QStyle::State state;
        int iconLeft;
        // Counted from the top of the row, which the test places at y 100 so that a result that
        // ignores the rectangle's origin fails.
        int iconTop;
        int textLeft;
    };
    // The icon is centred in the area: (40 - 1 - 24) / 2 gives 7, and (20 - 1 - 24) / 2 gives -2,
    // so in a low row it sticks out above. Hovering shifts icon and text 2 pixels left, selection
    // 2 pixels right, and selection wins when both are set. The text starts 28 pixels after the
    // icon's left edge.
    const Case cases[] = {
        {40, QStyle::State_None, 6, 7, 34},
        {20, QStyle::State_None, 6, -2, 34},
        {30, QStyle::State_MouseOver, 4, 2, 32},
        {30, QStyle::State_Selected | QStyle::State_MouseOver, 8, 2, 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        const LibraryRowGeometry geometry = LibraryRowGeometry::of(QRect(0, 100, 200, c.height), c.state);
        EXPECT_EQ(geometry.area, QRect(0, 100, 199, c.height - 1));
        EXPECT_EQ(geometry.icon, QRect(c.iconLeft, 100 + c.iconTop, 24, 24));
        EXPECT_EQ(geometry.text.left(), c.textLeft);
        // The area is 199 wide, so its last column is 198, and the text ends 2 pixels before it,
        // at 196.
        EXPECT_EQ(geometry.text.right(), 199 - 1 - 2);
    }
}

TEST(LibraryDelegateTest, PaintsFillSeparatorIconAndOutlineByState)
{
    QStandardItemModel model;
    model.appendRow(new QStandardItem("Library"));
    const QModelIndex index = model.index(0, 0);
    LibraryDelegate delegate(nullptr);

    const QImage plain = paintRow(delegate, index, QSize(200, 40), QStyle::State_None);
    // x 190 lies right of the icon and the short text, so this pixel shows the bare fill.
    expectColour(plain, QPoint(190, 20), QColor(103, 103, 103));
    expectColour(plain, QPoint(100, 38), QColor(70, 70, 70)); // the separator
    EXPECT_TRUE(differsWithin(plain, QRect(6, 7, 24, 24), QColor(103, 103, 103))) << "no icon";
    EXPECT_TRUE(differsWithin(plain, QRect(34, 10, 60, 20), QColor(103, 103, 103))) << "no text";
    // The painted area is one pixel shorter than the row: it covers y 0 to 38, with the separator
    // on its last line, and y 39 keeps the transparent background.
    EXPECT_EQ(plain.pixelColor(100, 39).alpha(), 0);

    const QImage active =
        paintRow(delegate, index, QSize(200, 40), QStyle::State_Selected | QStyle::State_MouseOver);
    expectColour(active, QPoint(190, 20), QColor(20, 148, 255, 220));
    // The blue outline runs along the top edge, over the fill.
    EXPECT_NE(active.pixelColor(190, 0), active.pixelColor(190, 20));
    EXPECT_NE(active.pixelColor(0, 20), active.pixelColor(190, 20));

    // Hovering alone brings no outline: the top edge has the same colour as the middle.
    const QImage hovered = paintRow(delegate, index, QSize(200, 40), QStyle::State_MouseOver);
    expectColour(hovered, QPoint(190, 20), QColor(148, 148, 148));
    expectColour(hovered, QPoint(190, 0), QColor(148, 148, 148));
    const QImage selected = paintRow(delegate, index, QSize(200, 40), QStyle::State_Selected);
    expectColour(selected, QPoint(190, 20), QColor(0, 127, 255, 200));
}

TEST(LibraryDelegateTest, PlaceholderRowIsOnlyATranslucentBox)
{
    QStandardItemModel model;
    auto* item = new QStandardItem("Hidden text");
    item->setData(true, PlaceholderRole);
    model.appendRow(item);
    // Painted as selected on purpose: the box keeps its own colour instead of the selection fill.
    const QImage row = paintRow(LibraryDelegate(nullptr), model.index(0, 0), QSize(200, 40), QStyle::State_Selected);
    const QColor fill(0, 108, 255, 128);
    // The reference colour is taken from the image itself, so the exact comparison is not upset by
    // premultiplied rounding. Any text or icon inside the box would make a pixel differ.
    EXPECT_FALSE(differsWithin(row, QRect(1, 1, 197, 35), row.pixelColor(100, 20)));
    expectColour(row, QPoint(100, 20), fill);
    EXPECT_EQ(row.pixelColor(100, 38).alpha(), 0) << "no separator below the box";

    // The node list draws no placeholders.
    const QImage node =
        paintRow(LibraryNodeDelegate(nullptr), model.index(0, 0), QSize(200, 40), QStyle::State_None);
    expectColour(node, QPoint(190, 20), QColor(103, 103, 103));
}

TEST(LibraryDelegateTest, EditsTheTextInPlaceRightOfTheIcon)
{
    QStandardItemModel model;
    model.appendRow(new QStandardItem("Old"));
    const QModelIndex index = model.index(0, 0);
    LibraryDelegate delegate(nullptr);
    QWidget parent;
    QStyleOptionViewItem option;
    option.rect = QRect(0, 30, 200, 30);
    EXPECT_EQ(delegate.sizeHint(option, index), QSize(30, 30));
    // The editor is also a child of parent. Being declared later it is destroyed first and leaves
    // the parent's list of children, so it is not deleted twice.
    std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, option, index));
    auto* line = qobject_cast<QLineEdit*>(editor.get());
    ASSERT_NE(line, nullptr);
    delegate.setEditorData(line, index);
    EXPECT_EQ(line->text(), "Old");
    delegate.updateEditorGeometry(line, option, index);
    // With the row at y 30, the editor starts 2 pixels below its top and leaves 4 below itself: y
    // 32, height 24. It runs from x 33 to 3 pixels before the right edge, a width of 164.
    EXPECT_EQ(line->geometry(), QRect(33, 32, 200 - 33 - 3, 30 - 2 - 4));
    line->setText("New");
    delegate.setModelData(line, &model, index);
    EXPECT_EQ(index.data().toString(), "New");
}

TEST_F(LibraryViewTest, FileDragKeepsAllowedFilesAndHandsNothingToTheModel)
{
    QSignalSpy enter(&view, &LibraryView::libraryDragEnter);
    QSignalSpy filesEnter(&view, &LibraryView::allowedFilesDragEnter);
    QSignalSpy filesMove(&view, &LibraryView::allowedFilesDragMove);
    QSignalSpy filesDropped(&view, &LibraryView::allowedFilesDropped);
    QSignalSpy filesLeave(&view, &LibraryView::allowedFilesDragLeave);

    // All refused: no state, not accepted, moves ignored.
    const auto refused = urlData({"/tmp/a.txt", "/tmp/b.bnl.bak"});
    EXPECT_FALSE(sendDragEnter(*refused));
    EXPECT_FALSE(view.filesDragging);
    // The general enter signal comes even for a drag whose files are all refused; the signal for
    // allowed files does not.
    EXPECT_EQ(enter.size(), 1);
    EXPECT_TRUE(filesEnter.isEmpty());
    EXPECT_FALSE(sendDragMove(*refused, QPoint(10, 10)));
    EXPECT_TRUE(filesMove.isEmpty());

    const auto mixed = urlData({"/tmp/one.bnl", "/tmp/skip.txt", "/tmp/two.bnl"});
    EXPECT_TRUE(sendDragEnter(*mixed));
    EXPECT_TRUE(view.filesDragging);
    EXPECT_EQ(enter.size(), 2);
    ASSERT_EQ(filesEnter.size(), 1);
    // The refused file is taken out and the others keep their order.
    EXPECT_EQ(filesEnter[0][0].toStringList(), QStringList({"/tmp/one.bnl", "/tmp/two.bnl"}));
    EXPECT_TRUE(sendDragMove(*mixed, view.visualRect(model.index(1, 0)).center()));
    ASSERT_EQ(filesMove.size(), 1);
    EXPECT_EQ(filesMove[0][0].toModelIndex().row(), 1);

    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, mixed.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(filesDropped.size(), 1);
    EXPECT_TRUE(view.filesDragging) << "stays set until the next drag enters";
    // The view accepts the drop but reports it by signal alone; no row was added to the three.
    EXPECT_EQ(model.rowCount(), 3);

    // Enters again so that the leave event has a running file drag to end.
    sendDragEnter(*mixed);
    QDragLeaveEvent leave;
    QApplication::sendEvent(view.viewport(), &leave);
    EXPECT_FALSE(view.filesDragging);
    EXPECT_EQ(filesLeave.size(), 1);
}

TEST_F(LibraryViewTest, NodeDragIsLeftToTheModelAndOwnDragTakesPrecedence)
{
    QMimeData nodes;
    nodes.setData(librarydrag::kLibraryNodesFormat, QByteArray(4, '\0'));
    EXPECT_TRUE(sendDragEnter(nodes));
    EXPECT_TRUE(view.nodesDragging);
    EXPECT_FALSE(view.filesDragging);
    QDragLeaveEvent leave;
    QApplication::sendEvent(view.viewport(), &leave);
    EXPECT_FALSE(view.nodesDragging);

    QSignalSpy filesEnter(&view, &LibraryView::allowedFilesDragEnter);
    // Marks the drag as the view's own. From here neither files nor nodes may set their flags,
    // although both were taken before.
    view.draggingLibrary = true;
    // The temporary data lives until the end of the statement, which is long enough because the
    // event is delivered within it.
    sendDragEnter(*urlData({"/tmp/one.bnl"}));
    sendDragEnter(nodes);
    EXPECT_FALSE(view.filesDragging);
    EXPECT_FALSE(view.nodesDragging);
    EXPECT_TRUE(filesEnter.isEmpty());
    view.draggingLibrary = false;
}

TEST_F(LibraryViewTest, OwnLibraryDragMovesAreAnsweredByTheReceiver)
{
    QMimeData data;
    data.setData(librarydrag::kLibrariesFormat, QByteArray());
    view.draggingLibrary = true;
    sendDragEnter(data);
    // Without a receiver the answer is false.
    EXPECT_FALSE(sendDragMove(data, QPoint(10, 10)));
    QList<int> hovered;
    // The receiver's return value becomes the view's answer to the move. It is connected after the
    // first move, so the list holds row 2 alone.
    QObject::connect(&view, &LibraryView::libraryDragMove, [&hovered](const QModelIndex& index) {
        hovered << index.row();
        return true;
    });
    EXPECT_TRUE(sendDragMove(data, view.visualRect(model.index(2, 0)).center()));
    EXPECT_EQ(hovered, QList<int>({2}));
    QSignalSpy dropped(&view, &LibraryView::libraryDropped);
    QDropEvent drop(QPointF(10, 10), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &drop);
    EXPECT_EQ(dropped.size(), 1);
    EXPECT_EQ(model.rowCount(), 3) << "the drop reached the model";
    view.draggingLibrary = false;
}

TEST_F(LibraryViewTest, PressPositionAndHotSpot)
{
    QSignalSpy started(&view, &LibraryView::libraryStartedDragging);
    view.clearSelection();
    // With nothing selected the call has to return without announcing or starting a drag.
    view.startDrag(Qt::MoveAction);
    EXPECT_TRUE(started.isEmpty()) << "a drag without a selected row";
    EXPECT_FALSE(view.draggingLibrary);

    const QRect second = view.visualRect(model.index(1, 0));
    const QPoint inside = second.topLeft() + QPoint(12, 5);
    QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, inside);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, inside);
    // A right press elsewhere must not replace the position remembered from the left press.
    QTest::mousePress(view.viewport(), Qt::RightButton, Qt::NoModifier, QPoint(150, 190));
    QTest::mouseRelease(view.viewport(), Qt::RightButton, Qt::NoModifier, QPoint(150, 190));
    EXPECT_EQ(view.pressPosition, inside);
    // The hot spot is the press position relative to the row's top left corner, hence the same
    // (12, 5) that was added above.
    EXPECT_EQ(rowDragHotSpot(view, view.pressPosition), QPoint(12, 5));
    // This point is below the three rows; without a row under it the hot spot is a fixed offset.
    EXPECT_EQ(rowDragHotSpot(view, QPoint(150, 190)), QPoint(-16, -16));
}

TEST_F(LibraryViewTest, RowDragPixmapIsAGreyBarAsWideAsTheView)
{
    const QPixmap pixmap = rowDragPixmap(view, model.index(0, 0), QStringLiteral(":/Icons/library_100.png"));
    // The width is that of the whole view, not of its viewport.
    ASSERT_EQ(pixmap.size(), QSize(view.width(), 30));
    const QImage image = pixmap.toImage();
    expectColour(image, QPoint(view.width() - 10, 15), QColor(128, 128, 128));
    EXPECT_TRUE(differsWithin(image, QRect(6, 3, 24, 24), QColor(128, 128, 128))) << "no icon";
    EXPECT_TRUE(differsWithin(image, QRect(34, 8, 20, 14), QColor(128, 128, 128))) << "no text";
}

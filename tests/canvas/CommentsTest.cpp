/*
 * Checks how the graph model hands out comment ids, stores comment data and signals changes. Tests
 * compare the SignalLog lines as a whole, so an extra, absent or reordered signal fails as surely
 * as a wrong return value. A log built after comments are added holds only what follows. The
 * setter cases share one parameterised body, with a lambda for each case.
 */
#include "tests/canvas/support/SignalLog.h"
#include "tests/canvas/support/TestGraphModel.h"

#include <gtest/gtest.h>

using namespace QtNodes;
using canvastest::SignalLog;
using canvastest::TestGraphModel;

namespace {

// The SameRect, SameColor and SameTexts cases repeat these exact values, so a change here must be
// made there as well.
CommentData comment(const QString& title)
{
    return CommentData{QRectF(10, 20, 200, 100), QColor(95, 110, 150, 60), title, QStringLiteral("<p>x</p>")};
}

TEST(CanvasCommentIds, AutomaticIdsAreNeverReused)
{
    TestGraphModel model;
    SignalLog log(model);
    EXPECT_EQ(model.addComment(comment("a")), 0U);
    EXPECT_EQ(model.addComment(comment("b")), 1U);
    EXPECT_TRUE(model.deleteComment(1));
    // Deleting 1 removed the highest id, so a rule of highest plus one would give 1 again; the
    // counter must not step back.
    EXPECT_EQ(model.addComment(comment("c")), 2U);
    EXPECT_EQ(log.lines,
              (QStringList{"commentCreated 0", "commentCreated 1", "commentDeleted 1", "commentCreated 2"}));
}

TEST(CanvasCommentIds, ExplicitIdsMoveTheCounterAndRefuseTakenIds)
{
    TestGraphModel model;
    SignalLog log(model);
    EXPECT_EQ(model.addComment(comment("ten"), 10), 10U);
    EXPECT_EQ(model.addComment(comment("next")), 11U);
    log.clear();
    EXPECT_EQ(model.addComment(comment("again"), 10), InvalidCommentId);
    EXPECT_TRUE(log.lines.isEmpty());
    EXPECT_EQ(model.commentData(10).title, QStringLiteral("ten"));
    // An explicit id below the counter leaves the counter alone.
    EXPECT_EQ(model.addComment(comment("low"), 3), 3U);
    // The counter stood at 12 after ids 10 and 11, and adding 3 must not pull it down to 4.
    EXPECT_EQ(model.addComment(comment("auto")), 12U);
    EXPECT_EQ(model.allCommentIds(), (QList<CommentId>{3, 10, 11, 12}));
}

TEST(CanvasCommentIds, ClearEmitsInAscendingOrderAndResetsCounter)
{
    TestGraphModel model;
    model.addComment(comment("five"), 5);
    model.addComment(comment("two"), 2);
    // Attached after both adds, which came as 5 then 2, so the log shows deletions going by id and
    // not by insertion.
    SignalLog log(model);
    model.clearComments();
    EXPECT_EQ(log.lines, (QStringList{"commentDeleted 2", "commentDeleted 5"}));
    EXPECT_TRUE(model.allCommentIds().isEmpty());
    // The explicit 5 had moved the counter to 6; a full clear takes it back to 0, unlike a single
    // delete.
    EXPECT_EQ(model.addComment(comment("fresh")), 0U);
}

TEST(CanvasCommentData, AbsentIdsGiveDefaultsAndFalse)
{
    TestGraphModel model;
    SignalLog log(model);
    const CommentData none = model.commentData(4);
    EXPECT_TRUE(none.rect.isNull());
    EXPECT_FALSE(none.color.isValid());
    EXPECT_TRUE(none.title.isEmpty() && none.html.isEmpty());
    EXPECT_FALSE(model.commentExists(4));
    EXPECT_FALSE(model.deleteComment(4));
    EXPECT_FALSE(model.setCommentRect(4, QRectF(0, 0, 1, 1)));
    EXPECT_FALSE(model.setCommentColor(4, Qt::red));
    EXPECT_FALSE(model.setCommentText(4, "t", "h"));
    EXPECT_TRUE(log.lines.isEmpty());
}

TEST(CanvasCommentData, StoresAllFields)
{
    TestGraphModel model;
    const CommentData data = comment("title");
    const CommentId id = model.addComment(data);
    EXPECT_TRUE(model.commentExists(id));
    EXPECT_EQ(model.commentData(id), data);
}

struct SetterCase
{
    // Ends up in the generated test name, so it must be unique and hold just letters, digits or
    // underscores.
    const char* name;
    std::function<bool(TestGraphModel&, CommentId)> change;
    bool expectChanged;
};

std::ostream& operator<<(std::ostream& os, const SetterCase& c)
{
    return os << c.name;
}

class CanvasCommentSetters : public ::testing::TestWithParam<SetterCase>
{
};

TEST_P(CanvasCommentSetters, ReportOnlyRealChanges)
{
    TestGraphModel model;
    const CommentId id = model.addComment(comment("title"));
    // Starting the log after the add keeps commentCreated out of it. The first comment of a fresh
    // model has id 0, which the fixed text below relies on.
    SignalLog log(model);
    EXPECT_EQ(GetParam().change(model, id), GetParam().expectChanged);
    EXPECT_EQ(log.lines,
              GetParam().expectChanged ? QStringList{QStringLiteral("commentUpdated 0")} : QStringList{});
}

// Each changing case differs from the stored comment in one value, such as x 11 against 10 or
// alpha 61 against 60, so a comparison that skips it fails under its own name. One setter takes
// both texts, and either alone must count as a change.
INSTANTIATE_TEST_SUITE_P(
    Canvas, CanvasCommentSetters,
    ::testing::Values(
        SetterCase{
            "SameRect",
            [](TestGraphModel& m, CommentId id) { return m.setCommentRect(id, QRectF(10, 20, 200, 100)); },
            false},
        SetterCase{
            "MovedRect",
            [](TestGraphModel& m, CommentId id) { return m.setCommentRect(id, QRectF(11, 20, 200, 100)); },
            true},
        SetterCase{
            "ResizedRect",
            [](TestGraphModel& m, CommentId id) { return m.setCommentRect(id, QRectF(10, 20, 200, 101)); },
            true},
        SetterCase{
            "SameColor",
            [](TestGraphModel& m, CommentId id) { return m.setCommentColor(id, QColor(95, 110, 150, 60)); },
            false},
        SetterCase{
            "OtherAlpha",
            [](TestGraphModel& m, CommentId id) { return m.setCommentColor(id, QColor(95, 110, 150, 61)); },
            true},
        SetterCase{"SameTexts",
                   [](TestGraphModel& m, CommentId id) { return m.setCommentText(id, "title", "<p>x</p>"); },
                   false},
        SetterCase{"HtmlOnly",
                   [](TestGraphModel& m, CommentId id) { return m.setCommentText(id, "title", "<p>y</p>"); },
                   true},
        SetterCase{"TitleOnly",
                   [](TestGraphModel& m, CommentId id) { return m.setCommentText(id, "other", "<p>x</p>"); },
                   true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

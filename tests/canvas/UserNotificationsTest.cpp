/*
 * Checks which user signals a graph model emits when its notifyUser functions are called. Each
 * test builds a fresh model, attaches a SignalLog to it, notifies, and compares the logged text
 * with literal lines. One table covers notifyUserConnectionsCreated, which chooses between two
 * signals or none from its two lists, and a second table covers notifications that hand their
 * arguments on unchanged. Whole logs are compared, so an extra signal fails a test just as a
 * missing one does. The log has to be attached before the notification, or the signal would go
 * unrecorded.
 */
#include "tests/canvas/support/SignalLog.h"
#include "tests/canvas/support/TestGraphModel.h"

#include <gtest/gtest.h>

#include <functional>

using namespace QtNodes;
using canvastest::SignalLog;
using canvastest::TestGraphModel;

namespace {

// A and B join the same two nodes through different ports, so replacing one with the other changes
// the connection but not the nodes. They print as (0,0,1,0) and (0,1,1,1).
const ConnectionId A{0, 0, 1, 0};
const ConnectionId B{0, 1, 1, 1};
// A half-connection carries the invalid ids at one end: HalfIn lacks the in side, HalfOut the out
// side. In a start list it does not count as an existing connection, so completing it is a
// creation and not a relink.
const ConnectionId HalfIn{0, 0, InvalidNodeId, InvalidPortIndex};
const ConnectionId HalfOut{InvalidNodeId, InvalidPortIndex, 1, 0};

// One row of the creation table: the two lists passed to the notification and the complete log it
// must produce. An empty expected list means that no signal may be emitted.
struct CreatedCase
{
    const char* name;
    ConnectionSelectionList start;
    ConnectionSelectionList created;
    QStringList expected;
};

// GoogleTest finds this operator through the parameter's namespace and prints the case name in
// failure messages instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const CreatedCase& c)
{
    return os << c.name;
}

class CanvasConnectionsCreated : public ::testing::TestWithParam<CreatedCase>
{
};

TEST_P(CanvasConnectionsCreated, ChoosesCreateRelinkOrNothing)
{
    TestGraphModel model;
    SignalLog log(model);
    model.notifyUserConnectionsCreated(GetParam().start, GetParam().created);
    EXPECT_EQ(log.lines, GetParam().expected);
}

// An empty or half-connected start gives userConnectionsCreated with the created list alone. Equal
// lists give nothing. Any other difference, whether in port, flag or length, gives
// userConnectionsRelinked with both lists, even when the created list is empty. A true flag prints
// as an asterisk, so {A, true} becomes (0,0,1,0)*.
INSTANTIATE_TEST_SUITE_P(
    Canvas, CanvasConnectionsCreated,
    ::testing::Values(
        CreatedCase{"EmptyStartCreates", {}, {{A, false}}, {"userConnectionsCreated [(0,0,1,0)]"}},
        CreatedCase{
            "HalfInStartCreates", {{HalfIn, false}}, {{A, false}}, {"userConnectionsCreated [(0,0,1,0)]"}},
        CreatedCase{
            "HalfOutStartCreates", {{HalfOut, true}}, {{A, true}}, {"userConnectionsCreated [(0,0,1,0)*]"}},
        CreatedCase{"IdenticalListsSayNothing", {{A, true}}, {{A, true}}, {}},
        CreatedCase{"OtherEndRelinks",
                    {{A, false}},
                    {{B, false}},
                    {"userConnectionsRelinked [(0,0,1,0)] [(0,1,1,1)]"}},
        CreatedCase{"SelectionFlagRelinks",
                    {{A, false}},
                    {{A, true}},
                    {"userConnectionsRelinked [(0,0,1,0)] [(0,0,1,0)*]"}},
        CreatedCase{"LengthRelinks",
                    {{A, false}},
                    {{A, false}, {B, false}},
                    {"userConnectionsRelinked [(0,0,1,0)] [(0,0,1,0) (0,1,1,1)]"}},
        CreatedCase{"DroppedRelinks", {{A, false}}, {}, {"userConnectionsRelinked [(0,0,1,0)] []"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CanvasConnectionDeleted, OnlyCompleteConnectionsAreReported)
{
    TestGraphModel model;
    SignalLog log(model);
    model.notifyUserConnectionDeleted({HalfIn, false});
    model.notifyUserConnectionDeleted({HalfOut, false});
    // The log is checked here, before the complete connection is deleted, so that a signal from a
    // half-connection cannot be confused with the expected one.
    EXPECT_TRUE(log.lines.isEmpty());
    model.notifyUserConnectionDeleted({A, true});
    EXPECT_EQ(log.lines, QStringList{"userConnectionDeleted [(0,0,1,0)*]"});
}

// One row of the pass-through table: a call to make on the model and the single log line it must
// produce.
struct PassCase
{
    const char* name;
    // A std::function lets rows with quite different argument lists share one type. The lambdas
    // see only the abstract class, so a notification must be declared there for its row to
    // compile.
    std::function<void(AbstractGraphModel&)> notify;
    QString expected;
};

std::ostream& operator<<(std::ostream& os, const PassCase& c)
{
    return os << c.name;
}

class CanvasPassThrough : public ::testing::TestWithParam<PassCase>
{
};

// Every other notification becomes the user signal of the same name with the
// same arguments, through the abstract interface.
TEST_P(CanvasPassThrough, EmitsTheMatchingUserSignal)
{
    TestGraphModel model;
    SignalLog log(model);
    GetParam().notify(model);
    EXPECT_EQ(log.lines, QStringList{GetParam().expected});
}

using M = AbstractGraphModel;
// The lists differ in both connection and flag, so arguments passed on in the wrong order change
// the text. Both copy A and B, which are defined earlier in this file and therefore initialised
// first.
const ConnectionSelectionList L1{{A, true}};
const ConnectionSelectionList L2{{B, false}};

// The expected lines depend on the log's text format as well as on the signals. Enum values and
// booleans print as numbers: LibraryNode as 2, CustomNode as 1, true as 1. Renumbering that enum
// would therefore break rows here.
INSTANTIATE_TEST_SUITE_P(
    Canvas, CanvasPassThrough,
    ::testing::Values(
        PassCase{"NodesMoved",
                 [](M& m) {
                     // The waypoint record holds 9:9 in its first list and 8:8 in its second,
                     // while the log prints the second before the first, giving [8:8]->[9:9].
                     m.notifyUserNodesMoved({3, 4}, {QPointF(1, 2), QPointF(3, 4)},
                                            {QPointF(5, 6), QPointF(7, 8)},
                                            {{{QPointF(9, 9)}, {QPointF(8, 8)}, A}});
                 },
                 "userNodesMoved [3 4] [1:2 3:4] [5:6 7:8] {(0,0,1,0)[8:8]->[9:9]}"},
        PassCase{"NodeResized", [](M& m) { m.notifyUserNodeResized(2, QSize(10, 20), QSize(30, 40)); },
                 "userNodeResized 2 10x20 30x40"},
        PassCase{"NodeAdded", [](M& m) { m.notifyUserNodeAdded(5, M::LibraryNode, "lib-1"); },
                 "userNodeAdded 5 2 lib-1"},
        PassCase{"ConnectedNodeAdded",
                 [](M& m) { m.notifyUserConnectedNodeAdded(6, M::CustomNode, "", L1, L2); },
                 "userConnectedNodeAdded 6 1  [(0,0,1,0)*] [(0,1,1,1)]"},
        PassCase{"ConnectionsDeleted", [](M& m) { m.notifyUserConnectionsDeleted(L1 + L2); },
                 "userConnectionsDeleted [(0,0,1,0)* (0,1,1,1)]"},
        PassCase{"ConnectionsReplaced", [](M& m) { m.notifyUserConnectionsReplaced(L1, {}, L2); },
                 "userConnectionsReplaced [(0,0,1,0)*] [] [(0,1,1,1)]"},
        PassCase{"ConnectionsSwapped", [](M& m) { m.notifyUserConnectionsSwapped(L1, L2, L2, L1); },
                 "userConnectionsSwapped [(0,0,1,0)*] [(0,1,1,1)] [(0,1,1,1)] [(0,0,1,0)*]"},
        PassCase{"NodeInserted",
                 [](M& m) {
                     // The second argument is a single connection with its flag, not a list, yet
                     // it prints in brackets like the lists around it.
                     m.notifyUserNodeInsertedIntoConnection(7, {A, false}, L2, {7}, {QPointF(0, 0)},
                                                            {QPointF(1, 1)});
                 },
                 "userNodeInsertedIntoConnection 7 [(0,0,1,0)] [(0,1,1,1)] [7] [0:0] [1:1]"},
        PassCase{"SelectedObjectsDeleted",
                 [](M& m) {
                     // The node ids go in as 1, 0 and are expected as [0 1], so the line does not
                     // follow the order written in the call.
                     m.notifyUserSelectedObjectsDeleted({A, B}, {1, 0});
                 },
                 "userSelectedObjectsDeleted [(0,0,1,0) (0,1,1,1)] [0 1]"},
        PassCase{"SingleNodeDeleted", [](M& m) { m.notifyUserSingleNodeDeleted(9); },
                 "userSingleNodeDeleted 9"},
        PassCase{"CaptionChecked",
                 [](M& m) {
                     m.notifyUserNodesCaptionChecked({1, 2}, {0, 2}, 1);
                 },
                 "userNodesCaptionChecked [1 2] [0 2] 1"},
        PassCase{"HeaderButton", [](M& m) { m.notifyUserNodeCaptionHeaderButtonClicked(4, true, 1); },
                 "userNodeCaptionHeaderButtonClicked 4 1 1"},
        PassCase{"WaypointAdded", [](M& m) { m.notifyUserConnectionWaypointAdded(A, 1, QPointF(4, 5)); },
                 "userConnectionWaypointAdded (0,0,1,0) 1 [4:5]"},
        PassCase{"WaypointMoved",
                 [](M& m) { m.notifyUserConnectionWaypointMoved(A, 0, QPointF(1, 1), QPointF(2, 3)); },
                 "userConnectionWaypointMoved (0,0,1,0) 0 [1:1] [2:3]"},
        PassCase{"WaypointsRemoved",
                 [](M& m) {
                     // A removed waypoint prints as connection, index and point, so {A, 2, (6,7)}
                     // becomes (0,0,1,0)#2[6:7].
                     m.notifyUserConnectionWaypointsRemoved({{A, 2, QPointF(6, 7)}});
                 },
                 "userConnectionWaypointsRemoved (0,0,1,0)#2[6:7]"},
        PassCase{"CommentAdded", [](M& m) { m.notifyUserCommentAdded(3); }, "userCommentAdded 3"},
        PassCase{"CommentsDeleted",
                 [](M& m) {
                     // A deleted comment prints as its id and first text, 3:t3, without its
                     // rectangle or colour. The rows below are similarly selective: a move prints
                     // only the corners, a resize only the sizes.
                     m.notifyUserCommentsDeleted({{3, CommentData{QRectF(), QColor(), "t3", ""}}});
                 },
                 "userCommentsDeleted 3:t3"},
        PassCase{"CommentMoved",
                 [](M& m) { m.notifyUserCommentMoved(3, QRectF(1, 2, 5, 5), QRectF(8, 9, 5, 5)); },
                 "userCommentMoved 3 1,2 8,9"},
        PassCase{"CommentResized",
                 [](M& m) { m.notifyUserCommentResized(3, QRectF(0, 0, 5, 6), QRectF(0, 0, 7, 8)); },
                 "userCommentResized 3 5x6 7x8"},
        PassCase{"CommentColor",
                 [](M& m) { m.notifyUserCommentColorChanged(3, QColor(255, 0, 0), QColor(0, 0, 255)); },
                 "userCommentColorChanged 3 #ff0000 #0000ff"},
        PassCase{"CommentText", [](M& m) { m.notifyUserCommentTextChanged(3, "ot", "oh", "nt", "nh"); },
                 "userCommentTextChanged 3 ot oh nt nh"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

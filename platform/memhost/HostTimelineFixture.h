#pragma once
// The "timeline" and the "animation" of a document in the host fixture
// (HostFixture.h):
//
//   "timeline": {"frameRate": 30, "duration": {"seconds": 5},
//                "time": {"seconds": 1, "frame": 4}, "workIn": {"frame": 0},
//                "workOut": {"seconds": 4}, "enabled": true, "hasMotion": false}
//
// A timecode holds the parts given ("hours", "minutes", "seconds", "frame"),
// whole numbers; the work area defaults to the whole duration and the
// playhead to its start.
//
//   "animation": {"frames": [{"delay": 0.5, "replace": 1}, {}], "current": 2,
//                 "selected": [1, 2], "enabled": true, "loopCount": 3}
//
// Frames are numbered from 1 here; "current" defaults to the first frame and
// "selected" to the current one; "replace" is 0 automatic, 1 do not
// dispose, 2 dispose.
#include <rapidjson/document.h>

#include <string>

class MemHost;
struct HostDocument;

// Gives the document the described timeline and animation where the members
// are there. False, with a message, for a description that is not one.
bool readHostTimeline(MemHost& host, HostDocument& doc, const rapidjson::Value& document, std::string& error);

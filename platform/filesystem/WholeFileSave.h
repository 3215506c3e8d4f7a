#pragma once
// The one way every program of the project saves a file whole: the bytes go
// into a new file beside the target, every write and the flush to the disk
// are checked, and only a complete file is renamed over the target. On any
// failure the temporary file is removed and the target keeps its old bytes;
// the reason is the system's own text for the error ("No space left on
// device", "Permission denied").
//
// A target that is a symbolic link is saved through it (the link stays); an
// existing target's permission bits pass to the new file.
//
// The temporary file is ".<name>.<number>.saving" in the target's folder and
// is locked (flock) from its creation until its rename. A save killed before
// its rename leaves it behind unlocked; the next save of the same file
// removes such left-overs first, and removeLeftOverSavesIn clears a whole
// folder (the program's own, at its start). A temporary that a running save
// holds is never removed.
#include <string>
#include <string_view>

// True when path holds bytes and nothing else; false with reason otherwise.
bool saveWholeFile(const std::string& path, std::string_view bytes, std::string& reason);

// Removes every unlocked save temporary in folder.
void removeLeftOverSavesIn(const std::string& folder);

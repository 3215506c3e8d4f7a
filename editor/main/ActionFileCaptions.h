#pragma once

// Installs the action file classes as the caption codec of the actions list:
// a file's caption is the name its own form stores ("bwb", the old "bwc",
// JSON otherwise), renaming an action writes the name into the file, and a
// file that Play could not load is reported with the reader's reason. The
// quick check reads a file as far as it can without making its nodes.
void installActionFileCaptions();

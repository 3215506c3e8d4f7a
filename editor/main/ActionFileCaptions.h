#pragma once

// Installs the action file classes as the caption codec of the actions list:
// a file's caption is the name its own form stores ("bwb", the old "bwc",
// JSON otherwise), and renaming an action writes the name into the file.
void installActionFileCaptions();

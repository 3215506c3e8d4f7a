#pragma once
#include <QString>

// The editor's identity and folders, set up once at start-up.
namespace ApplicationIdentity {

// Organisation "Brindlewick Software", application "Brindlewick" and the
// organisation domain; they also decide where the settings live.
void apply();
// "OSErr" as a type name of the signed 16-bit result code.
void registerResultType();
// The generic configuration location followed by
// "/Brindlewick Software/Brindlewick".
QString dataFolder();
// Creates the data folder with its missing parents; false when it cannot.
bool ensureDataFolder();
// The data folder followed by "/Brindlewick.log".
QString logFilePath();

} // namespace ApplicationIdentity

#pragma once
// Saving as the in-memory host plays it: 'save' of an alias 'In  ' writes a
// small file at that path (the format's class named in it) and, unless it
// saves a copy ('Cpy ' true) or has no 'As  ' format (the document's own
// file), makes the path the active document's 'FilR' and clears its unsaved
// changes. Tests and the document fixture ("saving", HostSavingFixture.h)
// choose another outcome: write nothing, fail, or fail after leaving a
// partial file; and whether a save played with its dialog (option 1) is
// cancelled by the user.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/memhost/HostErrors.h"
#include "platform/photoshop/PITypes.h"

class MemHost;

// A save the user cancelled answers kHostErrUserCancelled, a failed one
// kHostErrSaveFailed unless the test chose another.

enum class HostSaveOutcome
{
    WriteFile,
    WriteNothing, // reports success and leaves no file
    Fail,         // writes nothing and reports failure
    FailAfterPartialFile,
};

struct HostSavedFile
{
    std::u16string path;
    DescriptorClassID format = 0; // 0: saved to the document's own file
    bool copy = false;
    std::u16string document; // the name of the document saved
};

struct HostSaving
{
    HostSaveOutcome outcome = HostSaveOutcome::WriteFile;
    OSErr failure = kHostErrSaveFailed;
    bool cancelInDialog = false;
    // Every save the host carried out, in order (not the failed or cancelled ones).
    std::vector<HostSavedFile> saved;
};

// What a saved file holds: one line naming the document and the format.
std::string hostSavedFileContent(const HostSavedFile& file);

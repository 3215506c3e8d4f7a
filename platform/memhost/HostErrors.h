#pragma once
// Error codes of the in-memory host. The core passes every host error on
// unchanged, so tests compare against these names, never against numbers.
#include "platform/photoshop/OSErr.h"

constexpr OSErr kHostErrNoSuchElement = -30001;  // a reference names nothing
constexpr OSErr kHostErrNoSuchKey = -30002;      // a get of a key the descriptor lacks
constexpr OSErr kHostErrWrongType = -30003;      // a get of a key holding another type
constexpr OSErr kHostErrBadHandle = -30004;      // a handle the host did not make, or freed
constexpr OSErr kHostErrUnknownId = -30005;      // a type id with no text id
constexpr OSErr kHostErrNoSuchSuite = -30006;    // acquire of an unknown name or version
constexpr OSErr kHostErrBadParameter = -30007;   // a null out pointer, an empty text id
constexpr OSErr kHostErrIndexRange = -30008;     // a list item or reference element that is not there
constexpr OSErr kHostErrBufferTooSmall = -30009; // a copy into a buffer that cannot hold it
constexpr OSErr kHostErrNoSuchRequest = -30010;  // cancel of a request that is not pending
constexpr OSErr kHostErrNoDocument = -30011;     // a command that needs an open document
// The system's memFullErr: what the image editor answers when it has not the
// memory a command needs (a snapshot past what its history may hold).
constexpr OSErr kHostErrNotEnoughMemory = -108;
constexpr OSErr kHostErrInjected = -30099;       // default code of an injected fault

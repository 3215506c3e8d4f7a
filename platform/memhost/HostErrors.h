#pragma once
// Error codes of the in-memory host. The core passes every host error on
// unchanged, so tests compare against these names, never against numbers.
// Each code is one row of BW_HOST_ERRORS, which declares it and lists it in
// kHostErrors: every code the host answers with, so that what tells a code
// to a user can be checked against all of them.
#include "base/values/OSErr.h"

// (name, code), each with what it is answered for.
#define BW_HOST_ERRORS(X)                                                                                \
    X(kHostErrNoSuchElement, -30001)   /* a reference names nothing */                                  \
    X(kHostErrNoSuchKey, -30002)       /* a get of a key the descriptor lacks */                        \
    X(kHostErrWrongType, -30003)       /* a get of a key holding another type */                        \
    X(kHostErrBadHandle, -30004)       /* a handle the host did not make, or freed */                   \
    X(kHostErrUnknownId, -30005)       /* a type id with no text id */                                  \
    X(kHostErrNoSuchSuite, -30006)     /* acquire of an unknown name or version */                      \
    X(kHostErrBadParameter, -30007)    /* a null out pointer, an empty text id */                       \
    X(kHostErrIndexRange, -30008)      /* a list item or reference element that is not there */         \
    X(kHostErrBufferTooSmall, -30009)  /* a copy into a buffer that cannot hold it */                   \
    X(kHostErrNoSuchRequest, -30010)   /* cancel of a request that is not pending */                    \
    X(kHostErrNoDocument, -30011)      /* a command that needs an open document */                      \
    X(kHostErrNotEnoughMemory, -108)   /* the system's memFullErr: what the image editor answers when   \
                                          it has not the memory a command needs (a snapshot past what   \
                                          its history may hold) */                                       \
    X(kHostErrUserCancelled, -128)     /* a save played with its dialog that the user cancelled */      \
    X(kHostErrSaveFailed, -30050)      /* a failed save, unless the test chose another */               \
    X(kHostErrInjected, -30099)        /* default code of an injected fault */

#define BW_DECLARE_HOST_ERROR(name, code) constexpr OSErr name = code;
BW_HOST_ERRORS(BW_DECLARE_HOST_ERROR)
#undef BW_DECLARE_HOST_ERROR

#define BW_LIST_HOST_ERROR(name, code) name,
constexpr OSErr kHostErrors[] = {BW_HOST_ERRORS(BW_LIST_HOST_ERROR)};
#undef BW_LIST_HOST_ERROR

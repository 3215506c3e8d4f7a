#pragma once
// A document's selection as the in-memory host keeps it: its bounding
// rectangle in pixels only, never a pixel mask. No test may expect pixels:
// an ellipse is kept as its rectangle, a subtraction that leaves a hole keeps
// the outer bounds, and the commands that find pixels (Color Range, Focus
// Area, Select Subject, Select Sky) select the whole canvas.
//
// The events and what they do to the active document:
//   'setd' of 'fsel' of 'Chnl' with 'T   ' = 'Ordn' 'Al  ' (the canvas),
//   'None' (no selection), 'Prvs' (the previous selection back), or a shape
//   object: 'Rctn' and 'Elps' by 'Top ', 'Left', 'Btom', 'Rght', 'Sngr' a
//   row one pixel high at 'Top ', 'Sngc' a column one pixel wide at 'Left';
//   any other 'T   ' is accepted and changes nothing;
//   'AddT' the union of the bounds, 'IntW' their intersection (empty: no
//   selection), 'SbtF' the bounds less the shape where the shape covers the
//   selection across (wholly: no selection);
//   'Invs' the canvas, or no selection when the canvas was selected;
//   'Expn' and 'Cntc' grow and shrink the bounds by 'By  ' (the canvas
//   bounds clip them), 'Brdr' grows them by half its 'Wdth'; 'Smth',
//   'Fthr', 'Grow' and 'Smlr' are recorded and keep the bounds;
//   'Trnf' whose 'null' names the selection (any other 'Trnf' is accepted
//   and changes nothing) moves the bounds by 'Ofst' and scales them by 'Wdth' and 'Hght'
//   about the reference point ('FTcs', the custom 'Pstn'); angle and skew
//   are recorded only;
//   'ClrR', "autoCutout", "selectSky" and "focusMask" (to the selection, its
//   "focusMaskOutput" absent or "selectionOutputToSelection") select the
//   canvas.
// Every change keeps the selection before it as the previous one. With no
// open document each of them is kHostErrNoDocument.
#include "platform/memhost/HostDocument.h"

class MemHost;
struct HostDescriptor;

// The canvas in pixels.
HostRect canvasBounds(const HostDocument& doc);
// Makes bounds the selection (none when empty), keeping the old one as the
// previous selection.
void selectBounds(HostDocument& doc, const HostRect& bounds);
void deselectBounds(HostDocument& doc);
// The point of the bounds that the descriptor's 'FTcs' names: a corner, an
// edge's middle (row by row), or the custom 'Pstn'; any other value the
// centre.
void referencePoint(const HostDescriptor& d, const HostRect& r, double& x, double& y);

// 'setd' of the selection, as onSet hands it over.
OSErr setSelection(MemHost& host, const HostDescriptor& descriptor);
// The handlers of the other events above are registered with the host's
// built-ins (registerSelectionEvents, HostBuiltIns.h).

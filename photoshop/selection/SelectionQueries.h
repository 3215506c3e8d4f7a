#pragma once
// What a document's selection is: whether it has one, and its bounds. The
// selection is the property 'fsel' of the document ('Dcmn'), a rectangle of
// class 'Rctn' while there is one and absent otherwise.
//
// The document is named by a LayerTarget: kind 0 by index, 1 by identifier
// (a negative number naming the current document, any other number, 0
// included, sent unchanged), 2 by name (sent unchanged, also when empty).
// Like the other readers they report to no node, write their answer only on
// success and let the suite getters' exceptions pass to the caller.
#include "photoshop/core/LayerTarget.h"

// True exactly when the document's answer holds 'fsel'; a document that
// does not answer (none open, no such document) is an error.
OSErr PsHasSelection(const LayerTarget& document, bool& out);

// One value of the selection's bounds, in the order of the bounds outputs;
// width and height are differences of two reads of the same rectangle.
enum class SelectionBound
{
    Left,
    Top,
    Right,
    Bottom,
    Width,
    Height,
};

// A document without a selection (no 'fsel'), or an 'fsel' that is no 'Rctn'
// object, is kErrParm.
OSErr PsGetSelectionBound(const LayerTarget& document, SelectionBound bound, double& out);

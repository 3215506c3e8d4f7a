#pragma once
// The readers of the target document's slices. Every reader gets the
// document's "slices" property, whose object holds the list "slices" of
// "slice" objects (positions count from 0 in list order), reports to no
// node and returns 0 on success. A failing suite call returns its error; a
// position out of range, an element that is no "slice", a slice ID no slice
// has (origin and info) or a colour of another class returns kErrBWer, and
// so does an exception. Out-values change only when their read succeeded.
#include <cstdint>
#include <string>

#include "base/values/Color.h"
#include "photoshop/core/Auto_PIActionDescriptor.h"
#include "platform/photoshop/ActionSuites.h"

// One slice named by its position (byId 0) or by its slice ID (any other
// byId).
struct SliceSelector
{
    std::int32_t byId = 0;
    std::int32_t index = -1;
    std::int32_t identifier = -1;

    static SliceSelector byIndex(std::int32_t index) { return {0, index, -1}; }
    static SliceSelector byIdentifier(std::int32_t identifier) { return {1, -1, identifier}; }
};

// The number of slices; count is left as it was on failure.
OSErr PsGetSliceCount(std::int32_t& count);
// The slice object at the position into slice (any descriptor it held is
// freed); a negative index returns kErrBWer without asking the image editor.
OSErr PsGetSliceByIndex(std::int32_t index, Auto_PIActionDescriptor& slice);
// The first "slice" whose "sliceID" is id, and its position; index is -1
// and the result 0 when the list was read but no slice has the ID.
OSErr PsGetSliceByID(std::int32_t id, Auto_PIActionDescriptor& slice, std::int32_t& index);
// The slice's "origin": 0 auto, 1 layer-based, 2 user, -1 any other value of
// type "ESliceOrigin". An origin of another enumeration type returns 0 and
// leaves origin as it was.
OSErr PsGetSliceOrigin(const SliceSelector& selector, std::int32_t& origin);

// The out-values of PsGetSliceInfo, one per item.
struct SliceInfoValues
{
    // Item 0 (and any item outside 1 to 8): 1 image, 0 no image, -1 other.
    std::int32_t sliceType = -1;
    std::string cellText; // 1
    std::string name;     // 2
    std::string url;      // 3
    std::string target;   // 4
    std::string message;  // 5
    std::string altTag;   // 6
    // Item 7: 0 none, 1 matte, 2 white, 3 black, 4 any other colour.
    std::int32_t backgroundType = -1;
    // Item 8: the stored "bgColor", alpha 255.
    Color backgroundColor = Color(0, 0, 0);
};

// Reads the one item into its member of values and leaves the others as they
// were.
OSErr PsGetSliceInfo(const SliceSelector& selector, std::int32_t item, SliceInfoValues& values);

// Reads of a slice object the readers gave: its "sliceID", and its "bounds"
// (an object of class 'Rct1' of the integers 'Left', 'Top ', 'Btom' and
// 'Rght'; another class returns kErrBWer). Outputs change only on success.
OSErr ReadSliceID(const Auto_PIActionDescriptor& slice, std::int32_t& id);

struct SliceBounds
{
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

OSErr ReadSliceBounds(const Auto_PIActionDescriptor& slice, SliceBounds& bounds);

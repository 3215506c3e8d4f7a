/*
 * Gives the interface's virtual destructor its single out-of-line definition.
 */
#include "editor/undo/CustomNodeEditContext.h"

CustomNodeEditContext::~CustomNodeEditContext() = default;

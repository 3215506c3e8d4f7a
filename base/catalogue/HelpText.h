#pragma once
// The help text of every node type: one HTML template with the node type's
// title and an HTML body (using <br> and <b>), shown as the node's tool tip and
// in the editor's node list.
#include <string>

// The template with "%1" replaced by title and "%2" by body in one pass: a
// marker inside the title or the body is not replaced again.
std::string makeHelpText(const std::string& title, const std::string& body);

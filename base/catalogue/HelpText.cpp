#include "base/catalogue/HelpText.h"

namespace {
// The template "<b><font color='#6ab4ff'>&#8505;&nbsp;&nbsp;%1</font></b>
// <hr color='#4272a8'><font color='#c8cdd8'>%2</font>" around its markers.
constexpr const char* kBeforeTitle = "<b><font color='#6ab4ff'>&#8505;&nbsp;&nbsp;";
constexpr const char* kBetween = "</font></b><hr color='#4272a8'><font color='#c8cdd8'>";
constexpr const char* kAfterBody = "</font>";
} // namespace

std::string makeHelpText(const std::string& title, const std::string& body)
{
    std::string text(kBeforeTitle);
    text += title;
    text += kBetween;
    text += body;
    text += kAfterBody;
    return text;
}

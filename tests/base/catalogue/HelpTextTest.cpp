#include <gtest/gtest.h>

#include "base/catalogue/HelpText.h"

namespace {
struct HelpCase
{
    const char* title;
    const char* body;
    const char* expected;
};

// Expected texts are the template with the markers filled in by hand.
const HelpCase kHelpCases[] = {
    {"Start",
     "The entry point of the action.<br>Execution begins here and continues with the node<br>connected to "
     "the "
     "<b>Sequence</b> output.",
     "<b><font color='#6ab4ff'>&#8505;&nbsp;&nbsp;Start</font></b><hr color='#4272a8'><font "
     "color='#c8cdd8'>The entry point of the action.<br>Execution begins here and continues with the "
     "node<br>connected to the <b>Sequence</b> output.</font>"},
    {"", "",
     "<b><font color='#6ab4ff'>&#8505;&nbsp;&nbsp;</font></b><hr color='#4272a8'><font "
     "color='#c8cdd8'></font>"},
    // A marker inside the title or the body is not replaced a second time.
    {"Odd %2", "Body %1",
     "<b><font color='#6ab4ff'>&#8505;&nbsp;&nbsp;Odd %2</font></b><hr color='#4272a8'><font "
     "color='#c8cdd8'>Body "
     "%1</font>"},
    {"Größe", "Ä<br>ß",
     "<b><font color='#6ab4ff'>&#8505;&nbsp;&nbsp;Größe</font></b><hr color='#4272a8'><font "
     "color='#c8cdd8'>Ä<br>ß</font>"},
};
} // namespace

TEST(HelpText, FillsTheTemplateInOnePass)
{
    for (const HelpCase& c : kHelpCases) {
        EXPECT_EQ(makeHelpText(c.title, c.body), c.expected) << "title " << c.title;
    }
}

// Identifier fields: blanks and other stray characters turn into underscores,
// a leading digit is refused, and the cursor stays where it was.
#include "model/widgets/IDNameValidator.h"

#include <gtest/gtest.h>

namespace {

struct ValidationCase
{
    const char* typed;
    const char* after;
    QValidator::State state;
};

const ValidationCase kCases[] = {
    {"path", "path", QValidator::Acceptable},
    {"file name", "file_name", QValidator::Acceptable},
    {"a-b.c", "a_b_c", QValidator::Acceptable},
    {"_1", "_1", QValidator::Acceptable},
    {"1abc", "1abc", QValidator::Invalid},
    {" lead", "_lead", QValidator::Acceptable},
    {"", "", QValidator::Intermediate},
};

TEST(IDNameValidator, ReplacesStrayCharactersAndRefusesLeadingDigits)
{
    IDNameValidator* validator = IDNameValidator::createIdentifierValidator(nullptr);
    for (const ValidationCase& c : kCases) {
        QString text = QString::fromLatin1(c.typed);
        int position = 2;
        EXPECT_EQ(validator->validate(text, position), c.state) << c.typed;
        EXPECT_EQ(text, QString::fromLatin1(c.after)) << c.typed;
        EXPECT_EQ(position, 2) << c.typed;
    }
    delete validator;
}

} // namespace

// The code editor: gutter width by digits, Ctrl+Return, the current-line
// highlight, and the JavaScript highlighter's rules and spans.
#include "editor/widgets/CodeEditor.h"
#include "editor/widgets/CodeEditorDialog.h"
#include "editor/widgets/Highlighter.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>

namespace {

const QColor kComment(168, 171, 176);
// Numbers share this colour: the decimal, hex and BigInt cases below expect it as well.
const QColor kString(21, 208, 82);
const QColor kKeyword(69, 198, 214);
const QColor kFunction(255, 151, 160);

// The colour the highlighter gave the character at column of the line.
QColor colourAt(const QTextDocument& document, int line, int column)
{
    // A syntax highlighter puts its colours in the block's layout and leaves the document's own
    // character formats alone, so they are looked up there. A range ends before start + length,
    // and an invalid QColor means that no range covers the column.
    const QTextBlock block = document.findBlockByNumber(line);
    for (const QTextLayout::FormatRange& range : block.layout()->formats())
        if (column >= range.start && column < range.start + range.length)
            return range.format.foreground().color();
    return QColor();
}

QColor colourOf(const QString& text, int line, int column)
{
    QTextDocument document;
    Highlighter highlighter(&document);
    document.setPlainText(text);
    // Colours the whole text at once, so the result can be read without an event loop running.
    highlighter.rehighlight();
    return colourAt(document, line, column);
}

TEST(CodeEditor, GutterWidensByOneDigitAtTenLines)
{
    CodeEditor editor;
    // The expected width is one '9' per digit of the line count, plus 6. If a '9' is 7 pixels
    // wide, that makes 13 for an empty editor, which has one line, still 13 for nine lines, and 20
    // for ten.
    const int nine = editor.fontMetrics().horizontalAdvance(QLatin1Char('9'));
    EXPECT_EQ(editor.numberAreaWidth(), nine + 6);
    editor.setPlainText(QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9"));
    EXPECT_EQ(editor.numberAreaWidth(), nine + 6);
    editor.appendPlainText(QStringLiteral("10"));
    EXPECT_EQ(editor.numberAreaWidth(), 2 * nine + 6);
}

TEST(CodeEditor, OnlyCtrlWithTheMainReturnKeyFinishes)
{
    struct Case
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool finishes;
        // Lines expected after the key press, starting from one: Ctrl+Return must not add a line,
        // plain Return must. -1 leaves the count unchecked.
        int blocks;
    };
    const Case cases[] = {{Qt::Key_Return, Qt::ControlModifier, true, 1},
                          {Qt::Key_Return, Qt::NoModifier, false, 2},
                          {Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier, false, -1}};
    for (const Case& c : cases) {
        CodeEditor editor;
        int finished = 0;
        QObject::connect(&editor, &CodeEditor::ctrlEnterPressed, [&finished] { ++finished; });
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, c.key == Qt::Key_Return ? QStringLiteral("\r") : QString());
        QCoreApplication::sendEvent(&editor, &press);
        EXPECT_EQ(finished, c.finishes ? 1 : 0) << c.key;
        if (c.blocks > 0) {
            EXPECT_EQ(editor.blockCount(), c.blocks) << c.key;
        }
    }
}

TEST(CodeEditor, ReadOnlyEditorHasNoCurrentLineHighlight)
{
    CodeEditor editor;
    EXPECT_EQ(editor.extraSelections().size(), 1);
    editor.setReadOnly(true);
    // Called after the switch to read-only, so the check is about what this method selects,
    // whether or not setReadOnly refreshes the highlight itself.
    editor.highlightCurrentLine();
    EXPECT_TRUE(editor.extraSelections().isEmpty());
}

TEST(CodeEditorDialog, CtrlReturnAccepts)
{
    // The second argument decides whether a Highlighter is attached as a child of the editor's
    // document; both values are checked below.
    CodeEditorDialog dialog(nullptr, true);
    dialog.setPlainText(QStringLiteral("var a = 1;"));
    // Emitting the editor's signal stands in for the key press, which has its own test; the dialog
    // need not be shown for its result to be set.
    emit dialog.editor()->ctrlEnterPressed();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.toPlainText(), QStringLiteral("var a = 1;"));
    EXPECT_NE(dialog.editor()->document()->findChild<Highlighter*>(), nullptr);
    CodeEditorDialog plain(nullptr, false);
    EXPECT_EQ(plain.editor()->document()->findChild<Highlighter*>(), nullptr);
}

TEST(CodeEditorDialog, IsTheDialogTheStringRowsOpenOnceInstalled)
{
    installCodeEditorDialog();
    std::unique_ptr<StringEditorDialog> script(StringEditorDialog::create(nullptr, true));
    std::unique_ptr<StringEditorDialog> simple(StringEditorDialog::create(nullptr, false));
    // The factory is shared by the whole program. It is emptied before the first ASSERT, which
    // would leave the test early on failure, so later tests do not inherit it. The two dialogs
    // made above keep their type.
    StringEditorDialog::setFactory({});
    std::unique_ptr<StringEditorDialog> plain(StringEditorDialog::create(nullptr, true));

    auto* code = dynamic_cast<CodeEditorDialog*>(script.get());
    ASSERT_NE(code, nullptr);
    EXPECT_TRUE(code->isModal());
    EXPECT_NE(code->editor()->document()->findChild<Highlighter*>(), nullptr);
    // What the rows set and read goes through the code editor.
    code->setLabelText(QStringLiteral("Script:"));
    code->setText(QStringLiteral("var a = 1;\nvar b = 2;"));
    EXPECT_EQ(code->label()->text(), QStringLiteral("Script:"));
    EXPECT_EQ(code->editor()->blockCount(), 2);
    EXPECT_EQ(code->toPlainText(), QStringLiteral("var a = 1;\nvar b = 2;"));
    emit code->editor()->ctrlEnterPressed();
    EXPECT_EQ(code->result(), QDialog::Accepted);

    auto* simpleCode = dynamic_cast<CodeEditorDialog*>(simple.get());
    ASSERT_NE(simpleCode, nullptr);
    EXPECT_EQ(simpleCode->editor()->document()->findChild<Highlighter*>(), nullptr);
    EXPECT_EQ(dynamic_cast<CodeEditorDialog*>(plain.get()), nullptr) << "an empty factory restores the plain dialog";
}

struct ColourCase
{
    const char* name;
    const char* text;
    int line;
    int column;
    // An invalid colour, QColor(), means that the character must have no highlighting.
    QColor colour;
};

class HighlighterColours : public testing::TestWithParam<ColourCase>
{
};

TEST_P(HighlighterColours, ColoursTheCharacter)
{
    const ColourCase& c = GetParam();
    EXPECT_EQ(colourOf(QString::fromLatin1(c.text), c.line, c.column), c.colour) << c.text;
}

// Lines and columns count from 0, after C++ has resolved the escapes. In EscapedQuoteDoesNotEnd,
// column 8 is the b after the escaped quote, still inside the string; in the case after it, column
// 11 is the i of if, past the closing quote. In SlashStarSlashIsWhole the comment ends at its
// third character, so the if at column 4 is code.
const ColourCase kColourCases[] = {
    {"KeywordOutsideSpans", "if (x) return 1;", 0, 8, kKeyword},
    {"WordThatOnlyBeginsWithAKeyword", "iffy = 2;", 0, 1, QColor()},
    {"KeywordInsideAString", "s = \"if while\";", 0, 6, kString},
    {"KeywordInsideAComment", "// return now", 0, 4, kComment},
    {"FunctionNameWithBlanksBeforeParen", "doIt  (1)", 0, 5, kFunction},
    {"ParenItselfIsNotAFunction", "doIt  (1)", 0, 6, QColor()},
    {"DecimalWithExponent", "x = 1.5e-3;", 0, 6, kString},
    {"BigIntSuffix", "x = 12n;", 0, 6, kString},
    {"HexNumber", "x = 0xFF;", 0, 6, kString},
    {"OpenStringContinues", "a = \"open\nstill", 1, 2, kString},
    {"BlockCommentSpansLines", "/* one\ntwo */ if", 1, 1, kComment},
    {"AfterBlockCommentEnds", "/* one\ntwo */ if", 1, 8, kKeyword},
    {"SlashStarSlashIsWhole", "/*/ if", 0, 4, kKeyword},
    {"EscapedQuoteDoesNotEnd", "s = \"a\\\"b\" if", 0, 8, kString},
    {"AfterEscapedQuoteString", "s = \"a\\\"b\" if", 0, 11, kKeyword},
    {"LineCommentNeverContinues", "// c\nif", 1, 0, kKeyword},
    {"SingleQuotedString", "s = 'it' ;", 0, 5, kString},
};

// The names become parts of test names, so GoogleTest needs them unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(All, HighlighterColours, testing::ValuesIn(kColourCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Highlighter, BlockStatesFollowOpenSpans)
{
    QTextDocument document;
    Highlighter highlighter(&document);
    document.setPlainText(QStringLiteral("/* open\nclosed */\n\"str\nend\" 'q\nq' // c"));
    highlighter.rehighlight();
    // The state tells the next line what is still open: 0 nothing, 1 a block comment, 2 a
    // double-quoted string, 3 a single-quoted one. The fourth line closes one string and opens
    // another, so it ends in 3; the last closes that one, and its line comment carries nothing
    // over.
    const int states[] = {1, 0, 2, 3, 0};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(document.findBlockByNumber(i).userState(), states[i]) << i;
}

} // namespace

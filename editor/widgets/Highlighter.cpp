/*
 * Colours one line of text at a time in two passes, where later formats overwrite earlier ones.
 * The first pass applies the single-line rules in list order. The second walks through comments
 * and strings from left to right and paints over whatever the first pass coloured inside them. A
 * span left open at the end of a line stores its number as the block state, and the next line's
 * call picks it up from there.
 */
#include "editor/widgets/Highlighter.h"

namespace {

const char* const kKeywords[] = {
    "await",   "break",      "case",      "catch",  "class",     "const",    "continue", "debugger",
    "default", "delete",     "do",        "else",   "enum",      "export",   "extends",  "false",
    "finally", "for",        "function",  "if",     "implements", "import",  "in",       "instanceof",
    "interface", "let",      "new",       "null",   "package",   "private",  "protected", "public",
    "return",  "super",      "switch",    "static", "this",      "throw",    "try",      "true",
    "typeof",  "var",        "void",      "while",  "with",      "yield"};

// The word boundaries keep the decimal patterns off prefixed numbers: in "0x1F" no boundary
// follows the 0, so just the hexadecimal pattern matches.
const char* const kNumberPatterns[] = {
    R"(-?\b(0|[1-9]\d*)(\.\d+)?([eE][-+]?\d+)?\b)", R"(-?\b(0|[1-9]\d*)+n?\b)", R"(\b0[bB][01]+n?\b)",
    R"(\b0[oO][0-7]+n?\b)", R"(\b0[xX][0-9a-fA-F]+n?\b)"};

QTextCharFormat colourFormat(const QColor& colour, bool italic = false)
{
    QTextCharFormat format;
    format.setForeground(colour);
    format.setFontItalic(italic);
    return format;
}

} // namespace

Highlighter::Highlighter(QTextDocument* document)
    : QSyntaxHighlighter(document)
{
    m_keywordFormat = colourFormat(QColor(69, 198, 214), true);
    m_functionFormat = colourFormat(QColor(255, 151, 160));
    m_numberFormat = colourFormat(QColor(21, 208, 82));

    // The parenthesis is looked at but not coloured. "if (" matches too, so the keyword rules must
    // come later in the list to recolour the "if".
    m_rules.append({QRegularExpression(QStringLiteral(R"(\b([a-zA-Z_$][0-9a-zA-Z_$]*)\s*(?=\())")),
                    m_functionFormat});
    for (const char* pattern : kNumberPatterns)
        m_rules.append({QRegularExpression(QString::fromLatin1(pattern)), m_numberFormat});
    // Whole words are matched, so "in" leaves "index" alone.
    for (const char* word : kKeywords)
        m_rules.append({QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(word))), m_keywordFormat});

    const QTextCharFormat comment = colourFormat(QColor(168, 171, 176), true);
    const QTextCharFormat string = colourFormat(QColor(21, 208, 82));
    // Line comments use state 0, the same as kOutsideSpan, so they end with their line: a block's
    // text holds no line break, the end is not found, and the rest is coloured without carrying
    // over. The other states must be distinct and not 0. The lookbehind keeps a quote after a
    // backslash from closing the string.
    m_spans = {
        {0, QRegularExpression(QStringLiteral("//")), QRegularExpression(QStringLiteral("\\r?\\n")), comment},
        {1, QRegularExpression(QStringLiteral("/\\*")), QRegularExpression(QStringLiteral("\\*/")), comment},
        {2, QRegularExpression(QStringLiteral("\"")), QRegularExpression(QStringLiteral("(?<!\\\\)\\\"")), string},
        {3, QRegularExpression(QStringLiteral("'")), QRegularExpression(QStringLiteral("(?<!\\\\)\\'")), string},
    };
}

int Highlighter::findSpanStart(const QString& text, int position, int& start) const
{
    int found = -1;
    start = -1;
    for (int i = 0; i < m_spans.size(); ++i) {
        // The earliest start decides: in a "//" b the quote at 2 comes before the slashes at 3, so
        // they are part of a string.
        const QRegularExpressionMatch match = m_spans[i].start.match(text, position);
        if (match.hasMatch() && (found < 0 || match.capturedStart() < start)) {
            found = i;
            start = int(match.capturedStart());
        }
    }
    return found;
}

void Highlighter::highlightBlock(const QString& text)
{
    for (const HighlightRule& rule : m_rules) {
        auto matches = rule.pattern.globalMatch(text);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            setFormat(int(match.capturedStart()), int(match.capturedLength()), rule.format);
        }
    }

    setCurrentBlockState(kOutsideSpan);
    int position = 0;
    // This is -1 for the first block, which matches no span, so the scan starts at 0.
    const int previous = previousBlockState();
    for (const SpanRule& span : m_spans) {
        if (span.state == kOutsideSpan || span.state != previous)
            continue;
        const QRegularExpressionMatch end = span.end.match(text, 0);
        if (!end.hasMatch()) {
            setCurrentBlockState(span.state);
            setFormat(0, int(text.length()), span.format);
            return;
        }
        // The scan for new spans resumes behind the closing mark, which therefore cannot open
        // another one.
        position = int(end.capturedEnd());
        setFormat(0, position, span.format);
    }

    int start = -1;
    int index = findSpanStart(text, position, start);
    while (index >= 0) {
        const SpanRule& span = m_spans[index];
        // The end is searched from the character after the span's first one,
        // so "/*/" is a whole comment.
        const QRegularExpressionMatch end = span.end.match(text, start + 1);
        if (!end.hasMatch()) {
            setCurrentBlockState(span.state);
            setFormat(start, int(text.length()) - start, span.format);
            return;
        }
        // In x = "a" // b the string covers 4 to 7, and the next search from 7 finds the comment
        // at 8. The stop lies beyond the start, so the loop ends.
        const int stop = int(end.capturedEnd());
        setFormat(start, stop - start, span.format);
        index = findSpanStart(text, stop, start);
    }
}

#pragma once
#include <QList>
#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

// JavaScript colouring for the code editor: function names, numbers and
// keywords line by line, then comments and strings, which may run over
// several lines and override what lies inside them.
class Highlighter : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    explicit Highlighter(QTextDocument* document);

    // The line ends outside any span.
    static constexpr int kOutsideSpan = 0;

protected:
    void highlightBlock(const QString& text) override;

private:
    struct HighlightRule
    {
        QRegularExpression pattern;
        QTextCharFormat format;
    };
    struct SpanRule
    {
        int state;
        QRegularExpression start;
        QRegularExpression end;
        QTextCharFormat format;
    };

    // The span whose start pattern matches first at or after position, or -1;
    // an earlier span of the list wins on equal starts.
    int findSpanStart(const QString& text, int position, int& start) const;

    QList<HighlightRule> m_rules;
    QTextCharFormat m_keywordFormat;
    QTextCharFormat m_functionFormat;
    QTextCharFormat m_numberFormat;
    QList<SpanRule> m_spans;
};

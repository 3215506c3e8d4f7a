#include "editor/widgets/CodeEditor.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOption>
#include <QTextBlock>

namespace {

const QColor kCurrentLineColor(64, 65, 60);

QFont courierFont(QFont font)
{
    font.setFamily(QStringLiteral("Courier"));
    font.setStyleHint(QFont::Monospace, QFont::PreferDefault);
    font.setFixedPitch(true);
    return font;
}

} // namespace

CodeEditor::CodeEditor(QWidget* parent)
    : QPlainTextEdit(parent)
    , m_lineNumberArea(new LineNumberArea(this))
{
    m_lineNumberArea->setFont(courierFont(m_lineNumberArea->font()));
    connect(this, &QPlainTextEdit::blockCountChanged, this, &CodeEditor::updateLineNumberAreaWidth);
    connect(this, &QPlainTextEdit::updateRequest, this, &CodeEditor::updateLineNumberArea);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &CodeEditor::highlightCurrentLine);
    updateLineNumberAreaWidth(0);
    highlightCurrentLine();
    setStyleSheet(QStringLiteral("CodeEditor { color: #d6cf9a; background-color: #2e2f30; }"
                                 "LineNumberArea { color: #aaacc2; background-color: #404244; }"));
}

int CodeEditor::numberAreaWidth() const
{
    int digits = 1;
    for (int count = std::max(1, blockCount()); count >= 10; count /= 10)
        ++digits;
    return digits * fontMetrics().horizontalAdvance(QLatin1Char('9')) + 6;
}

void CodeEditor::updateLineNumberAreaWidth(int /*newBlockCount*/)
{
    setViewportMargins(numberAreaWidth(), 0, 0, 0);
}

void CodeEditor::updateLineNumberArea(const QRect& rect, int dy)
{
    if (dy != 0)
        m_lineNumberArea->scroll(0, dy);
    else
        m_lineNumberArea->update(0, rect.y(), m_lineNumberArea->width(), rect.height());
    if (rect.contains(viewport()->rect()))
        updateLineNumberAreaWidth(0);
}

void CodeEditor::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    const QRect contents = contentsRect();
    m_lineNumberArea->setGeometry(QRect(contents.left(), contents.top(), numberAreaWidth(), contents.height()));
}

void CodeEditor::keyPressEvent(QKeyEvent* event)
{
    // The keypad's Enter is left to the editor: only Ctrl with the main Return
    // key finishes the edit.
    if (event->key() == Qt::Key_Return && (event->modifiers() & Qt::ControlModifier) &&
        !(event->modifiers() & Qt::KeypadModifier)) {
        emit ctrlEnterPressed();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void CodeEditor::highlightCurrentLine()
{
    QList<QTextEdit::ExtraSelection> selections;
    if (!isReadOnly()) {
        QTextEdit::ExtraSelection selection;
        selection.format.setBackground(kCurrentLineColor);
        selection.format.setProperty(QTextFormat::FullWidthSelection, true);
        selection.cursor = textCursor();
        selection.cursor.clearSelection();
        selections.append(selection);
    }
    setExtraSelections(selections);
}

void CodeEditor::paintNumberArea(QPaintEvent* event)
{
    QPainter painter(m_lineNumberArea);
    // The gutter's background comes from its style-sheet rule.
    QStyleOption option;
    option.initFrom(m_lineNumberArea);
    m_lineNumberArea->style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, m_lineNumberArea);
    painter.setFont(m_lineNumberArea->font());
    painter.setPen(m_lineNumberArea->palette().color(QPalette::WindowText));
    QTextBlock block = firstVisibleBlock();
    int number = block.blockNumber() + 1;
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    int bottom = top + qRound(blockBoundingRect(block).height());
    const int width = numberAreaWidth();
    while (block.isValid() && top <= event->rect().bottom()) {
        if (block.isVisible() && bottom >= event->rect().top())
            painter.drawText(0, top, width, fontMetrics().height(), Qt::AlignCenter, QString::number(number));
        block = block.next();
        top = bottom;
        bottom = top + qRound(blockBoundingRect(block).height());
        ++number;
    }
}

LineNumberArea::LineNumberArea(CodeEditor* editor)
    : QWidget(editor)
    , m_codeEditor(editor)
{}

QSize LineNumberArea::sizeHint() const
{
    return QSize(m_codeEditor->numberAreaWidth(), 0);
}

void LineNumberArea::paintEvent(QPaintEvent* event)
{
    m_codeEditor->paintNumberArea(event);
}

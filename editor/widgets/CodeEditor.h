#pragma once
#include <QPlainTextEdit>

class LineNumberArea;

// A plain-text code editor with a line-number gutter and the current line
// highlighted, in the dark scheme; Ctrl+Return reports that the user is done.
class CodeEditor : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit CodeEditor(QWidget* parent = nullptr);

    // Width of the gutter in pixels: one "9" per digit of the line count plus 6.
    int numberAreaWidth() const;
    void paintNumberArea(QPaintEvent* event);
    LineNumberArea* lineNumberArea() const { return m_lineNumberArea; }

signals:
    void ctrlEnterPressed();

public slots:
    void updateLineNumberAreaWidth(int newBlockCount);
    void highlightCurrentLine();
    void updateLineNumberArea(const QRect& rect, int dy);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    LineNumberArea* m_lineNumberArea = nullptr;
};

// The gutter beside a code editor; the editor paints it.
class LineNumberArea : public QWidget
{
    Q_OBJECT
public:
    explicit LineNumberArea(CodeEditor* editor);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CodeEditor* m_codeEditor;
};

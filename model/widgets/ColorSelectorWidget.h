#pragma once
#include <QColor>
#include <QWidget>

#include <functional>
#include <optional>

// A colour swatch with its "#rrggbb" text. A left press inside the swatch
// opens a modal colour dialog on the current colour; when the dialog is
// accepted with another colour the widget emits userColorChanged(old, new),
// and on every accept it takes the chosen colour with setColor.
class ColorSelectorWidget : public QWidget
{
    Q_OBJECT
public:
    // Asks the user for a colour, starting at `current`; nothing when the
    // dialog was cancelled.
    using ColorChooser = std::function<std::optional<QColor>(const QColor& current)>;

    explicit ColorSelectorWidget(QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    QString text() const { return m_text; }
    // Stores the colour and its text and repaints; emits colorChanged every
    // time, also when the colour is unchanged.
    void setColor(const QColor& color);

    bool isTextVisible() const { return m_textVisible; }
    void setTextVisible(bool visible);

    QSize sizeHint() const override { return m_cachedSizeHint; }

    // The dialog every selector opens; the default is the toolkit's modal
    // colour dialog. Tests install their own answers; an empty chooser
    // restores the default.
    static void setColorChooser(ColorChooser chooser);

signals:
    void colorChanged(QColor new_color);
    void userColorChanged(QColor old_color, QColor new_color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Recomputes the size hint after the text flag changed.
    void updateSizeHint();
    QRect swatchRect() const;

    int m_swatchWidth = 30;
    int m_swatchHeight = 20;
    bool m_textVisible = true;
    QColor m_color = QColor(0, 0, 0);
    QString m_text = QStringLiteral("#000000");
    QSize m_cachedSizeHint;
};

#pragma once

#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <QtGui/QIcon>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QWidget>

#include <functional>

class QComboBox;
class QGraphicsView;
class QTextCharFormat;
class QToolButton;

namespace QtNodes {

class CommentGraphicsObject;

// The floating formatting bar shown just above a comment while its body is
// edited in place: bold, italic, underline, point size and text colour for the
// selection (or the word under the caret), and the colour of the whole comment.
// No control takes the keyboard focus, so using the bar never ends the edit.
class CommentEditToolbar : public QWidget
{
    Q_OBJECT

public:
    // How a colour is asked for; QColorDialog::getColor unless replaced.
    using ColorPicker = std::function<QColor(const QColor& initial, QWidget* parent, const QString& title,
                                             QColorDialog::ColorDialogOptions options)>;
    static void setColorPicker(ColorPicker picker);

    CommentEditToolbar(CommentGraphicsObject* comment, QGraphicsView* view);

    // Writes the character format at the editor's caret into the controls.
    void syncFromFormat();
    // Hangs the bar 6 pixels above the comment, at least 2 pixels inside the viewport.
    void reposition();

    static const QList<QColor>& textColorPresets();
    static QIcon textColorIcon(const QColor& color);
    static QIcon commentColorIcon(const QColor& color);
    static QIcon swatchIcon(const QColor& color);

    QToolButton* boldButton() const { return m_boldButton; }
    QToolButton* italicButton() const { return m_italicButton; }
    QToolButton* underlineButton() const { return m_underlineButton; }
    QComboBox* fontSizeCombo() const { return m_fontSizeCombo; }
    QToolButton* textColorButton() const { return m_textColorButton; }
    QToolButton* commentColorButton() const { return m_commentColorButton; }

    void chooseCustomTextColor();
    void chooseCustomCommentColor();

private:
    QToolButton* makeToolButton(const QString& text, const QString& toolTip, bool checkable);
    void buildTextColorMenu();
    void buildCommentColorMenu();
    void mergeFormat(const QTextCharFormat& format);
    void applyTextColor(const QColor& color);
    void applyCommentColor(const QColor& color);

    // Guarded: the bar is deleted later than the comment it edits.
    QPointer<CommentGraphicsObject> m_comment;
    QPointer<QGraphicsView> m_view;
    QToolButton* m_boldButton = nullptr;
    QToolButton* m_italicButton = nullptr;
    QToolButton* m_underlineButton = nullptr;
    QComboBox* m_fontSizeCombo = nullptr;
    QToolButton* m_textColorButton = nullptr;
    QToolButton* m_commentColorButton = nullptr;
    bool m_updating = false;
};

} // namespace QtNodes

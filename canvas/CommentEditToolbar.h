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

    QToolButton* boldButton() const { return _boldButton; }
    QToolButton* italicButton() const { return _italicButton; }
    QToolButton* underlineButton() const { return _underlineButton; }
    QComboBox* fontSizeCombo() const { return _fontSizeCombo; }
    QToolButton* textColorButton() const { return _textColorButton; }
    QToolButton* commentColorButton() const { return _commentColorButton; }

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
    QPointer<CommentGraphicsObject> _comment;
    QPointer<QGraphicsView> _view;
    QToolButton* _boldButton = nullptr;
    QToolButton* _italicButton = nullptr;
    QToolButton* _underlineButton = nullptr;
    QComboBox* _fontSizeCombo = nullptr;
    QToolButton* _textColorButton = nullptr;
    QToolButton* _commentColorButton = nullptr;
    bool _updating = false;
};

} // namespace QtNodes

#pragma once
#include "model/parameters/items/BaseNodeWidgetItem.h"

#include <QPointer>

#include <optional>

#include "model/widgets/FocusLineEdit.h"

// What the text rows (String, FileName, Path) share: the caption, a value
// box with the elided text, and a small button at the box's right end,
// shown while the cursor is over the box, that runs the row's dialog. A
// press on the text embeds a line edit over the box (the same press then
// reaches it); leaving the line edit commits its text. The line edit has a
// trailing action that runs the dialog too and puts an accepted result into
// the line edit without committing it.
class BaseStringNodeWidgetItem : public BaseNodeWidgetItem
{
    Q_OBJECT
public:
    BaseStringNodeWidgetItem(int height, QSharedPointer<BaseNodeParameterSettings> settings);
    ~BaseStringNodeWidgetItem() override;

    QString text() const { return m_text; }
    // False when the text is the current one; otherwise stores it.
    bool setText(const QString& text);
    // What leaving the editor with a text does: setText, reported when it
    // changed the text.
    void userSetText(const QString& text);
    QString displayText() const { return m_displayText; }

    QRectF valueRect() const { return m_valueRect; }
    QRectF buttonRect() const { return m_buttonRect; }
    bool isValueHovered() const { return m_valueHovered; }
    bool isButtonHovered() const { return m_buttonHovered; }
    FocusLineEdit* editor() const { return m_editor; }

    int fixedWidth() const override;
    int minimumValueWidth() const override;
    int preferredValueWidth() const override;
    void paint(QPainter* painter, QRectF& rect) override;
    bool hasEditor() const override;
    QWidget* createEditor(QPointF& position, const QColor& background, EditorClosedCallback onClosed) override;
    bool mousePress(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                    QtNodes::NodeGraphicsObject& node, QMouseEvent* event, QRectF itemRect,
                    QPointF pos) override;
    bool hoverEnter(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                    QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event, QRectF itemRect,
                    QPointF pos, QString& toolTip) override;
    bool hoverLeave(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                    QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event) override;
    bool hoverMove(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                   QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event, QRectF itemRect,
                   QPointF pos, QString& toolTip, bool& toolTipChanged) override;

    // The button's action: runs the row's dialog on the stored text and
    // commits an accepted, different result.
    virtual void openDialog();
    virtual bool buttonOnlyWhenHovered() const;
    virtual void paintButton(QPainter* painter, const QRectF& iconRect);

protected:
    // Runs the row's dialog starting from a text; the chosen text, or
    // nothing when it was cancelled.
    virtual std::optional<QString> runDialog(const QString& start) = 0;
    // The resource path of the button's icon.
    virtual QString iconPath() const = 0;
    // Whether the line edit's action starts the dialog from the text being
    // typed (else from the stored text).
    virtual bool dialogStartsFromEditorText() const;

    bool isDialogOpen() const { return m_dialogOpen; }

private:
    std::optional<QString> runMarked(const QString& start);

    void updateDisplay(const QFontMetrics& metrics) const;
    bool hover(QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event);

    bool m_dialogOpen = false;
    bool m_contextMenuOpen = false;
    QRectF m_valueRect;
    QString m_text;
    mutable bool m_displayDirty = true;
    mutable QString m_displayText;
    bool m_valueHovered = false;
    bool m_buttonHovered = false;
    QRectF m_buttonRect;
    qreal m_lastValueWidth = -1;
    QPointer<FocusLineEdit> m_editor;
    bodyitems::LaidOutText m_valueLayout;
    mutable bool m_preferredDirty = true;
    mutable int m_preferredWidth = 0;
    mutable bool m_minimumDirty = true;
    mutable int m_minimumWidth = 10;
};

#pragma once

#include <QComboBox>

class QStylePainter;
class QTreeView;

// A combo box whose popup is a tree view and whose closed box its subclass
// paints itself: it reports focus changes and the popup's showing and
// hiding, and draws the box's frame and arrow without the style's label.
class TreePopupComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit TreePopupComboBox(QWidget* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Lets the popup grow wider than the box to show its widest entry whole
    // (the node rows, whose box is as narrow as the node). Off at start.
    void setPopupFitsEntries(bool on) { m_popupFitsEntries = on; }

signals:
    void focusIn();
    void focusOut();
    void popupShown(QComboBox* comboBox);
    void popupHidden(QComboBox* comboBox);

protected:
    // Makes the view the popup, watched for its show and hide events.
    void setPopupView(QTreeView* view);
    // Opens the popup as QComboBox does, first widening it when it fits its
    // entries.
    void openPopup();
    void drawFrame(QStylePainter& painter);
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QTreeView* m_popup = nullptr;
    bool m_popupFitsEntries = false;
};

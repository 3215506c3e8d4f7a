#pragma once

#include <QObject>
#include <QString>

class CollapseWidget;
class FocusLineEdit;
class QFormLayout;
class QFrame;
class QIcon;
class QDataStream;
class QPoint;

// What the parameters and variables lists share of one entry: its section
// (a collapsible header with duplicate and delete buttons, dragged under the
// list's format) and the form built in it on the first expansion. Subclasses
// hold the entry's record and its rows.
class EntrySection : public QObject
{
    Q_OBJECT
public:
    EntrySection(QWidget* content, const QString& dragFormat);
    ~EntrySection() override;

    CollapseWidget* section() const { return m_section; }
    bool hasBody() const { return m_form != nullptr; }
    // The header's title as last set.
    const QString& title() const { return m_title; }

    virtual QString identifier() const = 0;
    // The record's identifier, shown in the field and the title.
    virtual void showIdentifier(const QString& id) = 0;
    // The whole state as the delete, clear and add commands record it.
    virtual void writeRecord(QDataStream& out) const = 0;
    // The title "%1 (%2)" and the value type's icon.
    virtual void updateHeader() = 0;

    // The identifier field of the form (null before the first expansion).
    FocusLineEdit* identifierField() const { return m_identifierField; }
    // Stops or lets the section's line fields take drops while a section
    // is dragged.
    void setFieldsAcceptDrops(bool accept);

signals:
    void sectionDuplicateClicked(EntrySection* entry);
    void sectionDeleteClicked(EntrySection* entry);
    void sectionDragStarted(EntrySection* entry, QPoint shiftPos);
    void sectionDraggingOver(EntrySection* entry);

protected:
    // Builds the body frame and form once, in the section's body area.
    void ensureForm();
    // A label and a field in the next row, with the same tool tip.
    void addRow(const QString& label, QWidget* field, const QString& toolTip, QWidget** labelOut = nullptr);
    // A line field for identifiers: validator, and Return or focus-out
    // finishing the edit.
    FocusLineEdit* makeIdentifierField(const QString& id);
    // Replaces the body layout by a new one holding the frame and makes it
    // the section's content layout.
    void relayoutBody();
    void setHeader(const QString& title, const QIcon& icon);

    QFrame* frame() const { return m_frame; }
    QFormLayout* form() const { return m_form; }

    CollapseWidget* m_section;
    FocusLineEdit* m_identifierField = nullptr;
    // The form rows of the type's own editor: from the first up to the end.
    int m_firstTypeRow = -1;
    int m_endTypeRow = -1;

private:
    QFrame* m_frame = nullptr;
    QString m_title;
    QFormLayout* m_form = nullptr;
};

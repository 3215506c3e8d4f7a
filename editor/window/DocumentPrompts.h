#pragma once

#include <QString>

class QWidget;

// What an editor window asks the user and tells them about its documents:
// the file name to save under, whether to save changes, and what failed. The
// window uses the platform dialogs (DialogDocumentPrompts) unless it is given
// others (tests answer without dialogs).
class DocumentPrompts
{
public:
    enum class Choice
    {
        Save,
        Discard,
        Cancel,
    };

    virtual ~DocumentPrompts();

    // An empty name when the user cancelled.
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                 const QString& filter) = 0;
    // "Save", "Don't Save" and "Cancel", "Save" the default; warning: with
    // the warning icon.
    virtual Choice askToSave(QWidget* parent, const QString& text, const QString& informativeText,
                             bool warning) = 0;
    virtual void showError(QWidget* parent, const QString& text, const QString& informativeText) = 0;
    // Something the user should know that failed nothing (a file read with
    // parts left out); shown as an error where the prompts tell no other.
    virtual void showWarning(QWidget* parent, const QString& text, const QString& informativeText)
    {
        showError(parent, text, informativeText);
    }
};

class DialogDocumentPrompts : public DocumentPrompts
{
public:
    QString saveFileName(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filter) override;
    Choice askToSave(QWidget* parent, const QString& text, const QString& informativeText,
                     bool warning) override;
    void showError(QWidget* parent, const QString& text, const QString& informativeText) override;
    void showWarning(QWidget* parent, const QString& text, const QString& informativeText) override;
};

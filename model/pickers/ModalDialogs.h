#pragma once
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// What a file dialog is asked to show.
struct FileDialogRequest
{
    QString title;
    // Label of the dialog's file-name field.
    QString fileNameLabel;
    // Name filters joined with ";;" (empty: the toolkit's default).
    QString nameFilter;
    // True: a file that does not exist yet may be chosen.
    bool anyFile = false;
    // Starting folder and preselected file; empty: the dialog's default.
    QString directory;
    QString selectedFile;
};

// The seam through which parameter rows and settings editors open their
// modal file and folder dialogs. The program uses the toolkit's dialogs;
// tests install their own answers.
class ModalDialogs
{
public:
    virtual ~ModalDialogs();

    // The first selected file of an accepted dialog; nothing when cancelled.
    virtual std::optional<QString> chooseFile(const FileDialogRequest& request) = 0;
    // The folder chosen (folders only, symbolic links not resolved); empty
    // when cancelled.
    virtual QString chooseFolder(const QString& caption, const QString& startFolder) = 0;

    // The installed dialogs (the toolkit's unless a test installed others).
    static ModalDialogs& current();
    // Installs dialogs; null restores the toolkit's.
    static void install(std::shared_ptr<ModalDialogs> dialogs);
};

/*
 * Runs a File Name input whose text is a path, typed in the row or chosen in a file dialog. The
 * row's browse action opens the dialog, set up from the settings and the current text, and a
 * chosen path goes to takeChosenText().
 */
#include "model/parameters/FileNameNodeParameter.h"

#include "model/parameters/FileNameNodeParameterSettings.h"
#include "model/parameters/items/FileNameNodeWidgetItem.h"
#include "model/pickers/ModalDialogs.h"

#include <QAction>
#include <QFileInfo>

FileNameNodeParameter::FileNameNodeParameter(bool creationFlag,
                                             QSharedPointer<BaseNodeParameterSettings> settings)
    : FileNameTextParameter(creationFlag, settings,
                            settingsAs<FileNameNodeParameterSettings>(settings)->defaultFileName)
{}

QHBoxLayout* FileNameNodeParameter::createRowWidgets()
{
    // Filled in by createTextRow(), so the row must be built before the action can be connected.
    QAction* browse = nullptr;
    QHBoxLayout* row = createTextRow(settingsAs<FileNameNodeParameterSettings>(m_settings)->defaultFileName,
                                     QStringLiteral(":/Icons/file-folder-100.png"), &browse);
    connect(browse, &QAction::triggered, this, &FileNameNodeParameter::onSetFileActionTriggered);
    return row;
}

void FileNameNodeParameter::onSetFileActionTriggered(bool)
{
    const auto typed = settingsAs<FileNameNodeParameterSettings>(m_settings);
    FileDialogRequest request;
    request.title = typed->dialogTitle;
    request.fileNameLabel = typed->caption;
    // Joined in the form Qt file dialogs use, such as "Text (*.txt);;Tables (*.csv)".
    request.nameFilter = typed->filters.join(QStringLiteral(";;"));
    // A save dialog may name a file that does not exist yet.
    request.anyFile = typed->isSaveDialog;
    const QString value = currentText();
    if (!value.isEmpty()) {
        // For "/data/in/a.csv" the dialog starts in "/data/in" with that file selected. With an
        // empty text both fields keep their initial state.
        request.directory = QFileInfo(value).path();
        request.selectedFile = value;
    }
    if (const auto chosen = ModalDialogs::current().chooseFile(request))
        takeChosenText(*chosen);
}

QSharedPointer<BaseNodeWidgetItem> FileNameNodeParameter::createValueItem(int height)
{
    auto item = QSharedPointer<FileNameNodeWidgetItem>::create(height, m_settings);
    item->setText(settingsAs<FileNameNodeParameterSettings>(m_settings)->defaultFileName);
    return item;
}

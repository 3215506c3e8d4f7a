/*
 * Supplies the file dialog and the icon to the shared text row, which handles editing and
 * committing.
 */
#include "model/parameters/items/FileNameNodeWidgetItem.h"

#include "model/parameters/FileNameNodeParameterSettings.h"
#include "model/pickers/ModalDialogs.h"

#include <QFileInfo>

FileNameNodeWidgetItem::FileNameNodeWidgetItem(int height, QSharedPointer<BaseNodeParameterSettings> settings)
    : BaseStringNodeWidgetItem(height, settings)
    , m_typed(settingsAs<FileNameNodeParameterSettings>(settings))
{
    // setText() stores the default without reporting it as a user change.
    if (m_typed)
        setText(m_typed->defaultFileName);
}

std::optional<QString> FileNameNodeWidgetItem::runDialog(const QString& start)
{
    FileDialogRequest request;
    request.fileNameLabel = caption();
    if (m_typed) {
        request.title = m_typed->dialogTitle;
        // Qt separates name filters with two semicolons.
        request.nameFilter = m_typed->filters.join(QStringLiteral(";;"));
        request.anyFile = m_typed->isSaveDialog;
    }
    // For /data/a.txt the dialog gets the folder /data; an empty text leaves folder and selection
    // unset.
    if (!start.isEmpty()) {
        request.directory = QFileInfo(start).path();
        request.selectedFile = start;
    }
    return ModalDialogs::current().chooseFile(request);
}

QString FileNameNodeWidgetItem::iconPath() const
{
    return QStringLiteral(":/Icons/file-folder-100.png");
}

#pragma once
// The clipboard and output-window services of the value nodes in the editor:
// the command server's own services, so a clipboard node in the editor and a
// plug-in's request read one clipboard by one rule, and a line written by an
// action in either program reaches the same output window.
#include "catalogue/values/services/ValueNodeServices.h"
#include "link/core/EditorCommandServices.h"

// The local path of the clipboard URL at index; the empty text outside the
// list.
QString clipboardFileAt(EditorCommandServices& services, std::int32_t index);

class LocalClipboardService : public ClipboardService
{
public:
    explicit LocalClipboardService(EditorCommandServices& services)
        : m_services(services)
    {}

    bool hasFileList() override;
    std::int32_t fileCount() override;
    std::u16string fileName(std::int32_t index) override;
    bool hasImage() override;
    std::int32_t imageWidth() override;
    std::int32_t imageHeight() override;

private:
    EditorCommandServices& m_services;
};

class LocalOutputService : public OutputService
{
public:
    explicit LocalOutputService(EditorCommandServices& services)
        : m_services(services)
    {}

    bool writeLine(const std::u16string& message, bool writeTime) override;

private:
    EditorCommandServices& m_services;
};

// Installs both over services for this process; services must outlive them
// (the main window removes them before its services go).
void installSessionValueServices(EditorCommandServices& services);
// Puts back the unanswering clipboard and output services.
void removeSessionValueServices();

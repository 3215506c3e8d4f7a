#include "base/catalogue/EditorServices.h"

namespace {
EditorServices& installed()
{
    static EditorServices services;
    return services;
}
} // namespace

void installEditorServices(EditorServices services)
{
    installed() = std::move(services);
}

const EditorServices& editorServices()
{
    return installed();
}

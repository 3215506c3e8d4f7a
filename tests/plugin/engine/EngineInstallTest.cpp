// What the plug-in's start-up installs: the engine behind the runner's seams
// and the value nodes' services over the link, so that the string and file
// nodes of a run ask the editor. Its own program, as installing is process-wide.
#include <gtest/gtest.h>

#include "catalogue/values/services/ValueNodeServices.h"
#include "plugin/engine/ScriptEngine.h"
#include "plugin/link/EditorValueServices.h"

TEST(PluginEngineInstall, TheValueNodesAskTheEditorThroughTheLink)
{
    EXPECT_EQ(dynamic_cast<EditorTextService*>(&textService()), nullptr);
    plugin::installPluginEngine();
    EXPECT_NE(dynamic_cast<EditorTextService*>(&textService()), nullptr);
    EXPECT_NE(dynamic_cast<EditorFileService*>(&fileService()), nullptr);
}

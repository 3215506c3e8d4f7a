#include "editor/main/ActionFileCaptions.h"

#include "editor/main/ActionCaptionCodec.h"
#include "editor/main/RunScriptSceneContext.h"
#include "files/actions/ActionFiles.h"

void installActionFileCaptions()
{
    ActionCaptionCodec::install(
        [](const QString& fileName, const QByteArray& bytes, QString& name) {
            std::unique_ptr<BaseActionFile> file = actionFileForReading(fileName);
            if (!file || !file->readName(bytes) || file->name.isEmpty())
                return false;
            name = file->name;
            return true;
        },
        [](const QString& fileName, QByteArray& bytes, const QString& name) {
            std::unique_ptr<BaseActionFile> file = actionFileForReading(fileName);
            if (!file)
                return false;
            file->name = name;
            return file->writeName(bytes);
        });
    // A file reads when Play could load it: the same load, kept no longer.
    ActionCaptionCodec::installProblemCheck([](const QString& fileName) {
        RunScriptSceneContext context;
        return context.loadFromFile(fileName) ? ActionReadProblem()
                                              : ActionReadProblem(context.loadError(), context.loadErrorPasses());
    });
    ActionCaptionCodec::installQuickProblemCheck(&RunScriptSceneContext::readProblemWithoutNodes);
}

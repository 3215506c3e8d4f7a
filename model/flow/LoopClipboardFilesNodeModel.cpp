#include "model/flow/LoopClipboardFilesNodeModel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "base/catalogue/HelpText.h"
#include "model/flow/FileMask.h"
#include "model/flow/LoopPorts.h"
#include "model/flow/ParameterPull.h"
#include "model/parameters/BooleanNodeParameterSettings.h"
#include "model/parameters/StringNodeParameterSettings.h"
#include "model/types/NodeDataClasses.h"

namespace {

constexpr int kClipboardMaskInput = 0;
constexpr int kClipboardBreakInput = 1;

enum ClipboardLoopOutput
{
    kClipboardLoopBodyOutput = 0,
    kClipboardFileNameOutput = 1,
    kClipboardIndexOutput = 2,
    kClipboardCountOutput = 3,
    kClipboardCompletedOutput = 4,
};

QString clipboardLoopHelpText()
{
    return QString::fromStdString(makeHelpText(
        "Loop Clipboard File List",
        "Iterates over the file paths currently stored in the system clipboard, exposing the current "
        "<b>File Name</b>, <b>Index</b> and total <b>Count</b>.<br>Use <b>Mask</b> to filter files by name "
        "(wildcards <b>*</b>, <b>?</b> and <b>|</b> are supported). Set <b>Break</b> to exit early; "
        "execution then continues from the <b>Completed</b> output."));
}

// The clipboard's file URLs; none when it holds no URLs (text, an image,
// nothing) or when there is no GUI application.
QList<QUrl> clipboardUrls()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return {};
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!data || !data->hasUrls())
        return {};
    return data->urls();
}

} // namespace

LoopClipboardFilesNodeModel::LoopClipboardFilesNodeModel(bool withWidgets)
    : BaseForLoopNode(withWidgets)
{}

std::shared_ptr<QtNodes::NodeData> LoopClipboardFilesNodeModel::outData(QtNodes::PortIndex port)
{
    switch (static_cast<int>(port)) {
    case kClipboardLoopBodyOutput:
    case kClipboardCompletedOutput:
        return std::make_shared<SequenceNodeData>();
    case kClipboardIndexOutput:
        return std::make_shared<IntegerNodeData>(m_index);
    case kClipboardCountOutput:
        return std::make_shared<IntegerNodeData>(static_cast<std::int32_t>(m_files.size()));
    default:
        if (m_index < 0 || m_index >= m_files.size())
            return std::make_shared<StringNodeData>();
        return std::make_shared<StringNodeData>(m_files.at(m_index).toLocalFile());
    }
}

void LoopClipboardFilesNodeModel::resetLoopState()
{
    resetCounting();
    m_files.clear();
}

void LoopClipboardFilesNodeModel::execute(int entryPort, bool)
{
    this->m_entryPort = entryPort;
    const QString mask = pullParameter(*this, kClipboardMaskInput, QString());
    const bool breakNow = pullParameter(*this, kClipboardBreakInput, false);
    if (m_firstEntryPending) {
        m_firstEntryPending = false;
        m_completed = breakNow;
        m_index = 0;
        m_first = 0;
        m_last = 0;
        m_step = 1;
        const QList<QUrl> urls = breakNow ? QList<QUrl>() : clipboardUrls();
        if (urls.isEmpty()) {
            endLoop();
        } else {
            m_files = filesPassingMask(urls, mask);
            if (m_files.isEmpty())
                endLoop();
            else
                m_last = static_cast<std::int32_t>(m_files.size()) - 1;
        }
    } else {
        m_lastBreak = breakNow;
        if (breakNow)
            endLoop();
        else if (++m_index >= m_files.size())
            endLoop();
    }
    reportExecuted(noErr);
}

std::shared_ptr<BaseNodeDataModel> LoopClipboardFilesNodeModel::clone(bool withWidgets)
{
    auto node = std::make_shared<LoopClipboardFilesNodeModel>(withWidgets);
    node->copyFrom(*this, withWidgets);
    return node;
}

LoopClipboardFilesNodeModel* Instantiate_LoopClipboardFilesNode()
{
    auto* node = new LoopClipboardFilesNodeModel(false);
    node->setHelpFunction(&clipboardLoopHelpText);
    node->addParameter(
        stringInput(kClipboardMaskInput, "Mask:", "mask")
            .tooltip("A mask to filter file name. The following special characters can be used "
                     "in the mask:<br> <b>?</b> - one any character;<br> <b>*</b> - any number "
                     "of any characters.<br>You can also use the <b>|</b> character to combine "
                     "multiple masks.<br>So, for example, if you write <b>*.bmp|*.jpeg</b> in "
                     "the mask, it will filter the list of files only to those ending in "
                     "<b>.bmp</b> or <b>.jpeg</b>."));
    node->addParameter(booleanInput(kClipboardBreakInput, "Break", "break"));
    addLoopBodyOutput(*node);
    node->addOutput(NeutralValueType::String, QStringLiteral("file_name"), QStringLiteral("File Name"));
    node->addOutput(NeutralValueType::Integer, QStringLiteral("index"), QStringLiteral("Index"));
    node->addOutput(NeutralValueType::Integer, QStringLiteral("count"), QStringLiteral("Count"));
    addLoopCompletedOutput(*node);
    return node;
}

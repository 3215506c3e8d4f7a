#include "plugin/model/flow/LoopNodeModels.h"

#include "catalogue/flow/LoopSteps.h"

#include "plugin/model/NodePortSettingsClasses.h"
#include "plugin/model/flow/EditorClipboard.h"

namespace plugin {

namespace {

bool readBreak(BaseNodeDataModel& node, PortIndex index, bool fallback)
{
    NodeOutputCacheLifetime lifetime = KeepUntilReset;
    node.getTypedInput(index, fallback, lifetime);
    return fallback;
}

} // namespace

// ---- While ----

WhileLoopNodeModel::WhileLoopNodeModel()
{
    addInput(std::make_shared<BooleanNodePortSettings>("break", false));
    addLoopEndOutput();
}

void WhileLoopNodeModel::invalidateInputCaches()
{
    BaseLoopNode::invalidateInputCaches();
    m_completed = false;
    m_breakRequested = false;
}

OSErr WhileLoopNodeModel::loopStep()
{
    bool breakValue = m_breakRequested;
    NodeOutputCacheLifetime lifetime = KeepUntilReset;
    if (!getTypedInput(0, breakValue, lifetime)) {
        m_completed = true;
        m_breakRequested = true;
        return paramErr;
    }
    m_breakRequested = breakValue;
    m_completed = breakValue;
    return noErr;
}

// ---- For ----

ForLoopNodeModel::ForLoopNodeModel()
{
    addInput(std::make_shared<IntegerNodePortSettings>("first_index", 0));
    addInput(std::make_shared<IntegerNodePortSettings>("last_index", 0));
    addInput(std::make_shared<BooleanNodePortSettings>("break", false));
    addValueOutput(NodePortType::Integer, "index");
    addLoopEndOutput();
}

OSErr ForLoopNodeModel::loopStep()
{
    if (m_firstEntry) {
        m_completed = false;
        m_firstEntry = false;
        NodeOutputCacheLifetime lifetime = KeepUntilReset;
        getTypedInput(0, m_firstIndex, lifetime);
        getTypedInput(1, m_lastIndex, lifetime);
        m_loopIndex = m_firstIndex;
        m_indexStep = forLoopStep(m_firstIndex, m_lastIndex);
        return noErr;
    }
    m_breakRequested = readBreak(*this, 2, m_breakRequested);
    if (m_breakRequested) {
        resetLoopState();
        return noErr;
    }
    // The shared counting ends at the last index instead of stepping past
    // it, so a range that ends at an int32 limit cannot wrap round.
    if (!advanceLoopIndex(m_loopIndex, m_lastIndex, m_indexStep))
        resetLoopState();
    return noErr;
}

bool ForLoopNodeModel::computeOutput(PortIndex port, ValueHolder& value, NodeOutputCacheLifetime& lifetime)
{
    if (port == 0 || port == 2)
        return true;
    if (port != 1)
        return false;
    setResultValue(value, m_loopIndex);
    lifetime = KeepForStep;
    return true;
}

// ---- Clipboard files ----

LoopClipboardFilesNodeModel::LoopClipboardFilesNodeModel()
{
    addInput(std::make_shared<StringNodePortSettings>("mask", std::string()));
    addInput(std::make_shared<BooleanNodePortSettings>("break", false));
    addValueOutput(NodePortType::String, "file_name");
    addValueOutput(NodePortType::Integer, "index");
    addValueOutput(NodePortType::Integer, "count");
    addLoopEndOutput();
}

void LoopClipboardFilesNodeModel::invalidateInputCaches()
{
    BaseForLoopNode::invalidateInputCaches();
    m_fileNames.clear();
    m_loopIndex = -1;
}

OSErr LoopClipboardFilesNodeModel::loopStep()
{
    if (m_firstEntry) {
        std::u16string mask;
        NodeOutputCacheLifetime lifetime = KeepUntilReset;
        getTypedInput(0, mask, lifetime);
        const bool breakValue = readBreak(*this, 1, false);
        m_firstEntry = false;
        m_completed = breakValue;
        m_firstIndex = m_lastIndex = m_loopIndex = 0;
        m_indexStep = 1;
        if (breakValue) {
            resetLoopState();
            return noErr;
        }
        const std::shared_ptr<EditorClipboardService> editor = editorClipboardService();
        if (!editor || !editor->hasFileList()) {
            resetLoopState();
            return noErr;
        }
        m_fileNames = editor->fileList(mask);
        if (m_fileNames.empty())
            resetLoopState();
        else
            m_lastIndex = static_cast<std::int32_t>(m_fileNames.size()) - 1;
        return noErr;
    }
    m_breakRequested = readBreak(*this, 1, false);
    if (m_breakRequested) {
        resetLoopState();
        return noErr;
    }
    ++m_loopIndex;
    if (m_loopIndex >= static_cast<std::int32_t>(m_fileNames.size()))
        resetLoopState();
    return noErr;
}

bool LoopClipboardFilesNodeModel::computeOutput(PortIndex port, ValueHolder& value, NodeOutputCacheLifetime& lifetime)
{
    switch (port) {
    case 0:
    case 4:
        return true;
    case 1:
        setResultValue(value, m_loopIndex >= 0 && static_cast<std::size_t>(m_loopIndex) < m_fileNames.size()
                                  ? m_fileNames[static_cast<std::size_t>(m_loopIndex)]
                                  : std::u16string());
        break;
    case 2:
        setResultValue(value, m_loopIndex);
        break;
    case 3:
        setResultValue(value, static_cast<std::int32_t>(m_fileNames.size()));
        break;
    default:
        return false;
    }
    lifetime = KeepForStep;
    return true;
}

} // namespace plugin

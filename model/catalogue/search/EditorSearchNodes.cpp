#include "model/catalogue/search/EditorSearchNodes.h"

#include <QDirIterator>
#include <QFileInfo>

#include "catalogue/values/search/SearchNodeShapes.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "model/nodes/NonSequenceNodeDataModel.h"
#include "model/nodes/SequenceNodeDataModel.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/types/NodeDataClasses.h"

namespace {
// The result of Start Search and Search Next: a Search value sharing the walk.
class SearchResult : public NodeResultObject
{
public:
    explicit SearchResult(Searcher value)
        : searcher(std::move(value))
    {}
    Searcher searcher;
};

template<class T> T inputOf(BaseNodeDataModel* node, int index, T fallback)
{
    const QSharedPointer<BaseNodeParameter> parameter = node->parameter(index);
    if (parameter) {
        parameter->getValue(fallback);
    }
    return fallback;
}

// The Search value linked to input 0; nothing when the input is not linked
// or gives no value.
bool linkedSearch(BaseNodeDataModel* node, Searcher& searcher)
{
    const QSharedPointer<BaseNodeParameter> parameter = node->parameter(kSearchInput);
    return parameter && parameter->isLinked() && parameter->getValue(searcher);
}

void Execute_StartSearchNode(BaseNodeDataModel* node, bool)
{
    Searcher searcher;
    searcher.startSearch(inputOf(node, SearchPath, QString()), inputOf(node, NameFilters, QString()),
                         inputOf(node, CaseSensitive, false), inputOf(node, SearchInSubdirs, false),
                         inputOf(node, Directories, true), inputOf(node, Files, true), inputOf(node, Readable, true),
                         inputOf(node, Writable, true), inputOf(node, Executable, false), inputOf(node, Hidden, true));
    node->setResultObject(std::make_shared<SearchResult>(std::move(searcher)));
    node->reportExecuted(noErr);
}

// A copy shares the walk: advancing it advances every Search value of that
// Start Search. Without a link the node keeps its result as it was.
void Execute_SearchNextNode(BaseNodeDataModel* node, bool)
{
    Searcher searcher;
    if (linkedSearch(node, searcher)) {
        searcher.advance();
        node->setResultObject(std::make_shared<SearchResult>(std::move(searcher)));
    }
    node->reportExecuted(noErr);
}

std::shared_ptr<QtNodes::NodeData> Compute_SearchValueNode(BaseNodeDataModel* node, int)
{
    const auto result = std::dynamic_pointer_cast<SearchResult>(node->resultObject());
    return std::make_shared<SearchNodeData>(result ? result->searcher : Searcher());
}

std::shared_ptr<QtNodes::NodeData> Compute_IsSearchOverNode(BaseNodeDataModel* node, int)
{
    Searcher searcher;
    return std::make_shared<BooleanNodeData>(!linkedSearch(node, searcher) || searcher.isOver());
}

std::shared_ptr<QtNodes::NodeData> text(const QString& value)
{
    return std::make_shared<StringNodeData>(value);
}

std::shared_ptr<QtNodes::NodeData> flag(bool value)
{
    return std::make_shared<BooleanNodeData>(value);
}

// The size is the low 32 bits of the byte count, read as a signed number.
std::shared_ptr<QtNodes::NodeData> Compute_SearchFileInfoNode(BaseNodeDataModel* node, int port)
{
    Searcher searcher;
    const bool standing = linkedSearch(node, searcher) && !searcher.isOver();
    const QFileInfo entry = standing ? searcher.iterator()->fileInfo() : QFileInfo();
    switch (port) {
    case EntryFullName:
        return text(standing ? entry.absoluteFilePath() : QString());
    case EntryIsDirectory:
        return flag(standing && entry.isDir());
    case EntryIsFile:
        return flag(standing && entry.isFile());
    case EntryIsReadable:
        return flag(standing && entry.isReadable());
    case EntryIsWritable:
        return flag(standing && entry.isWritable());
    case EntryIsExecutable:
        return flag(standing && entry.isExecutable());
    case EntryIsHidden:
        return flag(standing && entry.isHidden());
    case EntrySize:
        return std::make_shared<IntegerNodeData>(
            standing ? static_cast<std::int32_t>(static_cast<std::uint32_t>(entry.size())) : 0);
    default:
        return text(standing ? entry.fileName() : QString());
    }
}

// The shape's inputs, outputs and help on a model of the editor's own kind.
std::shared_ptr<BaseNodeDataModel> fromShape(const NodeDescription& shape, std::shared_ptr<BaseNodeDataModel> node)
{
    addDescribedPorts(shape, *node);
    return node;
}

std::shared_ptr<BaseNodeDataModel> searchValueNode(const NodeDescription& shape, NodeExecuteCallback execute)
{
    return fromShape(shape, std::make_shared<SequenceMultiOutputNodeDataModel>(
                                std::move(execute), Compute_SearchValueNode, QString::fromStdString(shape.caption),
                                QString::fromStdString(shape.identifier), false, true));
}

std::shared_ptr<BaseNodeDataModel> pureNode(const NodeDescription& shape, NodeOutputCallback compute)
{
    return fromShape(shape, std::make_shared<NonSequenceNodeDataModel>(std::move(compute),
                                                                       QString::fromStdString(shape.caption),
                                                                       QString::fromStdString(shape.identifier)));
}
} // namespace

std::shared_ptr<BaseNodeDataModel> Instantiate_StartSearchNode()
{
    return searchValueNode(startSearchShape(), Execute_StartSearchNode);
}

std::shared_ptr<BaseNodeDataModel> Instantiate_SearchNextNode()
{
    return searchValueNode(searchNextShape(), Execute_SearchNextNode);
}

std::shared_ptr<BaseNodeDataModel> Instantiate_IsSearchOverNode()
{
    return pureNode(isSearchOverShape(), Compute_IsSearchOverNode);
}

std::shared_ptr<BaseNodeDataModel> Instantiate_SearchFileInfoNode()
{
    return pureNode(searchFileInfoShape(), Compute_SearchFileInfoNode);
}

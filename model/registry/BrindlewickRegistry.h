#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>

#include "base/catalogue/NodeDescription.h"
#include "canvas/Definitions.h"
#include "model/customnodes/CustomNodeInfo.h"

class BaseNodeDataModel;

// The editor's single catalogue of node types. It keeps one prototype node
// model per node id with the id's caption and category path and creates node
// models by id; it keeps the custom-node definitions the action editor has
// announced, and the library nodes of every loaded library with the list of
// libraries. GUI thread only, no locks; absent ids, names and positions give
// null, false, -1, 0 or the empty text.
//
// Definitions are shared, never copied: a model made from a stored definition
// sees every later change to it.
class BrindlewickRegistry : public QObject
{
    Q_OBJECT

public:
    // Makes the node model of a custom node over its shared definition
    // (applyStyle, definition). Installed by the custom node model's library;
    // without one, custom and library nodes cannot be created.
    using CustomNodeModelFactory =
        std::function<std::shared_ptr<BaseNodeDataModel>(bool, QSharedPointer<CustomNodeInfo>)>;

    // The one registry, created and filled with the catalogue on first use.
    static std::shared_ptr<BrindlewickRegistry> instance();
    // Starts making the catalogue's descriptions (no Qt) on worker threads,
    // so that the first instance() only waits for them and makes the
    // prototypes; nothing once the registry is filled or the descriptions are
    // under way. GUI thread, like instance(). A program that calls this calls
    // instance() before it ends.
    static void describeCatalogueAhead();

    BrindlewickRegistry();
    ~BrindlewickRegistry() override;

    // Catalogue. registerNode takes ownership of the prototype; a second
    // registration of an id replaces the first.
    void registerNode(BaseNodeDataModel* prototype, const QString& category, bool hidden);
    void registerNode(std::shared_ptr<BaseNodeDataModel> prototype, const QString& category, bool hidden);
    // Described node types filed as the registry files them, made on any
    // thread (it holds no QObject) and handed to registerDescribed whole.
    struct DescribedTypes
    {
        // Files one type: its id, caption, category, listed unless hidden.
        // Filed in the order of their ids, the types are filed in constant
        // time each.
        void file(std::unique_ptr<NodeDescription> description, const QString& category, bool hidden);

        QSet<QString> categories;
        QMap<QString, QString> captions;
        QMap<QString, QString> nodeCategories;
        std::unordered_map<QString, std::unique_ptr<NodeDescription>> descriptions;
    };

    // Registers a described node type as registerNode registers the prototype
    // made from the description (its id, caption, category, listed unless
    // hidden); the prototype itself is made when the type is first needed (a
    // node of it created, its ports asked about), since a session uses few of
    // the catalogue's types.
    void registerDescribed(std::unique_ptr<NodeDescription> description, const QString& category,
                           bool hidden);
    // Registers each of the types so; a registry with nothing registered yet
    // takes the tables over as they are.
    void registerDescribed(DescribedTypes types);
    std::shared_ptr<BaseNodeDataModel> createNode(bool withWidget, const QString& id, bool custom) const;
    // The prototype createNode clones for a registered (not custom) id; null
    // when the id is not registered. For readers that make many nodes of a
    // few types and look each type up once; the prototype is only to be
    // cloned, never changed.
    BaseNodeDataModel* prototypeOf(const QString& id) const { return prototype(id); }
    const QString& caption(const QString& id) const;
    const QSet<QString>& categories() const { return m_categories; }
    const QMap<QString, QString>& nodeCategories() const { return m_nodeCategories; }
    bool nodeHasPortOfType(const QString& id, bool custom, QtNodes::PortType portType, int valueType) const;

    // Custom nodes of the edited action.
    void registerCustomNode(const QSharedPointer<CustomNodeInfo>& definition);
    void unregisterCustomNode(const QString& name) { m_customNodes.remove(name); }
    void clearCustomNodes() { m_customNodes.clear(); }
    const CustomNodesMap& customNodes() const { return m_customNodes; }
    QString customNodeHelpText(const QString& name) const;

    // Libraries.
    void clearLibraries();
    void addLibrary(const QString& libraryId, const QString& caption);
    bool renameLibrary(const QString& libraryId, const QString& caption);
    // Takes the library out of the list, the caption map and the hash cache,
    // and its nodes out of the library node tables.
    void removeLibrary(const QString& libraryId);
    // Moves a library's (id, caption) entry within the list of libraries.
    void moveLibrary(qsizetype from, qsizetype to);
    // Moves a name in the library's node-name list (the library's nodes were
    // reordered); the cached hash is dropped.
    void moveLibraryNodeName(const QString& libraryId, qsizetype from, qsizetype to);
    qsizetype libraryIndex(const QString& libraryId) const;
    qsizetype librariesCount() const { return m_libraries.size(); }
    const QString& library(qsizetype index) const;
    const QString& libraryCaption(qsizetype index) const;
    const QString& libraryCaptionById(const QString& libraryId) const;
    void addLibraryNode(const QString& libraryId, const QSharedPointer<CustomNodeInfo>& definition);
    bool modifyLibraryNode(const QString& libraryId, const QSharedPointer<CustomNodeInfo>& definition);
    bool removeLibraryNode(const QString& libraryId, const QString& nodeName);
    qsizetype libraryNodesCount(const QString& libraryId) const;
    const QString& libraryNodeName(const QString& libraryId, qsizetype index) const;
    QSharedPointer<CustomNodeInfo> libraryNode(const QString& libraryId, const QString& nodeName) const;
    bool libraryNodeHasPortOfType(const QString& libraryId, const QString& nodeName,
                                  QtNodes::PortType portType, int valueType) const;
    std::shared_ptr<BaseNodeDataModel> createLibraryNode(bool withWidget, const QString& libraryId,
                                                         const QString& nodeName) const;
    // The cached hash of the library's node names and captions, computed
    // first when not cached (0 marks "not computed").
    std::size_t& libraryHash(const QString& libraryId);

    void setCustomNodeModelFactory(CustomNodeModelFactory factory);
    // A custom node model over the given (shared) definition, with its node
    // body when withWidget is set; null without a factory or a definition.
    std::shared_ptr<BaseNodeDataModel>
    createCustomNodeModel(bool withWidget, const QSharedPointer<CustomNodeInfo>& definition) const;

signals:
    void libraryNodeCreated(QSharedPointer<CustomNodeInfo> newNode);
    void libraryNodeModified(QSharedPointer<CustomNodeInfo> node,
                             CustomNodeInfo::ModificationTypes modificationFlags);

private:
    using LibraryNodeKey = QPair<QString, QString>;

    std::shared_ptr<BaseNodeDataModel>
    createCustomModel(bool withWidget, const QSharedPointer<CustomNodeInfo>& definition) const;
    static void numberInputs(const CustomNodeInfo& definition);
    // The prototype of a registered id, made from its description on first
    // use; null when the id is not registered.
    BaseNodeDataModel* prototype(const QString& id) const;

    mutable QMap<QString, std::shared_ptr<BaseNodeDataModel>> m_prototypes;
    // The described node types whose prototypes are not made yet.
    mutable std::unordered_map<QString, std::unique_ptr<NodeDescription>> m_described;
    QSet<QString> m_categories;
    QMap<QString, QString> m_nodeCategories;
    QMap<QString, QString> m_captions;
    const QString m_emptyText;
    CustomNodesMap m_customNodes;
    QMap<LibraryNodeKey, QSharedPointer<CustomNodeInfo>> m_libraryNodes;
    QMap<QString, QStringList> m_libraryNodeNames;
    QList<QPair<QString, QString>> m_libraries;
    QMap<QString, QString> m_libraryCaptions;
    QMap<QString, std::size_t> m_libraryHashCache;
    CustomNodeModelFactory m_customNodeModelFactory;
};

// A new registry with all tables empty (the catalogue is not filled).
std::shared_ptr<BrindlewickRegistry> makeBrindlewickRegistry();

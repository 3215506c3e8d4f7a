/*
 * Checks the filled editor catalogue against the catalogue table, and the plug-in's catalogue
 * against the editor's. The tests take the registry from BrindlewickRegistry::instance after
 * calling ensureParameterTypes, walk catalogueEntries, and compare what createNode, caption and
 * nodeCategories answer for an id. A DescribedCatalogue and editorNodeFactories serve as the
 * second source for which ids have a node type. The last tests turn to nodes made over custom
 * definitions and to the operand definitions that nodes of one type start with.
 */
#include <gtest/gtest.h>

#include <QDataStream>
#include <QIODevice>

#include <iostream>
#include <set>
#include <string>

#include "catalogue/registration/DescribedCatalogue.h"
#include "model/customnodes/run/CustomNodeModel.h"
#include "model/nodes/VariableParamsCountNodeModel.h"
#include "model/registry/BrindlewickRegistry.h"
#include "model/registry/CatalogueRegistration.h"
#include "plugin/model/registry/BrindlewickRegistry.h"
#include "tests/catalogue/registration/CatalogueListing.h"
#include "tests/model/registry/RegistryTestNodes.h"

TEST(CatalogueRegistration, InstanceIsOneRegistryWithTheFlowAndVariableNodes)
{
    // The parameter types are set up before the first instance call, because that call builds the
    // catalogue's prototypes.
    ensureParameterTypes();
    auto registry = BrindlewickRegistry::instance();
    // Both calls must give the same object, so a node type registered through one pointer is found
    // through the other.
    EXPECT_EQ(BrindlewickRegistry::instance().get(), registry.get());

    // Created by id, whether listed or not.
    for (const char* id : {"StartNode", "Branch", "WhileLoop", "ForLoop", "LoopLayers", "LoopGroupLayers",
                           "LoopClipboardFileList", "InputsNode", "OutputsNode", "IntegerSwitch",
                           "StringSwitch", "SelectByInteger", "SelectByString", "SelectByBoolean", "GetValue",
                           "SetVariable", "GetIntegerValue", "SetSearchVariable"}) {
        // The last argument picks the catalogue (false) or the custom nodes (true). The assertion
        // on the next line ends the test at the first id that can't be created, before the node is
        // dereferenced.
        auto node = registry->createNode(false, QString::fromLatin1(id), false);
        ASSERT_TRUE(node) << id;
        EXPECT_EQ(node->name(), QString::fromLatin1(id));
        EXPECT_FALSE(registry->caption(QString::fromLatin1(id)).isEmpty()) << id;
    }
    const auto& listed = registry->nodeCategories();
    // These ids passed the creation loop above, so their absence here shows that listing and
    // creating are separate: an unlisted type can still be made by id.
    for (const char* unlisted : {"StartNode", "InputsNode", "OutputsNode"})
        EXPECT_FALSE(listed.contains(QString::fromLatin1(unlisted))) << unlisted;
    EXPECT_FALSE(listed.contains(QStringLiteral("GetIntegerValue")));
    EXPECT_FALSE(listed.contains(QStringLiteral("SetBoolVariable")));
    EXPECT_EQ(listed.value(QStringLiteral("GetValue")), QStringLiteral("Get Value"));
    EXPECT_EQ(listed.value(QStringLiteral("SetVariable")), QStringLiteral("Set Variable"));
    EXPECT_EQ(listed.value(QStringLiteral("Branch")), QStringLiteral("Flow Control"));
    EXPECT_EQ(listed.value(QStringLiteral("SelectByBoolean")), QStringLiteral("Utilities"));
    // Iterating the map gives its values, so this counts the ids filed under a path. One "Get
    // Value" means that GetValue alone stands there, and typed variants such as GetIntegerValue
    // add no entries of their own.
    EXPECT_EQ(std::count(listed.begin(), listed.end(), QStringLiteral("Get Value")), 1);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), QStringLiteral("Set Variable")), 1);
}

namespace {

// The ids the editor has a node type for: its own models and the shared
// families' descriptions.
std::set<std::string> editorNodeTypes()
{
    // A set, so an id that came from both sources would count once in the size printed later. The
    // test below checks that the two sources don't overlap.
    std::set<std::string> ids;
    for (const auto& factory : editorNodeFactories()) {
        ids.insert(factory.first);
    }
    for (const std::string& id : DescribedCatalogue(CatalogueProgram::Editor).ids()) {
        ids.insert(id);
    }
    return ids;
}

} // namespace

TEST(CatalogueRegistration, OwnModelsAreNamedByTheirIdsAndNotAlsoDescribed)
{
    ensureParameterTypes();
    const DescribedCatalogue described(CatalogueProgram::Editor);
    std::set<std::string> ids;
    for (const auto& [id, factory] : editorNodeFactories()) {
        // insert reports false in its second member for an id already seen, which catches two
        // factories under one id.
        EXPECT_TRUE(ids.insert(id).second) << "twice: " << id;
        const auto model = factory();
        ASSERT_TRUE(model) << id;
        EXPECT_EQ(model->name().toStdString(), id);
        const CatalogueEntry* entry = findCatalogueEntry(id);
        // Must stop the test on a missing entry, since the flags are read through this pointer
        // below.
        ASSERT_NE(entry, nullptr) << id;
        // An id may come from a factory or from a description, not both. Otherwise the catalogue
        // would have two candidate prototypes for it.
        EXPECT_EQ(described.find(id), nullptr) << "described as well: " << id;
        // The table's "not listed" mark is the model's own rule.
        EXPECT_EQ(model->userCreatable(), (entry->flags & CatalogueEntry::kNotListed) == 0) << id;
    }
}

TEST(CatalogueRegistration, EveryEntryWithANodeTypeIsRegisteredUnderItsPath)
{
    ensureParameterTypes();
    const auto registry = BrindlewickRegistry::instance();
    // The expected ids are gathered from the factories and descriptions, not from the registry, so
    // a type that was left out of registration shows up as a failure.
    const std::set<std::string> existing = editorNodeTypes();
    const auto& listed = registry->nodeCategories();

    QSet<QString> paths;
    int listedCount = 0;
    for (const CatalogueEntry& entry : catalogueEntries()) {
        const QString id = QString::fromLatin1(entry.id);
        const auto node = registry->createNode(false, id, false);
        // A table entry may have no node type behind it. The registry must then answer with no
        // node and an empty caption, and the entry's path isn't added to the expected ones.
        if (existing.count(entry.id) == 0) {
            EXPECT_FALSE(node) << entry.id;
            EXPECT_TRUE(registry->caption(id).isEmpty()) << entry.id;
            continue;
        }
        ASSERT_TRUE(node) << entry.id;
        EXPECT_EQ(node->name(), id);
        EXPECT_FALSE(registry->caption(id).isEmpty()) << entry.id;
        // Collected before the listed check, so the path of an unlisted entry counts too:
        // categories() is expected to hold it even if nothing under it is listed.
        paths.insert(QString::fromUtf8(entry.path));
        if (entry.listed()) {
            ++listedCount;
            EXPECT_EQ(listed.value(id).toStdString(), entry.path) << entry.id;
        } else {
            EXPECT_FALSE(listed.contains(id)) << entry.id;
        }
    }
    // Nothing else is listed, and no path is filed that holds no node type.
    EXPECT_EQ(listed.size(), listedCount);
    // Compared as sets, so a path that is missing and a path too many both fail.
    EXPECT_EQ(registry->categories(), paths);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), QStringLiteral("Math")), 49);
    // The whole list of families leaves no entry without its node type.
    EXPECT_EQ(entriesWithoutNodeType(CatalogueProgram::Editor, existing), "");

    // Printed even when the expectation above fails, as EXPECT doesn't end the test. The ids still
    // without a node type then follow the count.
    std::cout << "Editor catalogue: " << existing.size() << " of 1149 node types\n"
              << entriesWithoutNodeType(CatalogueProgram::Editor, existing);
}

TEST(CatalogueRegistration, PluginHasTheEditorsNodeTypesLessItsEditorOnlyOnes)
{
    ensureParameterTypes();
    const auto editor = BrindlewickRegistry::instance();
    std::set<std::string> expected;
    for (const CatalogueEntry& entry : catalogueEntries()) {
        // An id is expected in the plug-in if the table marks it for that program and the editor
        // can create it. An entry marked for the plug-in that the editor can't make is therefore
        // not expected, and one the editor has but the table keeps from the plug-in must be
        // absent.
        if (entry.inProgram(CatalogueProgram::Plugin) &&
            editor->createNode(false, QString::fromLatin1(entry.id), false)) {
            expected.insert(entry.id);
        }
    }
    const auto ids = plugin::BrindlewickRegistry::instance()->nodeTypeIds();
    // Put into a set first, so the order in which the plug-in returns its ids doesn't matter.
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()), expected);
}

// The table walked through both registries: each entry's node gives the
// same caption in the editor's list, in its model and in the plug-in; a
// family's node carries its description's caption and help text (empty where
// the node type has none).
TEST(CatalogueRegistration, EveryEntryHasItsCaptionInBothProgramsAndItsHelpText)
{
    ensureParameterTypes();
    const auto editor = BrindlewickRegistry::instance();
    const auto plugin = plugin::BrindlewickRegistry::instance();
    const DescribedCatalogue described(CatalogueProgram::Editor);
    for (const CatalogueEntry& entry : catalogueEntries()) {
        const QString id = QString::fromLatin1(entry.id);
        const auto node = editor->createNode(false, id, false);
        if (!node)
            continue;
        const QString caption = editor->caption(id);
        EXPECT_EQ(node->caption(), caption) << entry.id;
        // find gives null for the editor's own models, so those are checked for matching captions
        // only, while a described type is also held to its description's texts.
        if (const NodeDescription* description = described.find(entry.id)) {
            EXPECT_EQ(caption.toStdString(), description->caption) << entry.id;
            EXPECT_EQ(node->helpText().toStdString(), description->helpText) << entry.id;
        }
        if (entry.inProgram(CatalogueProgram::Plugin)) {
            // The plug-in's registry takes the plain id and its captions are UTF-16 strings, hence
            // the conversion of the editor's QString before comparing.
            const auto pluginNode = plugin->createNode(entry.id, false);
            ASSERT_TRUE(pluginNode) << entry.id;
            EXPECT_EQ(pluginNode->caption(), caption.toStdU16String()) << entry.id;
        }
    }
}

TEST(CatalogueRegistration, InstanceMakesCustomNodesOverTheirDefinitions)
{
    ensureParameterTypes();
    const auto registry = BrindlewickRegistry::instance();
    registry->registerCustomNode(registrytest::definition(QStringLiteral("CatalogueTestCustom")));
    // With true as the last argument the name is looked up among the custom definitions, where the
    // line above has just put it.
    const auto node = registry->createNode(false, QStringLiteral("CatalogueTestCustom"), true);
    ASSERT_TRUE(node);
    // No model factory is set in this test, so the cast shows which class the instance builds
    // custom nodes with.
    EXPECT_NE(dynamic_cast<CustomNodeModel*>(node.get()), nullptr);
    EXPECT_EQ(registry->createNode(false, QStringLiteral("NoSuchCustom"), true), nullptr);
}

// The nodes of an operand type are made alike: each node answers its
// operands' data type as the operands' own parameters do, and the second
// and later nodes of a type start with definitions equal to those the
// first node named (its own objects, marked removable), also once operands
// are added past them.
TEST(CatalogueRegistration, EveryOperandNodeTypeMakesItsNodesAlike)
{
    ensureParameterTypes();
    const auto registry = BrindlewickRegistry::instance();
    // Turns a definition into bytes so that two separate objects can be compared by content. The
    // removable flag is written after the saved settings, so definitions that differ in that flag
    // alone give different bytes.
    const auto definitionBytes = [](const BaseNodeParameterSettings& definition) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        definition.saveToStream(out, SettingsPart::All);
        out << definition.removable;
        return bytes;
    };
    int operandTypes = 0;
    for (const QString& type : registry->nodeCategories().keys()) {
        const auto make = [&] {
            // The cast gives null for a type that isn't built on operands, and the loop passes
            // over it.
            return std::dynamic_pointer_cast<VariableParamsCountNodeModel>(
                registry->createNode(false, type, false));
        };
        const auto first = make();
        if (!first)
            continue;
        ++operandTypes;
        const auto second = make();
        ASSERT_TRUE(second) << type.toStdString();
        ASSERT_GT(first->operandCount(), 0) << type.toStdString();
        ASSERT_EQ(second->operandCount(), first->operandCount()) << type.toStdString();
        // Grown before the third node is made: if the nodes shared their operand definitions, the
        // extra operand would show in the third one.
        second->addOperand(second->operandCount(), false);
        const auto third = make();
        for (const auto& node : {first, second, third}) {
            // Runs over the fixed inputs as well as the operands, and for the second node also
            // over the one just added.
            for (int port = 0; port < node->inputCount(); ++port)
                EXPECT_EQ(node->dataType(QtNodes::PortType::In, port), node->parameter(port)->dataType())
                    << type.toStdString() << " input " << port;
        }
        // Bounded by the first node's count, so the operand added to the second node is left out
        // here and checked on its own below.
        for (int i = 0; i < first->operandCount(); ++i) {
            const QSharedPointer<BaseNodeParameterSettings> named = first->operand(i)->settings();
            for (const auto& node : {second, third}) {
                const QSharedPointer<BaseNodeParameterSettings> definition = node->operand(i)->settings();
                // Equal content but separate objects: editing an operand's settings in one node
                // must not change another node of the type.
                EXPECT_NE(definition.data(), named.data()) << type.toStdString() << " operand " << i;
                EXPECT_EQ(definitionBytes(*definition), definitionBytes(*named))
                    << type.toStdString() << " operand " << i;
                EXPECT_TRUE(definition->removable) << type.toStdString() << " operand " << i;
            }
        }
        // Position of the added operand. With one fixed input and two operands at first, the
        // second node now has three, so added is 2 and its index must be 1 + 2 = 3. The earlier
        // assertion of a count above 0 keeps added - 1 from going below 0.
        const int added = second->operandCount() - 1;
        const QSharedPointer<BaseNodeParameterSettings> last = second->operand(added)->settings();
        EXPECT_EQ(last->index, second->fixedCount() + added) << type.toStdString();
        EXPECT_EQ(last->id, second->inPortName(second->fixedCount() + added)) << type.toStdString();
        EXPECT_NE(last->id, second->operand(added - 1)->settings()->id) << type.toStdString();
    }
    // Guards against a loop that skipped every type and so checked nothing: at least four operand
    // types must have been found.
    EXPECT_GT(operandTypes, 3);
}

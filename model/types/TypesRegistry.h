#pragma once

#include "canvas/NodeDataType.h"
#include "model/types/NodePortType.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QSharedPointer>
#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>

class BaseNodePortData;
class BaseNodePortDataEditor;
class BaseOutPortSettings;
class BaseNodeParameterSettings;
class BaseNodeParameterEditor;
class BaseNodeParameter;
struct ParameterDeclaration;

// The three factories of one parameter type. A type whose classes are not
// built yet has its row (value type, editor name, flags) without factories;
// its classes plug in with ParameterFactories::of<Editor, Parameter,
// Settings>() in that row.
struct ParameterFactories
{
    std::function<BaseNodeParameterSettings*()> settings;
    std::function<BaseNodeParameterEditor*(QSharedPointer<BaseNodeParameterSettings>)> editor;
    std::function<BaseNodeParameter*(bool, QSharedPointer<BaseNodeParameterSettings>, bool)> parameter;
    // The same parameter made together with its share count, in one
    // allocation (optional: without it the share count is made apart).
    std::function<QSharedPointer<BaseNodeParameter>(bool, QSharedPointer<BaseNodeParameterSettings>)>
        sharedParameter;
    // New settings holding what a catalogue declaration of the type says.
    std::function<BaseNodeParameterSettings*(const ParameterDeclaration&)> fromDeclaration;

    bool complete() const { return settings && editor && parameter; }

    // The settings handed to the editor and parameter factories are always of
    // the type's own settings class: the registry passes nothing else.
    template<typename Editor, typename Parameter, typename Settings> static ParameterFactories of()
    {
        ParameterFactories f;
        f.settings = [] { return new Settings(); };
        f.editor = [](QSharedPointer<BaseNodeParameterSettings> s) {
            return new Editor(s.template staticCast<Settings>());
        };
        f.parameter = [](bool creationFlag, QSharedPointer<BaseNodeParameterSettings> s, bool) {
            return new Parameter(creationFlag, s.template staticCast<Settings>());
        };
        f.sharedParameter = [](bool creationFlag, QSharedPointer<BaseNodeParameterSettings> s) {
            return QSharedPointer<BaseNodeParameter>(
                QSharedPointer<Parameter>::create(creationFlag, s.template staticCast<Settings>()));
        };
        f.fromDeclaration = [](const ParameterDeclaration& declaration) {
            auto* settings = new Settings();
            settings->applyCommonDeclaration(declaration);
            settings->applyDeclaration(declaration);
            return settings;
        };
        return f;
    }
};

// The editor's table of value types (NodePortType) and parameter types
// (NodeParameterType): names, port colours, flags, ordered type lists, and
// the factories of every typed object. One shared instance, created and
// filled on first use on the GUI thread, never changed afterwards. Every
// factory result belongs to the caller; lookups of unregistered ids answer
// the empty value of their kind (or null), except the two flags, which throw
// std::out_of_range as a map's checked access does.
class TypesRegistry
{
public:
    // The shared registry, complete on first use: every parameter type with
    // its factories and every value type with its port-data editor. Defined with the parameter classes
    // (model/parameters/ParameterTypeFactories.cpp), which fill them in, so
    // whatever asks for the instance links them.
    static std::shared_ptr<TypesRegistry> instance();

    // A registry filled as instance() fills the shared one.
    TypesRegistry();

    // Value types.
    // The Boolean type's description for an unregistered type.
    QtNodes::NodeDataType nodeDataType(int portType) const;
    QString portTypeName(int portType) const;
    // Registered and not Sequence.
    bool isPortType(int portType) const;
    bool hasPortDataEditor(int portType) const;
    BaseNodePortData* createPortData(int portType) const;
    BaseNodePortDataEditor* createPortDataEditor(int portType) const;
    BaseOutPortSettings* createOutPortSettings(int portType, const QString& name,
                                               const QString& caption) const;
    // Registration order, Sequence left out / included.
    const QList<int>& portTypes() const { return m_portTypes; }
    const QList<int>& allPortTypes() const { return m_allPortTypes; }
    QList<int> parameterTypesOfPortType(int portType) const;
    QList<int> valueEditorTypesOfPortType(int portType) const;
    // The identifier of the typed Set Variable node of a value type
    // ("SetBoolVariable" for Boolean); empty for Sequence and unregistered
    // types.
    QString setterNodeId(int portType) const;

    // Parameter types.
    QString parameterEditorName(int parameterType) const;
    // -1 for an unregistered type.
    int portTypeOfParameterType(int parameterType) const;
    // Registered and not Sequence.
    bool isParameterType(int parameterType) const;
    // True when the type's classes are there to make its editor.
    bool hasParameterEditor(int parameterType) const;
    // The type's editor has widgets of its own (false for Search and Sequence).
    bool hasEditorWidgets(int parameterType) const;
    // The type may edit a constant of its value type (false for List and
    // Sequence).
    bool isValueEditor(int parameterType) const;
    BaseNodeParameterSettings* createParameterSettings(int parameterType) const;
    // The settings a catalogue declaration describes (its type's row makes
    // them); null for a type without classes.
    BaseNodeParameterSettings* createParameterSettings(const ParameterDeclaration& declaration) const;
    BaseNodeParameterEditor* createParameterEditor(int parameterType,
                                                   QSharedPointer<BaseNodeParameterSettings> settings) const;
    // flag2 is ignored: kept because the registry's interface names it.
    BaseNodeParameter* createParameter(int parameterType, bool creationFlag,
                                       QSharedPointer<BaseNodeParameterSettings> settings,
                                       bool flag2 = true) const;
    // createParameter, held by a shared pointer (made with it where the type
    // can).
    QSharedPointer<BaseNodeParameter>
    createSharedParameter(int parameterType, bool creationFlag,
                          QSharedPointer<BaseNodeParameterSettings> settings) const;

    // The same lookups by enum.
    QtNodes::NodeDataType nodeDataType(NodePortType t) const { return nodeDataType(toInt(t)); }
    QString portTypeName(NodePortType t) const { return portTypeName(toInt(t)); }
    BaseNodePortData* createPortData(NodePortType t) const { return createPortData(toInt(t)); }
    BaseNodePortDataEditor* createPortDataEditor(NodePortType t) const
    {
        return createPortDataEditor(toInt(t));
    }
    BaseOutPortSettings* createOutPortSettings(NodePortType t, const QString& name,
                                               const QString& caption) const
    {
        return createOutPortSettings(toInt(t), name, caption);
    }
    BaseNodeParameterSettings* createParameterSettings(NodeParameterType t) const
    {
        return createParameterSettings(toInt(t));
    }

    // Registration, used while a registry is being filled. A value type is
    // registered with its value and out-port classes; its editor, a widget,
    // comes from the library of the port-data editors by type id
    // (registerPortDataEditors). A parameter type is registered with its row
    // and, once its classes exist, their factories.
    template<typename PortData, typename OutPortSettings>
    void registerNodePortType(NodePortType type, const QString& name, const QtNodes::NodeDataType& dataType)
    {
        PortTypeFactories f;
        f.portData = [] { return new PortData(); };
        f.outPortSettings = [](const QString& n, const QString& c) { return new OutPortSettings(n, c); };
        addPortType(toInt(type), name, dataType, std::move(f));
    }
    // Gives a registered value type the factory of its port-data editor;
    // throws std::out_of_range for a type that is not registered.
    void setPortDataEditorFactory(NodePortType type, std::function<BaseNodePortDataEditor*()> factory);

    void registerNodeParameterType(NodeParameterType type, NodePortType portType, const QString& editorName,
                                   bool hasEditorWidgets, bool usableAsValueEditor,
                                   ParameterFactories factories = {});

    template<typename Editor, typename Parameter, typename Settings>
    void registerNodeParameterType(NodeParameterType type, NodePortType portType, const QString& editorName,
                                   bool hasEditorWidgets, bool usableAsValueEditor)
    {
        registerNodeParameterType(type, portType, editorName, hasEditorWidgets, usableAsValueEditor,
                                  ParameterFactories::of<Editor, Parameter, Settings>());
    }

    // Gives a registered parameter type the factories of its classes, for
    // parameter classes that live in a library built on this one: call it once
    // at start-up, before the first parameter is made.
    void setParameterFactories(NodeParameterType type, ParameterFactories factories);

private:
    struct PortTypeFactories
    {
        std::function<BaseNodePortData*()> portData;
        std::function<BaseNodePortDataEditor*()> editor;
        std::function<BaseOutPortSettings*(const QString&, const QString&)> outPortSettings;
    };

    void addPortType(int type, const QString& name, const QtNodes::NodeDataType& dataType,
                     PortTypeFactories f);
    void registerValueTypes();
    void registerParameterTypes();

    // One row per value type: its name, node data description, factories and
    // the node that sets a variable of it.
    struct PortTypeRow
    {
        QString name;
        QtNodes::NodeDataType dataType;
        PortTypeFactories factories;
        QString setterNodeId;
    };
    // One row per parameter type; its factories stay empty until its classes
    // plug in.
    struct ParameterTypeRow
    {
        int portType = -1;
        QString editorName;
        bool hasEditorWidgets = false;
        bool usableAsValueEditor = false;
        ParameterFactories factories;
    };

    const ParameterFactories* factoriesOf(int parameterType) const;
    bool checkedFlag(int parameterType, bool ParameterTypeRow::*flag, const char* what) const;

    QMap<int, PortTypeRow> m_portTypeRows;
    // Registration order, Sequence left out / included.
    QList<int> m_portTypes;
    QList<int> m_allPortTypes;
    QMap<int, ParameterTypeRow> m_parameterTypeRows;
    QList<int> m_parameterTypeOrder;
    QtNodes::NodeDataType m_defaultNodeDataType;
};

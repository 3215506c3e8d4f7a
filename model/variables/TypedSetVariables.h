#pragma once
// The eight hidden setters of one fixed value type. Each class names its
// identifier, caption, value type, native value (with the value stored when
// the pull fails) and the settings of its value; TypedSetVariable answers
// them.

#include <QColor>
#include <QString>

#include "model/types/NodePortType.h"
#include "model/types/Searcher.h"
#include "model/types/ValueMetaTypes.h"
#include "model/variables/BaseSetVariable.h"

template<class Typed> class TypedSetVariable : public BaseSetVariable
{
public:
    TypedSetVariable(bool withWidgets, bool withSequenceOutput)
        : BaseSetVariable(withWidgets, withSequenceOutput)
    {}

    QString caption() const override { return QString::fromLatin1(Typed::kCaption); }
    QString name() const override { return QString::fromLatin1(Typed::kIdentifier); }
    int valueType() const override { return toInt(Typed::kValueType); }
    std::shared_ptr<BaseNodeDataModel> clone(bool withWidgets) override
    {
        return cloneAs<Typed>(*this, withWidgets);
    }

    // The registry's prototype: settings only, no parameter objects.
    static Typed* createPrototype()
    {
        auto* node = new Typed(false, true);
        node->addParameter(Typed::valueInput());
        return node;
    }

protected:
    QVariant pulledValue() override { return pullAs(Typed::initialValue()); }
};

class SetActionVariable : public TypedSetVariable<SetActionVariable>
{
public:
    using TypedSetVariable::TypedSetVariable;
    static constexpr const char* kIdentifier = "SetActionVariable";
    static constexpr const char* kCaption = "Set Action Variable";
    static constexpr NodePortType kValueType = NodePortType::Action;
    static ActionSelector initialValue() { return ActionSelector(); }
    static ParameterDeclaration valueInput();
};

class SetBooleanVariable : public TypedSetVariable<SetBooleanVariable>
{
public:
    using TypedSetVariable::TypedSetVariable;
    static constexpr const char* kIdentifier = "SetBoolVariable";
    static constexpr const char* kCaption = "Set Boolean Variable";
    static constexpr NodePortType kValueType = NodePortType::Boolean;
    static bool initialValue() { return false; }
    static ParameterDeclaration valueInput();
};

class SetColorVariable : public TypedSetVariable<SetColorVariable>
{
public:
    using TypedSetVariable::TypedSetVariable;
    static constexpr const char* kIdentifier = "SetColorVariable";
    static constexpr const char* kCaption = "Set Color Variable";
    static constexpr NodePortType kValueType = NodePortType::Color;
    static QColor initialValue() { return QColor(Qt::black); }
    static ParameterDeclaration valueInput();
};

class SetDecimalVariable : public TypedSetVariable<SetDecimalVariable>
{
public:
    using TypedSetVariable::TypedSetVariable;
    static constexpr const char* kIdentifier = "SetDecimalVariable";
    static constexpr const char* kCaption = "Set Decimal Variable";
    static constexpr NodePortType kValueType = NodePortType::Decimal;
    static double initialValue() { return 0.0; }
    static ParameterDeclaration valueInput();
};

class SetGradientVariable : public TypedSetVariable<SetGradientVariable>
{
public:
    using TypedSetVariable::TypedSetVariable;
    static constexpr const char* kIdentifier = "SetGradientVariable";
    static constexpr const char* kCaption = "Set Gradient Variable";
    static constexpr NodePortType kValueType = NodePortType::Gradient;
    static GradientData initialValue();
    static ParameterDeclaration valueInput();
};

class SetIntegerVariable : public TypedSetVariable<SetIntegerVariable>
{
public:
    using TypedSetVariable::TypedSetVariable;
    static constexpr const char* kIdentifier = "SetIntegerVariable";
    static constexpr const char* kCaption = "Set Integer Variable";
    static constexpr NodePortType kValueType = NodePortType::Integer;
    static int32_t initialValue() { return 0; }
    static ParameterDeclaration valueInput();
};

class SetStringVariable : public TypedSetVariable<SetStringVariable>
{
public:
    using TypedSetVariable::TypedSetVariable;
    static constexpr const char* kIdentifier = "SetStringVariable";
    static constexpr const char* kCaption = "Set String Variable";
    static constexpr NodePortType kValueType = NodePortType::String;
    static QString initialValue() { return QString(); }
    static ParameterDeclaration valueInput();
};

class SetSearchVariable : public TypedSetVariable<SetSearchVariable>
{
public:
    using TypedSetVariable::TypedSetVariable;
    static constexpr const char* kIdentifier = "SetSearchVariable";
    static constexpr const char* kCaption = "Set Search Variable";
    static constexpr NodePortType kValueType = NodePortType::Search;
    // A new searcher with its default options.
    static Searcher initialValue() { return Searcher(); }
    static ParameterDeclaration valueInput();
};

// The registry's prototypes (no widgets).
BaseSetVariable* createSetActionVariableNode();
BaseSetVariable* createSetBoolVariableNode();
BaseSetVariable* createSetColorVariableNode();
BaseSetVariable* createSetDecimalVariableNode();
BaseSetVariable* createSetGradientVariableNode();
BaseSetVariable* createSetIntegerVariableNode();
BaseSetVariable* createSetStringVariableNode();
BaseSetVariable* createSetSearchVariableNode();

#pragma once
// The eight hidden getters of one fixed value type. Each class names its
// identifier, caption and types; TypedGetValueModel answers them.

#include "model/types/NodePortType.h"
#include "model/variables/BaseGetValueModel.h"

template<class Typed> class TypedGetValueModel : public BaseGetValueModel
{
public:
    explicit TypedGetValueModel(bool withWidgets)
        : BaseGetValueModel(withWidgets)
    {}

    QString caption() const override { return QString::fromLatin1(Typed::kCaption); }
    QString name() const override { return QString::fromLatin1(Typed::kIdentifier); }
    int valueType() const override { return toInt(Typed::kValueType); }
    int parameterType() const override { return toInt(Typed::kParameterType); }
    QList<int> parameterTypes() const override { return Typed::parameterTypeList(); }
    std::shared_ptr<BaseNodeDataModel> clone(bool withWidgets) override
    {
        return cloneAs<Typed>(*this, withWidgets);
    }
    static Typed* createPrototype() { return prototype<Typed>(); }
};

class ActionSourceModel : public TypedGetValueModel<ActionSourceModel>
{
public:
    using TypedGetValueModel::TypedGetValueModel;
    static constexpr const char* kIdentifier = "GetActionValue";
    static constexpr const char* kCaption = "Get Action Value";
    static constexpr NodePortType kValueType = NodePortType::Action;
    static constexpr NodeParameterType kParameterType = NodeParameterType::Action;
    static QList<int> parameterTypeList() { return {toInt(NodeParameterType::Action)}; }
};

class BooleanSourceModel : public TypedGetValueModel<BooleanSourceModel>
{
public:
    using TypedGetValueModel::TypedGetValueModel;
    static constexpr const char* kIdentifier = "GetBooleanValue";
    static constexpr const char* kCaption = "Get Boolean Value";
    static constexpr NodePortType kValueType = NodePortType::Boolean;
    static constexpr NodeParameterType kParameterType = NodeParameterType::Boolean;
    static QList<int> parameterTypeList() { return {toInt(NodeParameterType::Boolean)}; }
};

class ColorSourceModel : public TypedGetValueModel<ColorSourceModel>
{
public:
    using TypedGetValueModel::TypedGetValueModel;
    static constexpr const char* kIdentifier = "GetColorValue";
    static constexpr const char* kCaption = "Get Color Value";
    static constexpr NodePortType kValueType = NodePortType::Color;
    static constexpr NodeParameterType kParameterType = NodeParameterType::Color;
    static QList<int> parameterTypeList() { return {toInt(NodeParameterType::Color)}; }
};

class DecimalSourceModel : public TypedGetValueModel<DecimalSourceModel>
{
public:
    using TypedGetValueModel::TypedGetValueModel;
    static constexpr const char* kIdentifier = "GetDecimalValue";
    static constexpr const char* kCaption = "Get Decimal Value";
    static constexpr NodePortType kValueType = NodePortType::Decimal;
    static constexpr NodeParameterType kParameterType = NodeParameterType::Decimal;
    static QList<int> parameterTypeList() { return {toInt(NodeParameterType::Decimal)}; }
};

class GradientSourceModel : public TypedGetValueModel<GradientSourceModel>
{
public:
    using TypedGetValueModel::TypedGetValueModel;
    static constexpr const char* kIdentifier = "GetGradientValue";
    static constexpr const char* kCaption = "Get Gradient Value";
    static constexpr NodePortType kValueType = NodePortType::Gradient;
    static constexpr NodeParameterType kParameterType = NodeParameterType::Gradient;
    static QList<int> parameterTypeList() { return {toInt(NodeParameterType::Gradient)}; }
};

class IntegerSourceModel : public TypedGetValueModel<IntegerSourceModel>
{
public:
    using TypedGetValueModel::TypedGetValueModel;
    static constexpr const char* kIdentifier = "GetIntegerValue";
    static constexpr const char* kCaption = "Get Integer Value";
    static constexpr NodePortType kValueType = NodePortType::Integer;
    static constexpr NodeParameterType kParameterType = NodeParameterType::Integer;
    static QList<int> parameterTypeList()
    {
        return {toInt(NodeParameterType::Integer), toInt(NodeParameterType::List)};
    }
};

class StringSourceModel : public TypedGetValueModel<StringSourceModel>
{
public:
    using TypedGetValueModel::TypedGetValueModel;
    static constexpr const char* kIdentifier = "GetStringValue";
    static constexpr const char* kCaption = "Get String Value";
    static constexpr NodePortType kValueType = NodePortType::String;
    static constexpr NodeParameterType kParameterType = NodeParameterType::String;
    static QList<int> parameterTypeList()
    {
        return {toInt(NodeParameterType::String), toInt(NodeParameterType::FileName),
                toInt(NodeParameterType::Path), toInt(NodeParameterType::FontList)};
    }
};

class SearchSourceModel : public TypedGetValueModel<SearchSourceModel>
{
public:
    using TypedGetValueModel::TypedGetValueModel;
    static constexpr const char* kIdentifier = "GetSearchValue";
    static constexpr const char* kCaption = "Get Search Value";
    static constexpr NodePortType kValueType = NodePortType::Search;
    static constexpr NodeParameterType kParameterType = NodeParameterType::Search;
    static QList<int> parameterTypeList() { return {toInt(NodeParameterType::Search)}; }
};

// The registry's prototypes (no widgets).
BaseGetValueModel* createGetActionValueNode();
BaseGetValueModel* createGetBooleanValueNode();
BaseGetValueModel* createGetColorValueNode();
BaseGetValueModel* createGetDecimalValueNode();
BaseGetValueModel* createGetGradientValueNode();
BaseGetValueModel* createGetIntegerValueNode();
BaseGetValueModel* createGetStringValueNode();
BaseGetValueModel* createGetSearchValueNode();

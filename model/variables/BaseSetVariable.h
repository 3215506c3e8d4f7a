#pragma once

#include "model/parameters/BaseNodeParameter.h"
#include "model/variables/VariableWriterNodeModel.h"

// The hidden setters of one fixed value type ("SetIntegerVariable" and its
// seven relatives): the value is the sequence model's own parameter "value"
// (input 1); the variable row "Variable Name:" follows it in the body.
// Properties: 0 the value, 1 (and above) the variable name. The forms are
// the sequence model's, followed by the name; in JSON the name is
// "variable_name" inside "parameters".
class BaseSetVariable : public VariableWriterNodeModel
{
    Q_OBJECT

public:
    BaseSetVariable(bool withWidgets, bool withSequenceOutput);
    ~BaseSetVariable() override;

    void createEmbeddedWidget() override;
    void writeBinary(QByteArray& out) override;
    void write(QDataStream& out) override;
    bool readBinary(BinaryStreamReader& in, int version) override;
    bool read(QDataStream& in, int version) override;
    void saveParameterUndoState(QDataStream& out, int i) override;
    void saveParameter(QDataStream& out, int i) override;
    void restoreParameter(QDataStream& in, int i) override;
    QJsonObject save() const override;
    bool load(const QJsonObject& object) override;

protected:
    // The one input of every typed setter.
    enum Input
    {
        Value,
    };
    static constexpr const char* kValueCaption = "Value:";
    static constexpr const char* kValueKey = "value";

    // The native value the class stores: initial when the pull fails.
    template<typename T> QVariant pullAs(T initial) const
    {
        if (const QSharedPointer<BaseNodeParameter> value = parameter(0)) {
            value->getValue(initial);
        }
        return QVariant::fromValue(initial);
    }

    template<class Typed>
    static std::shared_ptr<BaseNodeDataModel> cloneAs(BaseNodeDataModel& prototype, bool withWidgets)
    {
        auto node = std::make_shared<Typed>(withWidgets, false);
        node->copyFrom(prototype, withWidgets);
        return node;
    }
};

#pragma once

#include <QList>

#include "model/variables/ValueSourceNodeModel.h"

// The hidden getters of one fixed value type ("GetIntegerValue" and its
// seven relatives): the sources of the Get Value node without its type
// selector. The class answers the value type and parameter type; nothing
// converts the node to another type and it has no port undo.
//
// Body rows: 0 the source row "Value Type:", 1 the constant while the source
// is the constant; the output's label sits in the right column.
//
// JSON: {"name": identifier, "parameters": {"var_type": SOURCE KIND,
// "var_name": source name (not for the constant), "const_val": the
// constant}}. Unlike Get Value, "var_type" holds the source kind here (old
// files write "type" instead); files depend on both meanings.
class BaseGetValueModel : public ValueSourceNodeModel
{
    Q_OBJECT

public:
    explicit BaseGetValueModel(bool withWidgets);
    ~BaseGetValueModel() override;

    void createEmbeddedWidget() override;
    void writeBinary(QByteArray& out) override;
    void write(QDataStream& out) override;
    bool readBinary(BinaryStreamReader& in, int version) override;
    bool read(QDataStream& in, int version) override;
    void saveUndoState(QDataStream& out) override;
    void restoreUndoState(QDataStream& in) override;
    QJsonObject save() const override;
    bool load(const QJsonObject& object) override;

    // The parameter types of the node's value type (nothing calls it).
    virtual QList<int> parameterTypes() const = 0;

    // The constant and the value holder for the class's types, made with the
    // widgets flag for the constant.
    void rebuildConstantParameter(bool withWidgets);

protected:
    int constantRow() const override { return 1; }
    // A clone of the prototype: the constant, the output, then the body.
    template<class Typed>
    static std::shared_ptr<BaseNodeDataModel> cloneAs(BaseGetValueModel& prototype, bool withWidgets)
    {
        auto node = std::make_shared<Typed>(withWidgets);
        node->rebuildConstantParameter(withWidgets);
        node->copyOutputsFrom(prototype, withWidgets);
        node->createEmbeddedWidgetIf(withWidgets);
        return node;
    }
    // A prototype: the constant without widgets and the output.
    template<class Typed> static Typed* prototype()
    {
        auto* node = new Typed(false);
        node->rebuildConstantParameter(false);
        node->addOutput(node->valueType(), QStringLiteral("result"), QStringLiteral("Result"));
        return node;
    }

private:
    // After a reader: the source row takes the lists, then the constant is
    // read, then the node is re-measured.
    void refreshBeforeConstant();
    void announceRead();
};

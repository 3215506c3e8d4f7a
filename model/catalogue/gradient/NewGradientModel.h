#pragma once
// The New Gradient node in the editor: the source of gradient values. Its
// gradient is node state (no parameter, no input port), edited in the node
// body's preview row, saved as {"name": "NewGradient", "parameters":
// {"gradient": {...}}}, and every edit in the body is one undo step through
// the node-property undo operations (property 0: the gradient before and
// after the edit).
#include <QSharedPointer>

#include "base/values/GradientData.h"
#include "canvas/AbstractNodeWidgetItem.h"
#include "model/nodes/BaseNodeDataModel.h"

class GradientNodeWidgetItem;

class NewGradientModel : public BaseNodeDataModel
{
    Q_OBJECT

public:
    explicit NewGradientModel(bool withWidgets);
    ~NewGradientModel() override;

    QString caption() const override;
    QString name() const override;
    unsigned nPorts(QtNodes::PortType portType) const override;
    QtNodes::NodeDataType dataType(QtNodes::PortType portType, QtNodes::PortIndex index) const override;
    std::shared_ptr<QtNodes::NodeData> outData(QtNodes::PortIndex index) override;
    QWidget* embeddedWidget() override { return nullptr; }

    QJsonObject save() const override;
    // True when "parameters" holds a "gradient" object; otherwise the
    // gradient is emptied (no stops, smoothness 100) and the result is false.
    bool load(const QJsonObject& object) override;

    QSharedPointer<BaseNodeParameter> parameter(int i) const override;
    void createEmbeddedWidget() override;
    void writeBinary(QByteArray& out) override;
    void write(QDataStream& out) override;
    bool readBinary(BinaryStreamReader& in, int version) override;
    bool read(QDataStream& in, int version) override;
    void saveUndoState(QDataStream& out) override;
    void restoreUndoState(QDataStream& in) override;
    void saveParameterUndoState(QDataStream& out, int i) override;
    void saveParameter(QDataStream& out, int i) override;
    void restoreParameter(QDataStream& in, int i) override;
    // Starts with the default gradient, not this node's.
    std::shared_ptr<BaseNodeDataModel> clone(bool withWidgets) override;

    const GradientData& gradient() const { return m_gradient; }
    GradientNodeWidgetItem* bodyItem() const { return m_bodyItem.data(); }

    static const QString kIdentifier;
    static QString newGradientHelpText();

public slots:
    void onUserValueChanged(QtNodes::AbstractNodeWidgetItem* item);
    void onValueChanged(const GradientData& gradient);
    void onUserGradientChanged(const GradientData& previous);

private:
    // Shows the current gradient in the body item, when there is one.
    void refreshBodyItem();

    GradientData m_gradient;
    GradientData m_previousGradient;
    QSharedPointer<GradientNodeWidgetItem> m_bodyItem;
    bool m_withWidgets = false;
};

// The prototype the registry keeps: no widgets, the help text, the output.
NewGradientModel* Instantiate_NewGradientNode();

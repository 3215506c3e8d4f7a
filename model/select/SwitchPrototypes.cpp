#include "model/select/SwitchPrototypes.h"

#include "base/catalogue/HelpText.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/parameters/SequenceNodeParameterSettings.h"
#include "model/types/NodePortType.h"

void describeSwitchPrototype(BaseNodeDataModel& prototype, const QString& caption, const QString& kind,
                             const ParameterDeclaration& indexInput, int indexValueType)
{
    const std::string title = caption.toStdString();
    const std::string body =
        "Routes execution to the dynamic output whose condition matches the " + kind.toStdString() +
        " <b>Index</b>.<br>When no condition matches, execution continues from the "
        "<b>Default</b> output. Use the <b>Add condition</b> button to add more branches.";
    prototype.setHelpFunction([title, body] { return QString::fromStdString(makeHelpText(title, body)); });
    prototype.addParameter(QSharedPointer<BaseNodeParameterSettings>(new SequenceNodeParameterSettings(
        0, QStringLiteral("Sequence"), QStringLiteral("seq_in"), QString(), false, false)));
    prototype.addParameter(indexInput);
    prototype.addOutput(toInt(NodePortType::Sequence), QStringLiteral("seq_out"), QStringLiteral("Default"));
    prototype.addOutput(indexValueType, QStringLiteral("index"), QStringLiteral("Index"));
}

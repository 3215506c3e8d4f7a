#pragma once
// The base of every node model of the plug-in: ports as shared settings with
// one port data per input, a link per port, the cache of the last value
// pulled through each input link, the execution protocol the run engine
// drives, and the node's JSON and binary forms. It implements the neutral
// node interface, so the catalogue's callbacks run on it unchanged.
//
// Values are pulled: reading an input asks the linked upstream node's
// computeOutput, under the lifetime the upstream node reported with the
// value (NodeOutputCacheLifetime). An unlinked input's own value is read
// once and kept for the life of the model. An Integer linked into a List
// input is read as the position of one of its items and gives that item's
// value; a List input's own value is the item's value as the file holds it.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/catalogue/CatalogueNode.h"
#include "base/catalogue/FailureReasonSink.h"
#include "base/catalogue/PullDepth.h"
#include "plugin/model/BaseNodePortData.h"
#include "plugin/model/BaseNodePortSettings.h"
#include "plugin/model/InlineVector.h"
#include "plugin/model/PortLink.h"
#include "plugin/model/PortNameIndex.h"
#include "plugin/model/PortSettingsList.h"

namespace plugin {

class BaseSceneContext;
class BaseNodeDataModel;

using NodeModelPtr = std::shared_ptr<BaseNodeDataModel>;
// A node's links of one side, the first inside the node: most nodes have a
// single output.
using PortLinks = InlineVector<PortLink, 1>;
// Installed by the run engine before each execution; called by nodeExecuted.
using ExecutedHandler = std::function<void(BaseNodeDataModel& node, OSErr result)>;

class BaseNodeDataModel : public CatalogueNode,
                          public FailureReasonSink,
                          public std::enable_shared_from_this<BaseNodeDataModel>
{
public:
    explicit BaseNodeDataModel(bool hasCheckedValue);
    ~BaseNodeDataModel() override;

    // ---- ports ----
    virtual unsigned inputPortCount() const { return static_cast<unsigned>(m_inputs.size()); }
    virtual unsigned outputCount() const { return static_cast<unsigned>(m_outputs.size()); }
    void addPort(PortType kind, const PortSettingsPtr& settings);
    // Room for count more ports of kind, so that adding them moves nothing.
    void reservePorts(PortType kind, std::size_t count);
    // A node with a checked value counts one input more: the check-status
    // input ("checkStatus"), the port past its regular inputs.
    virtual unsigned portCount(PortType kind) const;
    virtual PortSettingsPtr portSettings(PortType kind, PortIndex index) const;
    void removePorts(PortType kind, int first, int count);
    void copyPortsFrom(PortType kind, const BaseNodeDataModel& other);
    virtual void createPortData();
    // The value type id; kNoPortTypeId for a port that does not exist.
    virtual std::int32_t portValueType(PortType kind, PortIndex index) const;
    virtual std::string portName(PortType kind, PortIndex index) const;
    // -1 when the kind has no port of that id.
    virtual std::int32_t portIndex(PortType kind, const std::string& id) const;
    // Input ports before the first declared parameter (the sequence input of
    // sequence models); getInputValue of sequence models counts past it.
    virtual unsigned firstParameterInput() const { return 0; }
    // Whether the port is the check-status input of a node with a checked
    // value: an Integer input named "checkStatus" that has no port data; a
    // connection into it is the checked-value link (connectInput), so the
    // linked value decides the dialog.
    bool isCheckedValuePort(PortType kind, PortIndex index) const;
    const PortDataPtr& inputPortData(PortIndex index) const;
    // Asks the processor early for what finding a port by id and its value
    // type read of this node: its own tables and the members of the class
    // behind it. A load's connection pass asks a few nodes ahead of the one
    // it joins, since the nodes it made have left the caches by then.
    void prefetchPortLookups() const;

    void addInput(const PortSettingsPtr& settings) { addPort(PortType::In, settings); }
    // Settings of the value type made by the registry.
    void addOutput(std::int32_t valueType, const std::string& id);

    // ---- identity ----
    std::uint32_t id() const { return m_id; }
    void setId(std::uint32_t id) { m_id = id; }
    virtual bool runsNestedGraph() const { return false; }
    virtual bool isCustomNode() const { return false; }
    virtual bool isLibraryNode() const { return false; }
    virtual std::string libraryId() const { return std::string(); }
    virtual bool flag() const { return true; }
    virtual std::string name() const = 0;
    virtual std::u16string caption() const = 0;
    virtual NodeModelPtr clone() const = 0;

    // ---- run context ----
    virtual void setStopFlag(const std::shared_ptr<std::atomic<bool>>& stopFlag);
    virtual void setSceneContext(BaseSceneContext* context);
    virtual void releaseRunContext() {}

    // ---- links ----
    virtual bool connectInput(const NodeModelPtr& source, PortIndex sourcePort, PortIndex inPort);
    virtual bool disconnectInput(const NodeModelPtr& source, PortIndex sourcePort, PortIndex inPort);
    virtual bool connectOutput(const NodeModelPtr& target, PortIndex targetPort, PortIndex outPort);
    virtual bool disconnectOutput(const NodeModelPtr& target, PortIndex targetPort, PortIndex outPort);
    bool connectCheckedValue(const NodeModelPtr& source, PortIndex sourcePort);
    bool disconnectCheckedValue();
    bool hasInputLink(PortIndex index) const;
    const PortLink& inputLink(PortIndex index) const { return m_inputLinks.at(index); }
    const PortLink& outputLink(PortIndex index) const { return m_outputLinks.at(index); }
    std::size_t outputLinkCount() const { return m_outputLinks.size(); }

    // ---- values ----
    virtual bool getInputValue(PortIndex index, ValueHolder& value, NodeOutputCacheLifetime& lifetime);
    bool getInputValueChecked(PortIndex index, ValueHolder& value, NodeOutputCacheLifetime& lifetime,
                              bool& checked);
    // The checked flag of the input's port data (sequence models count past
    // the sequence input, as getInputValue does).
    bool isInputPortChecked(PortIndex index) const;
    virtual bool computeOutput(PortIndex port, ValueHolder& value, NodeOutputCacheLifetime& lifetime);
    virtual void invalidateInputCaches();
    // The Integer pulled through the checked-value link when there is one
    // and it gives one, else the stored checked value.
    std::int32_t checkedValue();
    bool hasCheckedValue() const { return m_hasCheckedValue; }
    void setCheckedValue(std::int32_t value) { m_checkedValue = value; }
    std::int32_t storedCheckedValue() const { return m_checkedValue; }

    // Typed getters: pull input index, raise lifetime by the input's, and
    // hand out the value. False (out and lifetime untouched) when the pull
    // fails; a holder of another class throws std::bad_any_cast.
    template<class T> bool getTypedInput(PortIndex index, T& out, NodeOutputCacheLifetime& lifetime)
    {
        ValueHolder value;
        NodeOutputCacheLifetime read = KeepUntilReset;
        if (!getInputValue(index, value, read))
            return false;
        raiseLifetime(lifetime, read);
        out = std::any_cast<const T&>(value);
        return true;
    }
    template<class T>
    bool getTypedInputChecked(PortIndex index, T& out, bool& checked, NodeOutputCacheLifetime& lifetime)
    {
        ValueHolder value;
        NodeOutputCacheLifetime read = KeepUntilReset;
        if (!getInputValueChecked(index, value, read, checked))
            return false;
        raiseLifetime(lifetime, read);
        out = std::any_cast<const T&>(value);
        return true;
    }

    // ---- execution ----
    std::uint32_t step() const { return m_step; }
    void setStep(std::uint32_t step) { m_step = step; }
    std::int32_t entryPort() const { return m_entryPort; }
    void setExecutedHandler(ExecutedHandler handler) { m_executedHandler = std::move(handler); }
    virtual bool execute(int inPort, bool flag);
    void nodeExecuted(OSErr result);
    virtual bool isLoop() const { return false; }
    virtual bool isCompleted() const { return true; }
    virtual int sequenceInputCount() const { return 0; }
    virtual int sequenceOutputCount() const { return 0; }
    virtual NodeModelPtr previousNode(PortIndex) const { return nullptr; }
    virtual NodeModelPtr nextNodeAt(PortIndex) const { return nullptr; }
    virtual NodeModelPtr nextNode() const { return nullptr; }
    virtual int nextNodeInPort() const { return -1; }
    // A value the node needed that a query could not get (a ValueRefused
    // met while it executed): the query node as the run's messages name it,
    // kept until clearRefusal (the run engine's, before each execution);
    // empty when none. A command node reports the query's error; a flow node
    // also ends its chain.
    void noteRefusal(const ValueRefused& refused);
    // The input a flow node decides by (read() gives whether it was read):
    // noErr when it was; the query's error, noted, when a query refused the
    // value; paramErr when it could not be read or its read threw. A refused
    // pull that must end the run (PullTooDeep) goes on.
    template<class Read> OSErr readDecidingInput(Read read)
    {
        try {
            return read() ? noErr : paramErr;
        } catch (const ValueRefused& refused) {
            noteRefusal(refused);
            return refused.error();
        } catch (...) {
            rethrowRefusedPull();
            return paramErr;
        }
    }
    // What a node that does not run on a refused value does: notes the
    // refusal and reports the query's error; false, for execute to return.
    bool failOnRefusal(const ValueRefused& refused)
    {
        noteRefusal(refused);
        nodeExecuted(refused.error());
        return false;
    }
    const std::string& refusedBy() const;
    // What the host said of that query's refusal; empty when nothing.
    const std::string& refusedReason() const;
    void clearRefusal();

    // ---- forms ----
    virtual bool loadFromJson(const rapidjson::Value& value, std::uint32_t version);
    virtual rapidjson::Value saveToJson(JsonAllocator& allocator) const;
    virtual bool loadFromBinData(ByteArrayReader& reader, std::uint32_t version);
    virtual bool saveToBinData(ByteVector& out) const;

    // ---- what the bridge of neutral descriptions uses ----
    // The value of declared output index set by setOutput; the empty value of
    // its type when none is set.
    ValueHolder declaredOutputValue(unsigned index) const;
    void clearDeclaredOutput(unsigned index);
    // The largest lifetime among the inputs the neutral interface read since
    // the last reset: what a described node's compute reports.
    void resetReadLifetime()
    {
        m_readLifetime = KeepUntilReset;
        m_outputWithheld = false;
        m_refusedError = noErr;
    }
    NodeOutputCacheLifetime readLifetime() const { return m_readLifetime; }
    // Whether the compute since the last reset gave no value.
    bool outputWithheld() const { return m_outputWithheld; }
    // The error of the query that refused its value since the last reset
    // (refuseOutput); noErr when none.
    OSErr outputRefusal() const { return m_refusedError; }
    // Throws the refusal (ValueRefused with the node's label) to the node
    // that reads this one, where its compute since the last reset refused.
    void passOnRefusal() const;
    // Outputs before the first declared output (a sequence output).
    unsigned firstDeclaredOutput() const;

    // ---- the neutral node interface ----
    NodeSide side() const override { return NodeSide::Plugin; }
    std::string identifier() const override { return name(); }
    std::string captionText() const override;
    int inputCount() const override;
    bool readInput(int index, NodeValue& value) override;
    bool isInputChecked(int index) const override;
    // The "text" a parameter's record held beside its value (a list that
    // keeps its item's text), while the input is not linked.
    bool readInputItemText(int index, std::string& text) const override;
    int dialogValue() const override;
    int declaredOutputCount() const override;
    bool setOutput(int index, const NodeValue& value) override;
    using CatalogueNode::setOutput;
    void setResultObject(std::shared_ptr<NodeResultObject> result) override
    {
        m_resultObject = std::move(result);
    }
    std::shared_ptr<NodeResultObject> resultObject() const override { return m_resultObject; }
    void withholdOutput() override { m_outputWithheld = true; }
    void refuseOutput(OSErr error) override
    {
        m_outputWithheld = true;
        m_refusedError = error;
        // The reason of this refusal, if any, is told next.
        if (m_seldomUsed)
            m_seldomUsed->failureReason.clear();
    }
    void recomputeOnEveryRead() override { raiseLifetime(m_readLifetime, RecomputeAlways); }
    // A failure told without words takes why the last get of this thread
    // was refused, where one was (FailureReason.h); a success or a failure
    // with words leaves it behind.
    void reportExecuted(OSErr result) override;
    void reportFailureReason(const std::string& reason) override { seldomUsed().failureReason = reason; }
    // The reason told with the node's last failing result, handed over once
    // (empty when none was told).
    std::string takeFailureReason();
    std::int32_t requestId() const override { return m_requestId.load(); }
    void setRequestId(std::int32_t id) override { m_requestId.store(id); }

protected:
    // The first argument of the constructors only clones call: they are
    // public for make_shared, and only the models can name this type.
    struct CloneKey
    {
        explicit CloneKey() = default;
    };

    // A value pulled through input index's link: an Integer into a List
    // input is a position among its items, clamped to them, and becomes that
    // item's value; any other value is left as it is.
    void selectLinkedListItem(PortIndex index, ValueHolder& value) const;
    // Pulls through a link as getInputValue does for linked inputs.
    bool pullThroughLink(PortLink& link, std::map<const BaseNodeDataModel*, std::int32_t>& steps,
                         ValueHolder& value, NodeOutputCacheLifetime& lifetime);
    // The step bookkeeping of links coming from source.
    std::map<const BaseNodeDataModel*, std::int32_t>& stepOfSource() { return m_stepOfSource; }

    // Reads the per-input blocks (uint16 count, then id, size, block) into
    // the inputs' port data; blocks of ids that no input has, or that are
    // keys of skippedIds, are passed over.
    void readInputBlocks(ByteArrayReader& reader, std::uint32_t version,
                         const std::map<std::string, std::string>* skippedIds = nullptr);
    void writeInputBlocks(ByteVector& out) const;
    // "parameters" members read into and written from the inputs' port data.
    void readParametersJson(const rapidjson::Value& value);
    rapidjson::Value parametersJson(JsonAllocator& allocator) const;

    PortSettingsList m_inputs;
    PortSettingsList m_outputs;
    std::vector<PortDataPtr> m_inputData;
    PortLinks m_inputLinks;
    PortLinks m_outputLinks;
    PortNameIndex m_inputNames;
    PortNameIndex m_outputNames;
    std::int32_t m_entryPort = -1;

private:
    // What few nodes use, made when first needed, so that the many others
    // are the smaller: the item texts of the parameter records that held one
    // (by input id), the link of the checked value, the reason of a failed
    // command and the query whose value the last execution was refused.
    struct SeldomUsed
    {
        std::map<std::string, std::string> itemTexts;
        PortLink checkedValueLink;
        std::string failureReason;
        std::string refusedBy;
        std::string refusedReason;
    };
    SeldomUsed& seldomUsed();
    // The item text kept for an input; null when none.
    const std::string* itemText(const std::string& inputId) const;

    bool m_hasCheckedValue;
    std::int32_t m_checkedValue = 0;
    std::map<const BaseNodeDataModel*, std::int32_t> m_stepOfSource;
    std::uint32_t m_id = 0;
    std::uint32_t m_step = 0;
    std::unique_ptr<SeldomUsed> m_seldomUsed;
    ExecutedHandler m_executedHandler;
    std::vector<ValueHolder> m_declaredOutputs;
    std::shared_ptr<NodeResultObject> m_resultObject;
    std::atomic<std::int32_t> m_requestId{0};
    NodeOutputCacheLifetime m_readLifetime = KeepUntilReset;
    bool m_outputWithheld = false;
    OSErr m_refusedError = noErr;
};

// Reads one port value block (uint32 size, then the value with its checked
// byte) into data and places the reader at the block's end. A block its port
// data cannot read (cut short, of another type, or empty as the editor writes
// a Sequence input's) is passed over: the block's size keeps the rest of the
// record in step.
void readPortDataBlock(ByteArrayReader& reader, const PortDataPtr& data, std::uint32_t version);

// Result setters of compute callbacks.
template<class T> void setResultValue(ValueHolder& holder, const T& value)
{
    holder = value;
}
template<class T> void setResultValueMove(ValueHolder& holder, T&& value)
{
    holder = std::forward<T>(value);
}

} // namespace plugin

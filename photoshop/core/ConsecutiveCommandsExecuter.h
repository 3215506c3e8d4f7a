#pragma once
// A chain of events played one after another for one node: each step is
// requested asynchronously when the previous one completed without error; the
// node hears 0 after the last step, or the first error, exactly once.
//
// Builders hold the queue through the shared pointer of create, whose deleter
// frees it only while it is idle; once started, the completion chain owns it
// and frees it when the chain ends.
#include <atomic>
#include <cstdint>
#include <list>
#include <memory>

#include "base/catalogue/NodeInterface.h"
#include "photoshop/core/Auto_PIActionDescriptor.h"

// One step of a queued chain.
class BaseCommandInfo
{
public:
    virtual ~BaseCommandInfo() = default;
    // 0 for PhotoshopCommandInfo, 1 for the file step after a save.
    virtual int kind() const = 0;
    virtual OSErr execute(AsyncPlayCompletion completion, void* callerData, std::int32_t* requestId,
                          NodeInterface* node) = 0;
};

// An event played asynchronously with the descriptor its builder gave up.
class PhotoshopCommandInfo : public BaseCommandInfo
{
public:
    // Takes the descriptor over from its owner (owns is cleared there).
    PhotoshopCommandInfo(DescriptorEventID event, Auto_PIActionDescriptor& descriptor,
                         PIDialogPlayOptions options);
    ~PhotoshopCommandInfo() override;

    int kind() const override { return 0; }
    OSErr execute(AsyncPlayCompletion completion, void* callerData, std::int32_t* requestId,
                  NodeInterface* node) override;

    DescriptorEventID event() const { return m_event; }
    PIDialogPlayOptions options() const { return m_options; }

private:
    DescriptorEventID m_event;
    PIActionDescriptor m_descriptor;
    PIDialogPlayOptions m_options;
};

class ConsecutiveCommandsExecuter
{
public:
    static std::shared_ptr<ConsecutiveCommandsExecuter> create(NodeInterface* node);

    void append(std::shared_ptr<BaseCommandInfo> step);
    std::shared_ptr<BaseCommandInfo> takeFirst();
    // Frees the queue when it is still idle.
    void releaseIfIdle();
    bool isEmpty() const { return m_steps.empty(); }
    bool isIdle() const { return !m_started->load(); }
    NodeInterface* node() const { return m_node; }

    // Starts the chain: reports 0 at once for an empty queue, else requests
    // the first step. Returns the request's result.
    static OSErr start(std::shared_ptr<ConsecutiveCommandsExecuter>& queue);

private:
    explicit ConsecutiveCommandsExecuter(NodeInterface* node)
        : m_node(node)
        , m_started(std::make_shared<std::atomic<bool>>(false))
    {}
    friend void OnQueuedCommandPlayed(std::int32_t, OSErr, PIActionDescriptor, void*, std::int32_t, void*);

    std::list<std::shared_ptr<BaseCommandInfo>> m_steps;
    NodeInterface* m_node;
    // Set once a chain owns the queue. The builder's deleter reads this flag
    // and not the queue, which the chain may already have freed.
    std::shared_ptr<std::atomic<bool>> m_started;
};

// Completion of a queued step: goes on with the next step or ends the chain.
void OnQueuedCommandPlayed(std::int32_t requestId, OSErr error, PIActionDescriptor result, void* queue,
                           std::int32_t reserved, void* reservedData);

#pragma once
// A run context for tests, with the protocol of the editor's run contexts:
// every node gets the run's stop flag and a loop reset before the first
// step; each node is executed with its nodeExecuted connected queued and
// unique, so the run always goes on from the event loop; loop nodes that are
// not completed go on a loop stack with their entry port, and a chain that
// ends returns to the innermost loop; when the stack is empty the run is
// finished and every node releases the run.
#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

#include "model/nodes/BaseNodeDataModel.h"

class RunContextDouble : public QObject
{
    Q_OBJECT

public:
    struct Step
    {
        QString caption;
        OSErr result;
        int entryPort;
    };

    void addNode(std::shared_ptr<BaseNodeDataModel> node);
    // The graph model's order: the in node hears of the connection first.
    static void connectNodes(const std::shared_ptr<BaseNodeDataModel>& out, int outPort,
                             const std::shared_ptr<BaseNodeDataModel>& in, int inPort);
    static void disconnectNodes(const std::shared_ptr<BaseNodeDataModel>& out, int outPort,
                                const std::shared_ptr<BaseNodeDataModel>& in, int inPort);

    // Starts a run at first (entry port -1) with the execute flag given.
    void start(const std::shared_ptr<BaseNodeDataModel>& first, bool flag = false);
    // Spins the event loop until the run finished or stopped; false on time-out.
    bool runToEnd(int timeoutMs = 2000);
    void requestStop();

    const QList<Step>& steps() const { return m_steps; }
    QStringList executedCaptions() const;
    const QStringList& startedCaptions() const { return m_started; }
    bool isFinished() const { return m_finished; }
    int releasedNodes() const { return m_released; }
    std::shared_ptr<bool> stopFlag() const { return m_stopFlag; }

Q_SIGNALS:
    void nodeStarted(const QString& caption);
    void finished();

private Q_SLOTS:
    void onNodeExecuted(BaseNodeDataModel* node, OSErr result);

private:
    void run(const std::shared_ptr<BaseNodeDataModel>& node, int entryPort);
    std::shared_ptr<BaseNodeDataModel> holderOf(BaseNodeDataModel* node) const;
    void finish();

    std::vector<std::shared_ptr<BaseNodeDataModel>> m_nodes;
    std::vector<std::shared_ptr<BaseNodeDataModel>> m_loopStack;
    std::vector<int> m_loopPorts;
    std::shared_ptr<bool> m_stopFlag;
    QList<Step> m_steps;
    QStringList m_started;
    bool m_flag = false;
    bool m_finished = false;
    bool m_running = false;
    int m_released = 0;
};

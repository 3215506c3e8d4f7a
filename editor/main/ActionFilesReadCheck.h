#pragma once
#include "editor/main/ActionCaptionCodec.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <thread>

// Finds out, on a thread of its own, which action files cannot be read, so
// that the actions list can mark their cards while the window is already in
// use. The check is called on that thread only; each answer comes back on
// the owner's thread through checked(), in the order the files were asked
// for. Destroying the object drops the files not looked at yet and waits a
// moment for the one being looked at; a look that takes longer ends on its
// own, unanswered, so that the program's quit never waits for it.
class ActionFilesReadCheck : public QObject
{
    Q_OBJECT
public:
    using Check = ActionCaptionCodec::ReadProblem;

    explicit ActionFilesReadCheck(Check check, QObject* parent = nullptr);
    ~ActionFilesReadCheck() override;

    // Queues the files after those asked for before.
    void check(const QStringList& fileNames);
    // Files asked for whose answer has not been given yet.
    int pending() const;

signals:
    // What keeps the file from being read, empty when it reads; passing as
    // ActionReadProblem has it.
    void checked(const QString& fileName, const QString& problem, bool passing);

private:
    // What the thread shares with the object; it outlives the object when
    // the thread is left to end on its own.
    struct State;

    // The thread: owner is only reached while state->stopping is not set.
    static void run(ActionFilesReadCheck* owner, const std::shared_ptr<State>& state);
    void answer(const QString& fileName, const ActionReadProblem& problem);

    const std::shared_ptr<State> m_state;
    // Asked for and not yet answered on the owner's thread; owner's thread only.
    int m_pending = 0;
    std::thread m_thread;
};

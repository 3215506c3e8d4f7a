#pragma once
#include "editor/main/ActionCaptionCodec.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// Finds out, on the program's worker for it (WorkerThread.h, made at the
// start), which action files cannot be read, so that the actions list can
// mark their cards while the window is already in use. The check is called
// on that worker only; each answer comes back on the owner's thread through
// checked(), in the order the files were asked for. Destroying the object
// drops the files not looked at yet and does not wait for the one being
// looked at: that look ends on its own, unanswered.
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
    // What the worker shares with the object; it outlives the object while
    // a look goes on.
    struct State;

    // The worker's job, which looks at every file queued: owner is only
    // reached while state->stopping is not set.
    static void run(ActionFilesReadCheck* owner, const std::shared_ptr<State>& state);
    void answer(const QString& fileName, const ActionReadProblem& problem);

    const std::shared_ptr<State> m_state;
    // Asked for and not yet answered on the owner's thread; owner's thread only.
    int m_pending = 0;
};

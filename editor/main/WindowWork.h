#pragma once
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>

class QDialog;
class QWidget;

// Long work of the main window done off its thread. The work runs on the
// program's file worker (WorkerThread.h), while the window's own thread turns
// its event loop: the window paints, timers and the link are served, the
// user's input is held back and a wait cursor shows. Work that takes longer
// than a moment shows a box over the window that says what goes on and how
// far it went. run() returns once the work is done.
class WindowWork : public QObject
{
    Q_OBJECT
public:
    // How far the work went, told from the work's thread.
    class Progress
    {
    public:
        void stepDone() { m_done.fetch_add(1, std::memory_order_relaxed); }
        int done() const { return m_done.load(std::memory_order_relaxed); }

    private:
        std::atomic<int> m_done{0};
    };
    using Job = std::function<void(Progress& progress)>;

    // The box waits this long before it shows.
    static constexpr int kBoxDelayMs = 1000;

    // boxDelayMs: how long work goes on before its box shows.
    explicit WindowWork(QWidget* window, int boxDelayMs = kBoxDelayMs);
    ~WindowWork() override;

    // Runs the work on the worker and returns once it is done. text is what
    // the box says; steps how many the work tells done (the box's bar shows
    // work going on without a measure below two). Work given while another
    // runs (from the event loop this one turns) runs after it.
    void run(const QString& text, int steps, Job job);
    // The box of the work now running, shown or not; null between works.
    QDialog* box() const { return m_box; }
    // How many boxes were shown.
    int boxesShown() const { return m_boxesShown; }

signals:
    // The box of a work was shown (a moment after the work began).
    void boxShown();

private:
    QWidget* const m_window;
    const int m_boxDelayMs;
    QDialog* m_box = nullptr;
    int m_boxesShown = 0;
};

// The box of a wait over the window, not shown yet: the title, the text and a
// bar that shows work going on (without a measure until a range is set).
QDialog* makeWaitBox(QWidget* parent, const QString& title, const QString& text);

/*
 * Runs a job on a worker thread while the calling thread waits, with input filtered and a wait
 * cursor set. One timer shows the box after the delay and another copies the job's step count into
 * its bar. All of it is undone in run() after the wait, and since runs can nest, m_box goes back
 * to the outer run's box.
 */
#include "editor/main/WindowWork.h"

#include "editor/shell/WorkerWait.h"
#include "link/core/UserInputBlocker.h"
#include "platform/system/WorkerThread.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// How often a shown box's bar follows the work.
constexpr int kBarIntervalMs = 100;

} // namespace

QDialog* makeWaitBox(QWidget* parent, const QString& title, const QString& text)
{
    auto* box = new QDialog(parent);
    box->setWindowTitle(title);
    box->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    box->setWindowModality(Qt::ApplicationModal);
    box->setMinimumWidth(320);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(new QLabel(text, box));
    auto* bar = new QProgressBar(box);
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    layout->addWidget(bar);
    return box;
}

WindowWork::WindowWork(QWidget* window, int boxDelayMs)
    : QObject(window)
    , m_window(window)
    , m_boxDelayMs(boxDelayMs)
{}

WindowWork::~WindowWork() = default;

void WindowWork::run(const QString& text, int steps, Job job)
{
    UserInputBlocker blocker;
    qApp->installEventFilter(&blocker);
    QApplication::setOverrideCursor(Qt::WaitCursor);

    // The box of an outer work waits while this one runs.
    QDialog* const outerBox = m_box;
    // The window owns the box and may delete it during the wait; the QPointer then turns null,
    // which both timers check before touching the box or bar.
    QPointer<QDialog> box = makeWaitBox(m_window, m_window->windowTitle(), text);
    m_box = box;
    auto* bar = box->findChild<QProgressBar*>();
    if (steps > 1)
        bar->setRange(0, steps);

    Progress progress;
    QTimer showBox;
    showBox.setSingleShot(true);
    connect(&showBox, &QTimer::timeout, this, [this, &box] {
        if (!box)
            return;
        ++m_boxesShown;
        box->show();
        emit boxShown();
    });
    QTimer follow;
    connect(&follow, &QTimer::timeout, this, [&box, &progress, bar, steps] {
        if (box && box->isVisible() && steps > 1)
            bar->setValue(progress.done());
    });
    showBox.start(m_boxDelayMs);
    follow.start(kBarIntervalMs);
    // The job uses progress and job by reference from this stack frame, which is sound because the
    // call returns after the job is done.
    runOnWorkerAndWait(worker(Work::FileReads), [&progress, &job] { job(progress); });
    follow.stop();
    showBox.stop();
    delete box.data();
    m_box = outerBox;
    QApplication::restoreOverrideCursor();
    qApp->removeEventFilter(&blocker);
}

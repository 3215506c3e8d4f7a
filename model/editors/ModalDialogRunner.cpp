/*
 * Runs modal dialogs through one replaceable function and keeps file descriptors available while
 * they are open. exec and chooseFiles each hold a reserve step around the dialog, and
 * chooseFileToSave goes through chooseFiles. fillThreadPool stands apart and starts the shared
 * pool's threads ahead of need.
 */
#include "model/editors/ModalDialogRunner.h"

#include "platform/system/DescriptorReserve.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <memory>

namespace {

int run(ModalDialogRunner::Runner& runner, QDialog& dialog)
{
    return runner ? runner(dialog) : dialog.exec();
}

} // namespace

int ModalDialogRunner::exec(QDialog& dialog)
{
    const DescriptorReserve::ForStep step;
    return run(runner(), dialog);
}

QStringList ModalDialogRunner::chooseFiles(QWidget* parent, const std::function<void(QFileDialog&)>& configure)
{
    // Declared before the dialog, so it is destroyed after it: the reserve is taken back only once
    // the dialog has gone.
    const DescriptorReserve::ForStep step;
    if (!step.room()) {
        // A box makes nothing of its own: it is shown at any table.
        QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(),
                        QCoreApplication::translate("ModalDialogRunner",
                                                    "The file dialog cannot be opened: the editor has no file "
                                                    "descriptors left, too many files and connections are open."),
                        QMessageBox::Ok, parent);
        box.setInformativeText(QCoreApplication::translate(
            "ModalDialogRunner", "Close some of them (or raise the limit of open files) and try again."));
        // Uses run rather than exec, because this function already holds a step; an installed
        // runner receives the box too.
        run(runner(), box);
        return {};
    }
    QFileDialog dialog(parent);
    configure(dialog);
    return run(runner(), dialog) == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

QString ModalDialogRunner::chooseFileToSave(QWidget* parent, const QString& caption, const QString& folder,
                                            const QString& filter)
{
    // Capturing by reference is fine, as chooseFiles calls the function before it returns.
    const QStringList chosen = chooseFiles(parent, [&](QFileDialog& dialog) {
        dialog.setWindowTitle(caption);
        dialog.setDirectory(folder);
        dialog.setNameFilter(filter);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
    });
    return chosen.isEmpty() ? QString() : chosen.first();
}

void ModalDialogRunner::setRunner(Runner newRunner)
{
    runner() = std::move(newRunner);
}

ModalDialogRunner::Runner& ModalDialogRunner::runner()
{
    // Starts empty, which makes run fall back to QDialog::exec.
    static Runner current;
    return current;
}

void ModalDialogRunner::fillThreadPool()
{
    QThreadPool* pool = QThreadPool::globalInstance();
    // A negative timeout means idle threads never expire.
    pool->setExpiryTimeout(-1);
    const int threads = pool->maxThreadCount();
    // Each task waits until all have started (a moment at most), so that
    // each takes a thread of its own. The tasks' end is awaited by count:
    // the pool's own waitForDone would also end its threads.
    auto started = std::make_shared<std::atomic<int>>(0);
    // The tasks share ownership of both counters, so they stay valid even if the wait below gives
    // up first.
    auto ended = std::make_shared<std::atomic<int>>(0);
    const QDeadlineTimer deadline(2000);
    for (int i = 0; i < threads; ++i)
        pool->start([started, ended, threads, deadline] {
            ++*started;
            // With a maximum of 8, seven tasks wait here until the eighth raises started to 8. A
            // task that returned at once could free its thread for the next one, and fewer threads
            // would be made.
            while (started->load() < threads && !deadline.hasExpired())
                QThread::msleep(1);
            ++*ended;
        });
    // Longer than the tasks' 2000 ms, so tasks that ran into their deadline can still be counted
    // as ended.
    const QDeadlineTimer waited(3000);
    while (ended->load() < threads && !waited.hasExpired())
        QThread::msleep(1);
}

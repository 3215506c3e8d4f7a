#include "editor/catalogue/actionsets/EditorActionSets.h"
#include "editor/catalogue/presets/EditorPhotoshopLists.h"
#include "editor/log/AsyncLogger.h"
#include "editor/main/ActionFileCaptions.h"
#include "editor/main/LinkPhotoshopListsProvider.h"
#include "editor/main/MainWindow.h"
#include "editor/shell/ApplicationIdentity.h"
#include "editor/shell/SingleInstance.h"
#include "editor/shell/TerminationSignals.h"
#include "editor/widgets/CodeEditorDialog.h"
#include "editor/widgets/CustomToolTipManager.h"
#include "editor/widgets/DeferredIcon.h"
#include "editor/widgets/RoundedMenuProxyStyle.h"
#include "link/core/EditorLinkContext.h"
#include "link/core/ServerStatusThread.h"
#include "link/services/LocalValueServices.h"
#include "model/editors/ModalDialogRunner.h"
#include "model/registry/BrindlewickRegistry.h"
#include "platform/hotkeys/HotkeyBackend.h"
#include "platform/system/DescriptorLimit.h"
#include "platform/system/DescriptorReserve.h"
#include "platform/system/WorkerThread.h"

#include <QApplication>
#include <QFontDatabase>
#include <QImageReader>

#ifdef BRINDLEWICK_TEST_DRIVER
// The end-to-end tests' build of the program: a driver presses play.
#include "tests/e2e/EditorTestDriver.h"
#endif

#include <cstdio>
#include <future>
#include <memory>
#include <system_error>

// The editor program: a single instance that logs to its data folder, shows
// the main window and, at exit, takes the process down in a fixed order.
int main(int argc, char* argv[])
{
    // Before any thread: every local peer's connection to the command port
    // costs a descriptor until the handshake gives up on it, and a table that
    // runs out stops the program's file reads and threads.
    raiseDescriptorLimit();
    // What the toolkit makes on its own when a window or dialog opens finds
    // the reserve free for it (model/editors/ModalDialogRunner.h).
    DescriptorReserve::fill();
    // Windows are drawn without the X server's shared memory: its segment
    // comes back as a descriptor in the server's reply, and at a full table
    // that reply is never taken and the window's first paint waits for good.
    qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    ModalDialogRunner::fillThreadPool();
    QApplication::setStyle(RoundedMenuProxyStyle::createApplicationStyle());
    CustomToolTipManager::instance();

    SingleInstance instance;
    // A start that opens no window says why.
    const auto sayRaised = [] {
        std::fprintf(stdout, "%s\n", qPrintable(SingleInstance::raisedNotice()));
        std::fflush(stdout);
        return 0;
    };
    // The start script's first look, before it builds or starts anything: an
    // editor running on this display comes to the front and the line says
    // so; without one the status is 1 and nothing was started.
    if (QCoreApplication::arguments().contains(QStringLiteral("--raise-running")))
        return instance.raiseRunning() ? sayRaised() : 1;
    switch (instance.claim()) {
    case SingleInstance::Outcome::OtherInstanceRaised:
        return sayRaised();
    case SingleInstance::Outcome::ListenFailed:
        return -1;
    case SingleInstance::Outcome::Listening:
        break;
    }
    // The catalogue's descriptions are made on worker threads while the
    // application and the main window are set up; the main window's first
    // look at the registry makes the prototypes from them.
    BrindlewickRegistry::describeCatalogueAhead();
    // The threads that file reads, library imports and the link's requests
    // run on while the editor runs are made now, while descriptors are
    // plenty: a thread made later could find none for its wake-up pipe.
    startWorkers();
    // Likewise the font database (the system's font configuration and cache)
    // is read on a worker thread; the window's first text measure waits for it
    // under the database's own lock. The future waits for it at the latest
    // when main returns; without a thread the window reads it itself.
    std::future<void> fontsRead;
    // And the image format plug-ins, which the first image read loads: the
    // style's own icons of the menu bar are read while it is made.
    std::future<void> imageFormatsLoaded;
    try {
        fontsRead = std::async(std::launch::async, [] { QFontDatabase::families(); });
        imageFormatsLoaded = std::async(std::launch::async, [] { QImageReader::supportedImageFormats(); });
    } catch (const std::system_error&) {
    }

    ApplicationIdentity::apply();
    ApplicationIdentity::registerResultType();
    ApplicationIdentity::ensureDataFolder();
    AsyncLogger::instance().startLogging(ApplicationIdentity::logFilePath());
    qInstallMessageHandler(logMessageHandler);

    // The string and file nodes compute with the operations the command
    // server answers the plug-in with.
    installLocalValueServices();
    zmq_utils::ServerStatusThread* status = zmq_utils::ServerStatusThread::startInstance();
    // Fonts and action sets for the pickers come from the plug-in, with the
    // cached copy behind it.
    setPhotoshopListsProvider(std::make_shared<LinkPhotoshopListsProvider>());
    // The preset and font nodes read the same lists.
    installEditorPhotoshopLists();
    // Play Action resolves its Action value against the editor's action sets.
    installEditorActionSets();
    installActionFileCaptions();
    // The String rows edit multi-line text in the code editor.
    installCodeEditorDialog();

    int result = 0;
    {
        auto window = std::make_unique<MainWindow>();
        if (status)
            QObject::connect(status, &zmq_utils::ServerStatusThread::pluginClosed, window.get(),
                             &MainWindow::onPluginClosed, Qt::QueuedConnection);
        window->show();
#ifdef BRINDLEWICK_TEST_DRIVER
        installEditorTestDriver(window.get());
#endif
        instance.setWindow(window.get());
        QApplication::setWindowIcon(deferredIcon(QStringLiteral(":/Icons/Brindlewick.ico")));
        TerminationSignals termination;
        QObject::connect(&termination, &TerminationSignals::terminationRequested, window.get(), &QWidget::close);
        result = app.exec();
        // The hot-key filter goes first, then the status thread and the
        // messaging context, whose shut-down ends every socket loop (the
        // status thread's wait for the plug-in's next status among them, so
        // that it ends at once), and only then the window.
        HotkeyBackend::shutDownChosen();
        zmq_utils::ServerStatusThread::stopInstance([] { zmqContext().shutdown(); });
        window->keepActionEditorUntilExit();
    }

    // What the shut-down still reports goes to standard error; everything
    // queued so far is written before the close line.
    qInstallMessageHandler(nullptr);
    AsyncLogger::instance().stopLogging();
    return result;
}

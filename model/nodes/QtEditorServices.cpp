#include "model/nodes/QtEditorServices.h"

#include <QEasingCurve>
#include <QRandomGenerator64>

#include "catalogue/core/EditorServices.h"

void installQtEditorServices()
{
    static const bool installed = [] {
        EditorServices services;
        services.easingCurve = [](int type, double progress) {
            return QEasingCurve(static_cast<QEasingCurve::Type>(type)).valueForProgress(progress);
        };
        // One 32-bit draw: the generator's 32-bit interface.
        services.systemRandom = [] {
            QRandomGenerator* generator = QRandomGenerator64::system();
            return static_cast<std::uint32_t>(generator->generate());
        };
        installEditorServices(std::move(services));
        return true;
    }();
    (void)installed;
}

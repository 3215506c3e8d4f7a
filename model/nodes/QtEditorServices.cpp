#include "model/nodes/QtEditorServices.h"

#include <QColor>
#include <QEasingCurve>
#include <QRandomGenerator64>
#include <QString>

#include "base/catalogue/EditorServices.h"
#include "model/types/ValueForms.h"

namespace {
QColor qtColor(QtColorFactory factory, const std::array<double, 4>& c)
{
    const auto i = [&c](int k) { return static_cast<int>(c[k]); };
    const auto f = [&c](int k) { return static_cast<float>(c[k]); };
    switch (factory) {
    case QtColorFactory::Cmyk:
        return QColor::fromCmyk(i(0), i(1), i(2), i(3), 255);
    case QtColorFactory::CmykF:
        return QColor::fromCmykF(f(0), f(1), f(2), f(3), 1.0f);
    case QtColorFactory::Hsv:
        return QColor::fromHsv(i(0), i(1), i(2), 255);
    case QtColorFactory::HsvF:
        return QColor::fromHsvF(f(0), f(1), f(2), 1.0f);
    case QtColorFactory::RgbF:
        break;
    }
    return QColor::fromRgbF(f(0), f(1), f(2), 1.0f);
}
} // namespace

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
        services.colorFromModel = [](QtColorFactory factory, const std::array<double, 4>& components) {
            return toColor(qtColor(factory, components).toRgb());
        };
        services.decimalText = [](double value, char notation, int precision) {
            return QString::number(value, notation, precision).toStdString();
        };
        services.readDecimal = [](const std::string& text) -> std::optional<double> {
            bool ok = false;
            const double value = QString::fromStdString(text).toDouble(&ok);
            return ok ? std::optional<double>(value) : std::nullopt;
        };
        services.readInteger = [](const std::string& text, int base) -> std::optional<std::int32_t> {
            bool ok = false;
            const int value = QString::fromStdString(text).toInt(&ok, base);
            return ok ? std::optional<std::int32_t>(value) : std::nullopt;
        };
        installEditorServices(std::move(services));
        return true;
    }();
    (void)installed;
}

// The focus-reporting inputs tell exactly once when keyboard focus arrives
// and when it leaves.
#include "model/widgets/FocusCheckBox.h"
#include "model/widgets/FocusComboBox.h"
#include "model/widgets/FocusDoubleSpinBox.h"
#include "model/widgets/FocusLineEdit.h"
#include "model/widgets/FocusPlainTextEdit.h"
#include "model/widgets/FocusSpinBox.h"
#include "model/widgets/FocusSplitter.h"
#include "model/widgets/FocusTextEdit.h"
#include "model/widgets/FocusWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <functional>
#include <memory>

namespace {

struct Counts
{
    int in = 0;
    int out = 0;
};

// The signals are connected here because &W::focusIn needs the concrete type, which is lost once
// the widget is returned as a QWidget. The null parent leaves the unique_ptr as sole owner. The
// lambdas refer to counts, so it has to outlive the widget; the test declares it first for that
// reason.
template<typename W> std::unique_ptr<QWidget> makeCounted(Counts& counts)
{
    auto widget = std::make_unique<W>(nullptr);
    QObject::connect(widget.get(), &W::focusIn, [&counts] { ++counts.in; });
    QObject::connect(widget.get(), &W::focusOut, [&counts] { ++counts.out; });
    return widget;
}

// The event goes straight to the widget, so the test needs neither a shown window nor real
// keyboard focus.
void send(QWidget* widget, QEvent::Type type, Qt::FocusReason reason = Qt::TabFocusReason)
{
    QFocusEvent event(type, reason);
    QApplication::sendEvent(widget, &event);
}

struct WidgetCase
{
    const char* name;
    // Hides the widget's type, so that one test body can run for every entry of the table.
    std::function<std::unique_ptr<QWidget>(Counts&)> make;
};

const WidgetCase kWidgets[] = {
    {"FocusCheckBox", makeCounted<FocusCheckBox>},           {"FocusSpinBox", makeCounted<FocusSpinBox>},
    {"FocusDoubleSpinBox", makeCounted<FocusDoubleSpinBox>}, {"FocusLineEdit", makeCounted<FocusLineEdit>},
    {"FocusPlainTextEdit", makeCounted<FocusPlainTextEdit>}, {"FocusComboBox", makeCounted<FocusComboBox>},
    {"FocusWidget", makeCounted<FocusWidget>},               {"FocusSplitter", makeCounted<FocusSplitter>},
    {"FocusTextEdit", makeCounted<FocusTextEdit>},
};

class FocusWidgets : public testing::TestWithParam<WidgetCase>
{
};

TEST_P(FocusWidgets, ReportFocusInAndOutOncePerEvent)
{
    Counts counts;
    auto widget = GetParam().make(counts);
    send(widget.get(), QEvent::FocusIn);
    EXPECT_EQ(counts.in, 1);
    EXPECT_EQ(counts.out, 0);
    send(widget.get(), QEvent::FocusOut);
    EXPECT_EQ(counts.in, 1);
    EXPECT_EQ(counts.out, 1);
}

// The class names serve as test names, which must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(All, FocusWidgets, testing::ValuesIn(kWidgets),
                         [](const auto& info) { return std::string(info.param.name); });

// The reason carried by the event decides: with PopupFocusReason the combo box stays silent, with
// MouseFocusReason the same event type counts once.
TEST(FocusComboBoxPopup, FocusMovingIntoThePopupIsNotAFocusOut)
{
    Counts counts;
    FocusComboBox combo(nullptr);
    QObject::connect(&combo, &FocusComboBox::focusOut, [&counts] { ++counts.out; });
    send(&combo, QEvent::FocusOut, Qt::PopupFocusReason);
    EXPECT_EQ(counts.out, 0);
    send(&combo, QEvent::FocusOut, Qt::MouseFocusReason);
    EXPECT_EQ(counts.out, 1);
}

} // namespace

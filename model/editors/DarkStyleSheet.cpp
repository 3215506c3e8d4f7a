#include "model/editors/DarkStyleSheet.h"

#include <QWidget>

QString darkWidgetStyleSheet()
{
    return QStringLiteral(
        "\nQWidget {\n   background-color: rgb(83, 83, 83);\n   color: rgb(240, 240, 240);\n}\n");
}

namespace {

// Colours only: a window that changes a colour overrides one of these rules.
const char* const kColorHalf = R"(
/*Colors*/
QWidget:disabled { color: rgb(109, 109, 109); }
QGroupBox { border-color: rgb(120, 120, 120); color: white; }
QComboBox, QLineEdit, QSpinBox, QDoubleSpinBox, QTextEdit, QPlainTextEdit, QListView {
    background-color: rgb(69, 69, 69); selection-background-color: rgb(0, 120, 215);
    border-color: rgb(102, 102, 102); }
QComboBox:focus, QLineEdit:focus, QSpinBox:focus, QDoubleSpinBox:focus, QTextEdit:focus,
QPlainTextEdit:focus, QListView:focus, QFrame:focus,
QSpinBox::up-button:focus, QSpinBox::down-button:focus,
QDoubleSpinBox::up-button:focus, QDoubleSpinBox::down-button:focus { border-color: rgb(15, 100, 210); }
QComboBox:disabled, QLineEdit:disabled, QSpinBox:disabled, QDoubleSpinBox:disabled, QTextEdit:disabled,
QPlainTextEdit:disabled, QListView:disabled { background-color: rgb(77, 77, 77); border-color: rgb(94, 94, 94); }
QTabBar { background-color: rgb(83, 83, 83); }
QTabBar::tab { color: rgb(160, 160, 160); background-color: rgb(66, 66, 66); border-color: rgb(56, 56, 56); }
QTabBar::tab:selected { color: rgb(240, 240, 240); background-color: rgb(83, 83, 83); }
QToolBar { background-color: rgb(83, 83, 83); }
QToolButton { color: white; background-color: rgb(83, 83, 83); }
QToolButton:hover { background-color: rgb(69, 69, 69); border-color: rgb(102, 102, 102); }
QToolButton:pressed { background-color: rgb(56, 56, 56); border-color: rgb(99, 99, 99); }
QCheckBox::indicator { background-color: rgb(71, 71, 71); border-color: rgb(128, 128, 128); }
QCheckBox::indicator:unchecked:pressed { background-color: rgb(56, 56, 56); }
QCheckBox::indicator:unchecked:disabled { background-color: rgb(77, 77, 77); border-color: rgb(102, 102, 102); }
QCheckBox::indicator:checked { background-color: rgb(212, 212, 212); border-color: rgb(128, 128, 128); }
QCheckBox::indicator:checked:disabled { background-color: rgb(130, 130, 130); border-color: rgb(128, 128, 128); }
QCheckBox::indicator:checked:pressed { background-color: rgb(134, 134, 134); }
QCheckBox::indicator:focus { border-color: rgb(15, 100, 210); }
QSpinBox::up-button, QSpinBox::down-button, QDoubleSpinBox::up-button, QDoubleSpinBox::down-button {
    background-color: rgb(69, 69, 69); border-color: rgb(102, 102, 102); }
QSpinBox::up-button:disabled, QSpinBox::down-button:disabled,
QDoubleSpinBox::up-button:disabled, QDoubleSpinBox::down-button:disabled {
    background-color: rgb(77, 77, 77); border-color: rgb(94, 94, 94); }
QPushButton { color: rgb(205, 205, 205); border-color: rgb(205, 205, 205); background-color: transparent; }
QPushButton:hover { background-color: rgb(205, 205, 205); border-color: rgb(205, 205, 205); color: rgb(75, 75, 75); }
QPushButton:pressed { background-color: rgb(155, 155, 155); border-color: rgb(155, 155, 155); }
QPushButton:disabled { color: rgb(115, 115, 115); border-color: rgb(115, 115, 115); }
QPushButton:default { background-color: rgb(20, 115, 230); border-color: rgb(20, 115, 230); color: white; }
QPushButton:default:hover { background-color: rgb(13, 102, 208); border-color: rgb(13, 102, 208); color: white; }
QPushButton:default:pressed { background-color: rgb(0, 55, 170); border-color: rgb(0, 55, 170); }
QPushButton:default:disabled { background-color: rgb(115, 115, 115); border-color: rgb(115, 115, 115);
    color: rgb(149, 149, 149); }
QScrollBar { background-color: rgb(74, 74, 74); }
QScrollBar::add-page, QScrollBar::sub-page, QScrollBar::add-line, QScrollBar::sub-line {
    background-color: rgb(74, 74, 74); }
QScrollBar::handle { background-color: rgb(105, 105, 105); border-color: rgb(74, 74, 74); }
QScrollBar::handle:disabled { background-color: rgb(74, 74, 74); }
QScrollBar::add-line:pressed, QScrollBar::sub-line:pressed { background-color: rgb(44, 44, 44); }
QMenu { color: rgb(240, 240, 240); background-color: rgb(58, 58, 58); border-color: rgb(110, 110, 110); }
QMenu::item:selected { background-color: rgb(59, 119, 209); color: rgb(240, 240, 240); }
QMenu::item:disabled { color: rgb(150, 150, 150); }
QMenu::item:disabled:selected { background-color: transparent; }
QMenuBar { background-color: rgb(83, 83, 83); color: rgb(240, 240, 240); }
QMenuBar::item:selected { background-color: rgb(56, 56, 56); border-color: rgb(99, 99, 99); }
QMainWindow { background-color: rgb(56, 56, 56); }
QSplitter, QSplitter::handle { background: none; }
)";

// Geometry and images.
const char* const kGeometryHalf = R"(
QGroupBox { border-width: 1px; border-style: solid; border-radius: 5px; margin-top: 8px; font-size: 10pt; }
QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top center; padding: 0 5px; }
QComboBox, QLineEdit, QSpinBox, QDoubleSpinBox, QTextEdit, QPlainTextEdit, QListView {
    border-width: 1px; border-style: solid; }
QTabBar { qproperty-drawBase: 0; qproperty-expanding: 0; }
QTabBar::tab { font-weight: bold; border-width: 1px; border-style: solid; border-bottom: none; padding: 4px 6px; }
QToolBar { border: none; }
QToolButton { border: none; padding: 1px; margin: 1px; }
QToolButton:hover { border-width: 1px; border-style: solid; border-radius: 3px; margin: 0px; }
QToolButton:pressed { padding: 2px 0px 0px 2px; }
QComboBox { border-radius: 3px; }
QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: top right; width: 15px; border: none; }
QComboBox::down-arrow { image: url(:/Icons/ComboBox_ArrowDown.png); }
QComboBox::down-arrow:disabled { image: url(:/Icons/ComboBox_ArrowDown_Disabled.png); }
QCheckBox::indicator { width: 12px; height: 12px; border-radius: 3px; border-width: 1px; border-style: solid; }
QCheckBox::indicator:checked { image: url(:/Icons/CheckBox_Check.png); }
QCheckBox::indicator:checked:disabled { image: url(:/Icons/CheckBox_Check_Disabled.png); }
QSpinBox, QDoubleSpinBox { padding-right: -4px; }
QSpinBox::up-button, QDoubleSpinBox::up-button { subcontrol-origin: border; subcontrol-position: top right;
    width: 16px; height: 8px; padding-top: 2px; border-width: 1px; border-style: solid;
    border-bottom: none; border-left: none; }
QSpinBox::down-button, QDoubleSpinBox::down-button { subcontrol-origin: border; subcontrol-position: bottom right;
    width: 16px; border-width: 1px; border-style: solid; border-top: none; border-left: none; }
QSpinBox::up-arrow, QDoubleSpinBox::up-arrow { width: 16px; height: 8px;
    border-image: url(:/Icons/SpinBox_ArrowUp.png); }
QSpinBox::down-arrow, QDoubleSpinBox::down-arrow { width: 16px; height: 8px;
    border-image: url(:/Icons/SpinBox_ArrowDown.png); }
QSpinBox::up-arrow:disabled, QDoubleSpinBox::up-arrow:disabled {
    border-image: url(:/Icons/SpinBox_ArrowUp_Disabled.png); }
QSpinBox::down-arrow:disabled, QDoubleSpinBox::down-arrow:disabled {
    border-image: url(:/Icons/SpinBox_ArrowDown_Disabled.png); }
QPushButton { font-weight: bold; border-width: 2px; border-style: solid; border-radius: 15px; padding: 5px;
    min-width: 40px; }
QMessageBox QPushButton { min-width: 80px; }
QPushButton:pressed { padding-top: 7px; padding-left: 7px; padding-bottom: 3px; padding-right: 3px; }
QScrollBar:vertical { margin: 16px 0px 16px 0px; }
QScrollBar:horizontal { margin: 0px 16px 0px 16px; }
QScrollBar::handle:vertical { border-left-width: 2px; border-right-width: 2px; border-style: solid; }
QScrollBar::handle:horizontal { border-top-width: 2px; border-bottom-width: 2px; border-style: solid; }
QScrollBar::add-line:vertical { subcontrol-position: bottom; subcontrol-origin: margin; height: 16px; }
QScrollBar::sub-line:vertical { subcontrol-position: top; subcontrol-origin: margin; height: 16px; }
QScrollBar::add-line:horizontal { subcontrol-position: right; subcontrol-origin: margin; width: 16px; }
QScrollBar::sub-line:horizontal { subcontrol-position: left; subcontrol-origin: margin; width: 16px; }
QScrollBar::add-line:pressed, QScrollBar::sub-line:pressed { padding: 3px; }
QScrollBar::down-arrow:vertical { image: url(:/Icons/SpinBox_ArrowDown.png); }
QScrollBar::up-arrow:vertical { image: url(:/Icons/SpinBox_ArrowUp.png); }
QScrollBar::right-arrow:horizontal { image: url(:/Icons/ArrowRight.png); }
QScrollBar::left-arrow:horizontal { image: url(:/Icons/ArrowLeft.png); }
QMenu { border-width: 1px; border-style: solid; padding: 2px; }
QMenuBar { padding: 2px; }
QMenuBar::item:selected { border-width: 1px; border-style: solid; border-radius: 4px; }
QSplitter::handle { border: none; }
QLabel { border: none; padding: 0px; background: transparent; }
QToolTip { background-color: #1e2028; color: #c8cdd8; border: 1px solid #4272a8; padding: 5px 8px; opacity: 245; }
QDialogButtonBox { button-layout: 0; }
QStatusBar::item { border: none; }
)";

} // namespace

QString sharedDarkStyleSheet()
{
    return QString::fromLatin1(kColorHalf) + QString::fromLatin1(kGeometryHalf);
}

void applyDarkStyleSheet(QWidget* widget, const QString& text)
{
    if (widget)
        widget->setStyleSheet(text + sharedDarkStyleSheet());
}

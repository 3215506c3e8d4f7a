#include "model/editors/DarkStyleSheet.h"

#include <QWidget>

QString darkWidgetStyleSheet()
{
    return QStringLiteral(
        "\nQWidget {\n   background-color: rgb(83, 83, 83);\n   color: rgb(240, 240, 240);\n}\n");
}

QString sharedDarkColorSheet()
{
    return QStringLiteral("/*Colors*/\n"
                          "QWidget:disabled { color: rgb(140, 140, 140); }\n"
                          "QGroupBox { border: 1px solid rgb(110, 110, 110); border-radius: 3px; "
                          "margin-top: 6px; }\n"
                          "QGroupBox::title { subcontrol-origin: margin; left: 7px; padding: 0px 3px; }\n"
                          "QLineEdit, QPlainTextEdit, QSpinBox, QDoubleSpinBox, QComboBox { "
                          "background-color: rgb(69, 69, 69); border: 1px solid rgb(100, 100, 100); }\n"
                          "QTabBar::tab { background-color: rgb(70, 70, 70); }\n"
                          "QToolBar { background-color: rgb(83, 83, 83); border: none; }\n"
                          "QToolButton, QPushButton { background-color: rgb(62, 62, 62); "
                          "border: 1px solid rgb(90, 90, 90); border-radius: 3px; padding: 2px 6px; }\n"
                          "QToolButton:hover, QPushButton:hover { background-color: rgb(69, 69, 69); }\n"
                          "QCheckBox { background-color: transparent; }\n"
                          "QScrollBar { background-color: rgb(70, 70, 70); }\n");
}

void applyDarkStyleSheet(QWidget* widget, const QString& text)
{
    if (widget)
        widget->setStyleSheet(text + sharedDarkColorSheet());
}

#pragma once
// What a user reads in a message box: each label's text as the label shows
// it. A label in rich text shows the markup rendered ("&quot;" as a quote,
// "<br>" as a line break); one in plain text shows its text as it is; one
// left to guess (Qt::AutoText) does what Qt's guess makes of it, so a test
// sees what the user would see, also a wrong guess.
#include <QLabel>
#include <QMessageBox>
#include <QString>
#include <QTextDocumentFragment>

namespace shown {

inline QString labelText(const QLabel* label)
{
    if (!label)
        return {};
    const Qt::TextFormat format = label->textFormat();
    const bool rich = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (!rich)
        return label->text();
    QString text = QTextDocumentFragment::fromHtml(label->text()).toPlainText();
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    return text;
}

// The text, then the informative text on a line of its own when there is one.
inline QString boxText(const QMessageBox& box)
{
    QString text = labelText(box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")));
    if (const auto* info = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        text += QLatin1Char('\n') + labelText(info);
    return text;
}

// A name that markup, quoting and a narrow character set would each spoil.
inline QString oddName()
{
    return QString::fromUtf8("Q\"uote\" <b> & Größe 名前");
}

} // namespace shown

/*
 * Turns a file, a string or bytes into a JSON document and hands it to the subclass's loadJson,
 * each loader passing on to the next.
 */
#include "canvas/Style.h"

#include <QtCore/QFile>
#include <QtCore/QtDebug>

// Outside any namespace, as Qt's resource initialiser requires.
static void initBrindlewickResources()
{
    Q_INIT_RESOURCE(brindlewick);
}

namespace QtNodes {

void Style::loadFromBytes(const QByteArray& bytes)
{
    // Text that does not parse arrives as a null document.
    loadJson(QJsonDocument::fromJson(bytes));
}

void Style::loadFromText(const QString& text)
{
    loadFromBytes(text.toUtf8());
}

void Style::loadFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "Couldn't open file " + path;
        // loadJson is not called, so the fields keep their values.
        return;
    }
    loadFromBytes(file.readAll());
}

QString Style::defaultStylePath()
{
    return QStringLiteral(":DefaultStyle.json");
}

void Style::ensureResources()
{
    initBrindlewickResources();
}

} // namespace QtNodes

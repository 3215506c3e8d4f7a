/*
 * Builds icons around an engine that holds a list of file names until an image is really needed.
 * Drawing, measuring and adding a pixmap all go through loaded(), which turns the list into an
 * ordinary QIcon once and then hands out that icon. Asking whether the icon is null, adding a file
 * and cloning leave the files unread.
 */
#include "editor/widgets/DeferredIcon.h"

#include <QIconEngine>
#include <QList>
#include <QPainter>

#include <optional>

namespace {

// Keeps the files as QIcon::addFile is given them and reads them all into an
// icon of Qt's own engine the first time the icon is drawn, measured or
// changed; from then on it answers what that icon answers.
class DeferredFileIconEngine : public QIconEngine
{
public:
    struct File
    {
        QString name;
        QSize size;
        QIcon::Mode mode;
        QIcon::State state;
    };

    explicit DeferredFileIconEngine(QList<File> files)
        : m_files(std::move(files))
    {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    // Measures the pixmap the icon really delivers, which can be smaller than the size asked for.
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // The size asked for is in device pixels already: read at ratio 1.
        return loaded().pixmap(size, 1.0, mode, state).size();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().pixmap(size, 1.0, mode, state);
    }
    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override
    {
        loaded().addPixmap(pixmap, mode, state);
    }
    // Before loading, the file joins the end of the list, so loaded() adds it in the order of the
    // calls. Afterwards the list is no longer read, so the file must go to the icon itself.
    void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        if (m_loaded)
            m_loaded->addFile(fileName, size, mode, state);
        else
            m_files.append({fileName, size, mode, state});
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().availableSizes(mode, state);
    }
    // Until loading, a listed file is enough to count as not null, whether or not it can be read.
    bool isNull() override { return m_loaded ? m_loaded->isNull() : m_files.isEmpty(); }
    QString key() const override { return QStringLiteral("DeferredFileIconEngine"); }
    // A copy taken before loading carries the file list and reads the files for itself; a later
    // one carries the loaded icon.
    QIconEngine* clone() const override { return new DeferredFileIconEngine(*this); }

private:
    QIcon& loaded()
    {
        if (!m_loaded) {
            m_loaded.emplace();
            for (const File& file : std::as_const(m_files))
                m_loaded->addFile(file.name, file.size, file.mode, file.state);
            m_files.clear();
        }
        return *m_loaded;
    }

    QList<File> m_files;
    std::optional<QIcon> m_loaded;
};

} // namespace

QIcon deferredIcon(const QString& file)
{
    return QIcon(new DeferredFileIconEngine({{file, QSize(), QIcon::Normal, QIcon::Off}}));
}

QIcon deferredIcon(const QString& normal, const QString& disabled)
{
    // The disabled image is entered for both states, so a checked, disabled button does not depend
    // on Qt's choice of a substitute.
    return QIcon(new DeferredFileIconEngine({{normal, QSize(), QIcon::Normal, QIcon::Off},
                                             {disabled, QSize(), QIcon::Disabled, QIcon::Off},
                                             {disabled, QSize(), QIcon::Disabled, QIcon::On}}));
}

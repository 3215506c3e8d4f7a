/*
 * Measures and elides the rows' texts, loads and scales their icons, and builds the style sheets
 * and widgets they embed as editors. Extents and elision go through one process-wide table behind
 * a mutex, which compares the default font with the one it measured in before it answers. Icons
 * pass two levels: scaledIcon scales what icon has loaded, and each keeps its results between
 * calls. openEditor stands between a row and its scene, and refuses when the node lies in no scene
 * or in another kind of scene. The sheets are plain strings that the code creating an editor sets
 * on it.
 */
#include "model/parameters/items/ItemSupport.h"

#include "canvas/AbstractNodeWidgetItem.h"
#include "canvas/BasicGraphicsScene.h"
#include "canvas/NodeGraphicsObject.h"
#include "model/widgets/FocusLineEdit.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QCoreApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>

#include <mutex>

namespace bodyitems {

namespace {

// Measures of texts in the application's default font, kept per text: the
// rows of one node type show the same captions and sample texts in every
// node, and a large action lays out thousands of them. What is kept is
// dropped when the default font changes, and all of it once it holds many
// texts (rows also measure the values they show, which may all differ).
class DefaultFontMeasures
{
public:
    static DefaultFontMeasures& instance()
    {
        static DefaultFontMeasures measures;
        return measures;
    }

    QRect bounds(const QString& text)
    {
        // Held until the result is copied out: followFont and makeRoom change the tables without
        // locking, and one thread can't lock a std::mutex twice.
        const std::lock_guard<std::mutex> lock(m_mutex);
        followFont();
        const auto kept = m_bounds.constFind(text);
        if (kept != m_bounds.constEnd())
            return *kept;
        // Room is made before the insertion, so the new text survives when a full table is
        // emptied.
        makeRoom(m_bounds);
        const QRect r = QFontMetrics(m_font).boundingRect(text);
        m_bounds.insert(text, r);
        return r;
    }

    // Elided in the default font; metrics of another font are not kept.
    QString elided(const QString& text, int width, const QFontMetrics& metrics)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        followFont();
        // The key below names no font, so a cut made with other metrics must bypass the table;
        // kept, it would be handed out for the default font too.
        if (!(metrics == m_metrics))
            return metrics.elidedText(text, Qt::ElideRight, width);
        // The width belongs to the key: one text cut at 142 and at 80 pixels makes two entries.
        const QPair<QString, int> key(text, width);
        const auto kept = m_elided.constFind(key);
        if (kept != m_elided.constEnd())
            return *kept;
        makeRoom(m_elided);
        const QString shown = metrics.elidedText(text, Qt::ElideRight, width);
        m_elided.insert(key, shown);
        return shown;
    }

private:
    static constexpr qsizetype kMostKept = 4096;

    DefaultFontMeasures()
        : m_metrics(m_font)
    {}

    // Must run before each lookup, under the lock. A default-constructed QFont is the
    // application's default font, so comparing it with the kept one finds a change without any
    // notification.
    void followFont()
    {
        const QFont current;
        if (current == m_font && current.resolveMask() == m_font.resolveMask())
            return;
        m_font = current;
        // Metrics don't follow a later assignment to the font they came from, so they are made
        // anew along with it.
        m_metrics = QFontMetrics(m_font);
        m_bounds.clear();
        m_elided.clear();
    }

    // Needs no record of use: with 4096 texts kept, the next new one empties the table and becomes
    // its single entry.
    template<class Table> static void makeRoom(Table& table)
    {
        if (table.size() >= kMostKept)
            table.clear();
    }

    std::mutex m_mutex;
    // Must stay declared before m_metrics: members are initialised in declaration order, and the
    // constructor builds the metrics from this font.
    QFont m_font;
    QFontMetrics m_metrics;
    QHash<QString, QRect> m_bounds;
    QHash<QPair<QString, int>, QString> m_elided;
};

} // namespace

int textExtent(const QString& text)
{
    const QRect r = DefaultFontMeasures::instance().bounds(text);
    // QRect::right() is left + width - 1, so a rectangle 40 pixels wide gives 39.
    return r.right() - r.left();
}

int textVerticalExtent(const QString& text)
{
    const QRect r = DefaultFontMeasures::instance().bounds(text);
    return r.bottom() - r.top();
}

int textExtentsSum(const QString& text)
{
    const QRect r = DefaultFontMeasures::instance().bounds(text);
    // One lookup serves both sides: a rectangle of 40 by 12 gives 39 + 11 = 50.
    return (r.right() - r.left()) + (r.bottom() - r.top());
}

// A path that fails to load is kept as a null image and not tried again. The reference points into
// the table, so use it before asking for another path: an insertion may move the entries.
const QImage& icon(const QString& path)
{
    static QHash<QString, QImage> images;
    auto it = images.find(path);
    if (it == images.end())
        it = images.insert(path, QImage(path));
    return *it;
}

const QImage& scaledIcon(const QString& path, QSize size, Qt::AspectRatioMode mode)
{
    struct Scaled
    {
        // The size asked for, which may differ from the image's own: a 20 by 10 source fitted into
        // 16 by 16 becomes 16 by 8. Comparing with the image's size would scale it again at each
        // call.
        QSize size;
        QImage image;
    };
    // One table per mode, keyed by the path itself: a lookup allocates nothing.
    static QHash<QString, Scaled> kept;
    static QHash<QString, Scaled> stretched;
    Scaled& entry = (mode == Qt::IgnoreAspectRatio ? stretched : kept)[path];
    if (entry.image.isNull() || entry.size != size) {
        entry.size = size;
        // icon() inserts into its own table, so the entry referred to above stays in place
        // meanwhile.
        const QImage& source = icon(path);
        entry.image = source.isNull() || size.isEmpty() ? QImage()
                                                        : source.scaled(size, mode, Qt::SmoothTransformation);
    }
    return entry.image;
}

// Leaves its brush and pen set on the painter; a caller that needs the old ones saves the painter
// around the call.
void drawRoundedBox(QPainter* painter, const QRectF& rect, const QColor& fill, const QColor& outline)
{
    painter->setBrush(fill);
    painter->setPen(QPen(outline, 1));
    painter->drawRoundedRect(rect, 3, 3);
}

void setNodeCursor(QtNodes::NodeGraphicsObject& node, Qt::CursorShape shape)
{
    node.setCursor(shape);
}

bool inEditorScene(QtNodes::NodeGraphicsObject& node)
{
    QGraphicsScene* scene = node.scene();
    // Goes by the class name in the meta-object, so derived classes match as well and the scene's
    // header isn't needed here. A node in no scene gives false.
    return scene && scene->inherits("BrindlewickGraphScene");
}

bool openEditor(QtNodes::NodeGraphicsObject& node, QtNodes::NodeId nodeId, QtNodes::AbstractNodeWidgetItem* item)
{
    if (!inEditorScene(node))
        return false;
    auto* scene = qobject_cast<QtNodes::BasicGraphicsScene*>(node.scene());
    if (!scene)
        return false;
    scene->createNodeWidget(nodeId, item);
    // True says that the request was made; what the scene did with it isn't checked.
    return true;
}

// Alpha is dropped. The line break at the end lets a caller append further rules, as the list row
// does.
QString backgroundSheet(const QColor& background)
{
    return QStringLiteral("QWidget { background-color: rgb(%1, %2, %3); }\n")
        .arg(background.red())
        .arg(background.green())
        .arg(background.blue());
}

namespace {
// Put ahead of the line edit and spin box rules because a widget's sheet also reaches the context
// menu opened as its child.
const char* const kMenuSheet = "QMenu { color: rgb(240, 240, 240); background-color: rgb(58, 58, 58); "
                               "border: 1px solid rgb(80, 80, 80); }\n"
                               "QMenu::item:selected { background-color: rgb(76, 120, 181); "
                               "color: rgb(240, 240, 240); }\n";
} // namespace

QString lineEditSheet()
{
    return QString::fromLatin1(kMenuSheet) +
           QStringLiteral("QLineEdit { color: rgb(240, 240, 240); background-color: rgb(69, 69, 69); "
                          "selection-background-color: rgb(0, 120, 215); border: 1px solid rgb(102, 102, 102); }\n"
                          "QLineEdit:focus { border: 1px solid rgb(15, 100, 210); }\n"
                          "QLineEdit:disabled { background-color: rgb(77, 77, 77); "
                          "border: 1px solid rgb(94, 94, 94); }\n");
}

// One arg() call fills every %1, so "%1::up-button" becomes "QSpinBox::up-button" for that class.
// The text must hold no other numbered marker. The :off rules show the disabled arrow when the
// value can go no further that way.
QString spinBoxSheet(const QString& boxClass)
{
    QString sheet = QString::fromLatin1(kMenuSheet);
    sheet += QStringLiteral(
        "%1 { color: rgb(240, 240, 240); background-color: rgb(69, 69, 69); "
        "selection-background-color: rgb(0, 120, 215); border: 1px solid rgb(102, 102, 102); "
        "padding-right: -4px; }\n"
        "%1:focus { border: 1px solid rgb(15, 100, 210); }\n"
        "%1:disabled { background-color: rgb(77, 77, 77); border: 1px solid rgb(94, 94, 94); }\n"
        "%1::up-button, %1::down-button { background-color: rgb(69, 69, 69); "
        "border: 1px solid rgb(102, 102, 102); border-left: none; width: 16px; height: 8px; }\n"
        "%1::up-button { subcontrol-origin: border; subcontrol-position: top right; padding-top: 2px; "
        "border-bottom: none; }\n"
        "%1::down-button { subcontrol-origin: border; subcontrol-position: bottom right; border-top: none; }\n"
        "%1::up-button:disabled, %1::down-button:disabled { background-color: rgb(77, 77, 77); "
        "border-color: rgb(94, 94, 94); }\n"
        "%1::up-button:pressed, %1::down-button:pressed { background-color: rgb(50, 50, 50); "
        "padding-right: -1px; padding-top: 3px; }\n"
        "%1:focus::up-button, %1:focus::down-button { border-color: rgb(15, 100, 210); }\n"
        "%1::up-arrow { image: url(:/Icons/SpinBox_ArrowUp.png); width: 16px; height: 8px; }\n"
        "%1::down-arrow { image: url(:/Icons/SpinBox_ArrowDown.png); width: 16px; height: 8px; }\n"
        "%1::up-arrow:disabled, %1::up-arrow:off { image: url(:/Icons/SpinBox_ArrowUp_Disabled.png); }\n"
        "%1::down-arrow:disabled, %1::down-arrow:off { image: url(:/Icons/SpinBox_ArrowDown_Disabled.png); }\n")
                 .arg(boxClass);
    return sheet;
}

// The line edit has no parent, so the caller must take charge of it. menuOpen is written through a
// pointer for as long as the connections last, so it must outlive them; a member of owner does,
// since they end with owner.
FocusLineEdit* makeLineEdit(const QString& text, const QRectF& box, QObject* owner, bool& menuOpen)
{
    auto* edit = new FocusLineEdit(nullptr);
    edit->setText(text);
    edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    edit->resize(int(box.width() + 2), int(box.height() + 2));
    edit->setStyleSheet(lineEditSheet());
    menuOpen = false;
    bool* open = &menuOpen;
    QObject::connect(edit, &FocusLineEdit::beforeContextMenu, owner, [open]() { *open = true; });
    QObject::connect(edit, &FocusLineEdit::afterContextMenu, owner, [open, edit]() {
        *open = false;
        edit->setFocus(Qt::OtherFocusReason);
    });
    return edit;
}

QString comboSheet()
{
    return QStringLiteral(
        "QWidget { color: rgb(240, 240, 240); }\n"
        "QComboBox { border-radius: 3px; border: 1px solid rgb(102, 102, 102); background-color: rgb(69, 69, 69); "
        "selection-background-color: rgb(0, 120, 215); }\n"
        "QComboBox:focus { border: 1px solid rgb(15, 100, 210); }\n"
        "QComboBox:disabled { background-color: rgb(77, 77, 77); border: 1px solid rgb(94, 94, 94); }\n"
        "QComboBox::drop-down { width: 15px; border: none; }\n"
        "QComboBox::down-arrow { image: url(:/Icons/ComboBox_ArrowDown.png); }\n"
        "QComboBox::down-arrow:disabled { image: url(:/Icons/ComboBox_ArrowDown_Disabled.png); }\n"
        "QComboBox QAbstractItemView { border: 1px solid rgb(102, 102, 102); background-color: rgb(69, 69, 69); "
        "alternate-background-color: rgb(80, 80, 80); selection-background-color: rgb(0, 120, 215); }\n"
        "QScrollBar:vertical { background: rgb(74, 74, 74); }\n"
        "QScrollBar::handle:vertical { background: rgb(105, 105, 105); }\n");
}

// The first call needs the application object, which becomes the style's parent. Null when Qt has
// no such style, and that answer is kept as well, so callers must check.
QStyle* fusionStyle()
{
    // Owned by the application, so that no widget deletes it while another
    // still paints with it.
    static QStyle* style = [] {
        QStyle* made = QStyleFactory::create(QStringLiteral("Fusion"));
        if (made)
            made->setParent(QCoreApplication::instance());
        return made;
    }();
    return style;
}

// Metrics equal to the default font's are answered from the table; others are computed at each
// call.
QString elided(const QString& text, int width, const QFontMetrics& metrics)
{
    return DefaultFontMeasures::instance().elided(text, width, metrics);
}

} // namespace bodyitems

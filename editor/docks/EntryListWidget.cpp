/*
 * Keeps a scrollable column of entry sections in which an entry's index in m_entries is also its
 * section's index in the layout. Inserting, taking and moving change both together, and the pool
 * of used identifiers is updated beside them. A reorder drag breaks the match for a while: a
 * placeholder stands in for the dragged section, and the old order is restored before the move is
 * made. Drags from elsewhere go to an overlay laid over the list, which reports the drop back
 * here.
 */
#include "editor/docks/EntryListWidget.h"

#include "editor/docks/EntrySection.h"
#include "editor/docks/SectionPlaceholderWidget.h"
#include "editor/widgets/CollapseWidget.h"
#include "model/editors/DropPlaceholderWidget.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTimer>
#include <QUndoCommand>
#include <QVBoxLayout>

namespace {

const QString kDefaultIdentifier = QStringLiteral("value");
// The new last entry comes into view once the layout has grown.
constexpr int kScrollDelayMs = 10;

} // namespace

EntryListWidget::EntryListWidget(QWidget* parent, const QString& contentName, const QString& dragFormat)
    : QScrollArea(parent)
    , m_dragFormat(dragFormat)
    , m_content(new QWidget)
    , m_layout(new QVBoxLayout(m_content))
{
    setAcceptDrops(true);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidgetResizable(true);
    m_content->setObjectName(contentName);
    // The first rule selects by object name, so it works only because the content widget was given
    // the same contentName; sections inside are not painted by it.
    m_content->setStyleSheet(QStringLiteral("QWidget#%1 { background-color: rgb(66, 66, 66); } "
                                            "QWidget#CollapseWidgetHeader { background-color: rgb(100, 100, 100); "
                                            "color: rgb(255, 255, 255); border: 1px solid rgb(56, 56, 56); } "
                                            "QScrollArea#CollapseWidgetBody { border: none; } ")
                                 .arg(contentName));
    m_layout->setObjectName(QStringLiteral("layout"));
    m_layout->setContentsMargins(5, 5, 5, 5);
    // The stretch takes the spare height below the sections and keeps them together at the top.
    m_layout->addStretch();
    setWidget(m_content);
}

EntryListWidget::~EntryListWidget()
{
    takeAllEntries();
}

QSize EntryListWidget::sizeHint() const
{
    return QSize(QScrollArea::sizeHint().width(), 260);
}

EntrySection* EntryListWidget::entryAt(int index) const
{
    return index >= 0 && index < count() ? m_entries[index] : nullptr;
}

int EntryListWidget::indexOf(const EntrySection* entry) const
{
    return static_cast<int>(m_entries.indexOf(const_cast<EntrySection*>(entry)));
}

QString takeUniqueIdentifier(QSet<QString>& taken, const QString& stem)
{
    QString candidate = stem;
    // Tries numbers from 1 upwards until one is free, so gaps are reused: with "value" and
    // "value_1" taken, the stem "value" gives "value_2"; if "value_1" is then freed, it is the
    // next one handed out.
    for (int counter = 1; taken.contains(candidate); ++counter)
        candidate = QStringLiteral("%1_%2").arg(stem).arg(counter);
    taken.insert(candidate);
    return candidate;
}

QString EntryListWidget::takeNewIdentifier(const QString& base)
{
    return takeUniqueIdentifier(m_identifiers, base.isEmpty() ? kDefaultIdentifier : base);
}

QString EntryListWidget::takeRenamedIdentifier(const QString& oldId, const QString& newId)
{
    // The old name has to leave first, or an entry renamed to its own identifier would collide
    // with itself and come back with a number.
    m_identifiers.remove(oldId);
    QString candidate = newId.isEmpty() ? kDefaultIdentifier : newId;
    if (m_identifiers.contains(candidate)) {
        QString base = candidate;
        qulonglong counter = 0;
        // The text after the last underscore counts as a number only if it is all digits and fits.
        // A taken "speed_7" gives base "speed" and counter 7, hence "speed_8"; a taken "speed_x"
        // keeps its whole text as base and becomes "speed_x_1".
        const int cut = static_cast<int>(candidate.lastIndexOf(QLatin1Char('_')));
        if (cut >= 0) {
            bool number = false;
            const QString suffix = candidate.mid(cut + 1);
            const qulonglong value = suffix.toULongLong(&number);
            // Only digits: toULongLong alone would take a sign or blanks.
            bool digits = !suffix.isEmpty();
            for (QChar c : suffix)
                digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
            if (number && digits) {
                base = candidate.left(cut);
                counter = value;
            }
        }
        // The counter is raised before each try, so the number already in the name is not tried
        // again.
        do
            candidate = QStringLiteral("%1_%2").arg(base).arg(++counter);
        while (m_identifiers.contains(candidate));
    }
    m_identifiers.insert(candidate);
    return candidate;
}

void EntryListWidget::replaceIdentifier(const QString& from, const QString& to)
{
    m_identifiers.remove(from);
    m_identifiers.insert(to);
}

void EntryListWidget::applyIdentifier(EntrySection* entry, const QString& id)
{
    // The identifier is set before the header is rebuilt, since the title shows it.
    entry->showIdentifier(id);
    entry->updateHeader();
}

void EntryListWidget::insertEntry(EntrySection* entry, int index)
{
    // An index out of range, -1 included, means append.
    if (index < 0 || index > count())
        index = count();
    m_entries.insert(index, entry);
    // The stretch stays last: a section at the end goes just before it.
    m_layout->insertWidget(index, entry->section());
    // The flag folds a run of insertions into one width update; updateMinimumWidth clears it, and
    // the next insertion can then schedule another.
    if (!m_widthUpdatePending) {
        m_widthUpdatePending = true;
        QTimer::singleShot(0, this, &EntryListWidget::updateMinimumWidth);
    }
}

void EntryListWidget::takeEntry(int index)
{
    EntrySection* entry = entryAt(index);
    if (!entry)
        return;
    // The entry is not deleted or hidden here, so the caller decides what becomes of it. The
    // pointer was fetched beforehand because its identifier and section are still needed once it
    // has left the list.
    m_entries.removeAt(index);
    m_identifiers.remove(entry->identifier());
    m_layout->removeWidget(entry->section());
}

void EntryListWidget::takeAllEntries()
{
    for (EntrySection* entry : std::as_const(m_entries)) {
        m_layout->removeWidget(entry->section());
        // deleteLater leaves the section alive until control returns to the event loop. Without
        // hide() it would stay visible at its old place, no longer managed by the layout.
        entry->section()->hide();
        entry->deleteLater();
    }
    m_entries.clear();
    m_identifiers.clear();
}

bool EntryListWidget::moveEntry(int from, int to)
{
    if (from < 0 || from >= count() || to < 0 || to >= count())
        return false;
    EntrySection* entry = m_entries[from];
    // The target is the index after the removal, for list and layout alike: moving 0 to 2 in A, B,
    // C, D gives B, C, A, D in both.
    m_entries.move(from, to);
    m_layout->removeWidget(entry->section());
    m_layout->insertWidget(to, entry->section());
    return true;
}

void EntryListWidget::updateMinimumWidth()
{
    m_widthUpdatePending = false;
    if (m_content->layout())
        setMinimumWidth(m_content->layout()->sizeHint().width() + verticalScrollBar()->width());
}

void EntryListWidget::scrollToEndSoon()
{
    QTimer::singleShot(kScrollDelayMs, this, [this] {
        verticalScrollBar()->setValue(m_content->height() - height());
    });
}

void EntryListWidget::runReorderDrag(EntrySection* entry, QPoint shiftPos)
{
    const int source = indexOf(entry);
    // An entry not in the list cannot be dragged, and a placeholder that still exists means a drag
    // is already running.
    if (source < 0 || m_placeholder)
        return;
    // Line fields would otherwise take the dragged section as a drop of their own.
    for (EntrySection* other : std::as_const(m_entries))
        other->setFieldsAcceptDrops(false);
    CollapseWidget* section = entry->section();
    m_placeholder = makePlaceholder();
    // Fixed to the section's height, so the other sections do not jump when it is swapped out.
    m_placeholder->setMinimumHeight(section->height());
    m_placeholder->setMaximumHeight(section->height());
    m_dragSource = source;
    m_placeholderIndex = source;
    const QPixmap picture = section->grab();
    section->hide();
    m_layout->removeWidget(section);
    // The placeholder takes over the section's layout slot, which keeps layout positions equal to
    // list indexes during the drag.
    m_layout->insertWidget(source, m_placeholder);

    auto* drag = new QDrag(this);
    auto* mime = new QMimeData;
    mime->setData(m_dragFormat, dragPayload(entry));
    drag->setMimeData(mime);
    drag->setPixmap(picture);
    drag->setHotSpot(shiftPos);
    // Blocks in a nested event loop until the drop; meanwhile movePlaceholderOver changes
    // m_placeholderIndex.
    const Qt::DropAction result = drag->exec(Qt::CopyAction | Qt::MoveAction);
    QObject* target = drag->target();
    auto* targetSection = qobject_cast<CollapseWidget*>(target);
    // The drop counts only on the list's own surface, the placeholder or a section lying directly
    // in the content widget.
    const bool onList = target == viewport() || target == m_placeholder || target == m_content ||
                        (targetSection && targetSection->parentWidget() == m_content);
    const bool moved = result != Qt::IgnoreAction && m_placeholderIndex != m_dragSource && onList;
    // Copied because both members are reset before the move is made.
    const int from = m_dragSource;
    const int to = m_placeholderIndex;

    m_layout->removeWidget(m_placeholder);
    // Deleting it also clears the QPointer, which lets the next drag start. The section returns to
    // its old slot, so that moveEntry starts from a layout that matches the list.
    delete m_placeholder;
    section->show();
    m_layout->insertWidget(from, section);
    m_dragSource = -1;
    m_placeholderIndex = -1;
    for (EntrySection* other : std::as_const(m_entries))
        other->setFieldsAcceptDrops(true);
    // Checked again because the list may have changed while the nested loop ran.
    if (moved && from >= 0 && from < count() && to >= 0 && to < count()) {
        emit newUndoCommandAdded(makeMoveCommand(from, to));
        if (moveEntry(from, to))
            announceMoved(from, to);
    }
}

void EntryListWidget::movePlaceholderOver(EntrySection* entry)
{
    if (!m_placeholder || indexOf(entry) < 0)
        return;
    // The dragged section is out of the layout and gives -1 here.
    const int at = m_layout->indexOf(entry->section());
    if (at < 0)
        return;
    // The position is read before the placeholder is removed, so it lands beyond a section when
    // coming from above. With P, B, C, hovering C reads 2 and gives B, C, P; hovering C again
    // reads 1 and gives B, P, C.
    m_layout->removeWidget(m_placeholder);
    m_layout->insertWidget(at, m_placeholder);
    m_placeholderIndex = at;
}

void EntryListWidget::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (data->hasFormat(m_dragFormat)) {
        // Our own format only from this list: a drag from another window's
        // list is no reorder here.
        if (event->source() == this) {
            event->setDropAction(Qt::MoveAction);
            event->accept();
        }
        // A drag in the list's own format ends here in either case and is not offered to
        // acceptsExternal.
        return;
    }
    if (acceptsExternal(*data)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
        showDropOverlay();
    }
}

void EntryListWidget::dropEvent(QDropEvent* event)
{
    QScrollArea::dropEvent(event);
    // An unclaimed drop in our own format is accepted here, since exec() would otherwise return
    // IgnoreAction and runReorderDrag would drop the move.
    if (!event->isAccepted() && event->mimeData()->hasFormat(m_dragFormat)) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
}

void EntryListWidget::showDropOverlay()
{
    // Created as a sibling of the list, because geometry() is in the parent's coordinates; raise()
    // then puts it on top, where it receives the rest of the drag.
    if (!m_dropOverlay)
        m_dropOverlay = new DropPlaceholderWidget(parentWidget());
    m_dropOverlay->setGeometry(geometry());
    m_dropOverlay->show();
    m_dropOverlay->raise();
    // The overlay is reused, so a second drag entering before a disconnect must not connect twice
    // and add the dropped data twice.
    connect(m_dropOverlay, &DropPlaceholderWidget::dragLeave, this, &EntryListWidget::onDragLeaveExternal,
            Qt::UniqueConnection);
    connect(m_dropOverlay, &DropPlaceholderWidget::dropped, this, &EntryListWidget::onDroppedExternal,
            Qt::UniqueConnection);
}

void EntryListWidget::hideDropOverlay()
{
    if (!m_dropOverlay)
        return;
    // Cuts every connection from the overlay to this list; showDropOverlay makes them anew.
    disconnect(m_dropOverlay, nullptr, this, nullptr);
    m_dropOverlay->hide();
}

void EntryListWidget::onDragLeaveExternal()
{
    hideDropOverlay();
}

void EntryListWidget::onDroppedExternal(QDropEvent* event)
{
    hideDropOverlay();
    if (event && event->mimeData())
        dropExternal(*event->mimeData());
}

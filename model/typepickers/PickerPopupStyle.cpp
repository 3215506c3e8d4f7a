/*
 * Gives a tree view the look and behaviour the picker popups share; it sets properties of the view
 * alone and leaves its model, expansion and current entry to the caller.
 */
#include "model/typepickers/PickerPopupStyle.h"

#include "model/pickers/PickerPopupStyleSheet.h"

#include <QHeaderView>
#include <QTreeView>

void setUpPickerPopup(QTreeView* view)
{
    view->setFrameStyle(QFrame::Plain);
    view->setFrameShape(QFrame::NoFrame);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setAlternatingRowColors(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setRootIsDecorated(false);
    // This stops the user from folding a group; code can still expand one, which the pickers do
    // themselves.
    view->setItemsExpandable(false);
    view->setHeaderHidden(true);
    view->header()->hide();
    view->setStyleSheet(QString::fromLatin1(kPickerPopupStyleSheet));
}

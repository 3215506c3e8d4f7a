/*
 * Builds the dock panels of the editor window from two constant tables and gives the rest of the
 * window access to what they hold. createDocks is the entry point: for each dock that modeDocks
 * lists, createDock makes the common shell, a fill method puts the widgets in its body, and the
 * shell is then assembled, given a title bar and added to the window. List docks go one step
 * further, through createListEditor and setListEditor, which connect and place the editor. The
 * results meet in m_docks, indexed by Dock, which the accessors read, so they have nothing to
 * return until createDocks has run.
 */
#include "editor/window/BrindlewickEditor.h"

#include "editor/docks/NodesList.h"
#include "editor/docks/NodesListTreeView.h"
#include "editor/docks/ParameterItem.h"
#include "editor/docks/ParametersEditorWidget.h"
#include "editor/docks/VariableItem.h"
#include "editor/docks/VariablesEditorWidget.h"
#include "editor/window/DockTitleBar.h"
#include "editor/window/EditorModeTraits.h"
#include "model/widgets/FocusLineEdit.h"
#include "model/widgets/FocusTextEdit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSpacerItem>
#include <QTabBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// One row per dock: object names of the dock and its widgets, titles, and the
// list dock's toolbar names and add text (null for the other docks).
struct DockRow
{
    // Becomes the object name of the QDockWidget. QMainWindow::saveState and restoreState match
    // docks by it, so a changed name no longer fits a layout stored under the old one.
    const char* dockName;
    // The ampersand marks the keyboard mnemonic: the dock's window title is also the text of its
    // toggleViewAction, which createDocks puts in the panels menu. "In&fo" thus answers to F
    // there. The title bar gets barTitle, which has no ampersand.
    const char* dockTitle;
    const char* barTitle;
    const char* content;
    // Also the selector in the body's style sheet, so it must be a valid style sheet id and belong
    // to one body only.
    const char* body;
    const char* bodyLayout;
    const char* toolbarFrame;
    const char* toolbarLayout;
    const char* addButton;
    const char* addText;
    const char* clearButton;
    const char* line;
};

// Indexed directly by Dock value, so the rows must stand in the order of that enumeration. The
// array is sized by DockCount: a new dock without a row still compiles, and its names are then
// null.
const DockRow kDockRows[BrindlewickEditor::DockCount] = {
    {"dockNodesList", "&Nodes List", "Nodes List", "widgetNodesList", "widgetNodesListBody",
     "widgetNodesListBodyLayout", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"dockInfo", "In&fo", "Info", "widgetInfo", "widgetInfoBody", "widgetInfoBodyLayout", nullptr, nullptr,
     nullptr, nullptr, nullptr, nullptr},
    {"dockVariables", "&Variables", "Variables", "widgetVariables", "widgetVariablesBody",
     "layoutVariablesBody", "frameVariablesToolbar", "frameVariablesToolbarLayout", "buttonAddVariable",
     "Add variable", "buttonClearVariables", "lineVariablesToolbar"},
    {"dockParameters", "&Parameters", "Parameters", "widgetParameters", "widgetParametersBody",
     "layoutParametersBody", "frameParametersToolbar", "frameParametersToolbarLayout", "buttonAddParameter",
     "Add parameter", "buttonClearParameters", "lineParametersToolbar"},
    {"dockInputs", "&Inputs", "Inputs", "widgetInputs", "widgetInputsBody", "layoutInputsBody",
     "frameInputsToolbar", "frameInputsToolbarLayout", "buttonAddInput", "Add input", "buttonClearInputs",
     "lineInputsToolbar"},
    {"dockOutputs", "&Outputs", "Outputs", "widgetOutputs", "widgetOutputsBody", "layoutOutputsBody",
     "frameOutputsToolbar", "frameOutputsToolbarLayout", "buttonAddOutput", "Add output",
     "buttonClearOutputs", "lineOutputsToolbar"},
};

// The Info dock's line fields: label name, label text, field name, and
// whether only actions have it.
struct InfoRow
{
    const char* labelName;
    const char* labelText;
    // infoLineEdit finds a field by this name, and its callers pass the same text, such as
    // "lineEditCaption". A name changed only here makes the lookup return null, and the callers
    // that test for null then skip the field without a message, both when texts are shown and when
    // they are read for a save.
    const char* editName;
    bool actionOnly;
};

const InfoRow kInfoRows[] = {
    {"labelCaption", "Caption:", "lineEditCaption", false},
    {"labelDescription", "Description:", "textEdit", false},
    {"labelCategory", "Category:", "lineEditCategory", true},
    {"labelAuthor", "Author:", "lineEditAuthor", true},
    {"labelAuthorURL", "Author Contacts:", "lineEditAuthorURL", true},
    {"labelTags", "Tags:", "lineEditTags", true},
};

// The pressed padding moves the contents one pixel right and down without resizing the button: 2 +
// 0 pixels in each direction is the same total as the normal 1 + 1.
const char* const kListToolbarSheet =
    "QToolButton {background-color: rgb(62, 62, 62);border: 1px solid rgb(90, "
    "90, 90);border-radius: 3px;padding: 1px;margin: 0px;}"
    "QToolButton:hover {background-color: rgb(69, 69, 69);border-color: rgb(102, "
    "102, 102);}"
    "QToolButton:pressed {background-color: rgb(56, 56, 56);border-color: "
    "rgb(99, 99, 99);padding: 2px 0px 0px 2px;}";

// Set on the dock's content widget, so it reaches both the search field and the tree. The plain
// branch rule at the end clears the image, yet the arrows still show, because the rules with
// pseudo-states such as closed:has-children are more specific and win whatever their order.
const char* const kNodesListSheet =
    "QLineEdit[text=\"\"] { color: rgb(160, 160, 160); }"
    "QLineEdit:focus, QFrame:focus { border-color: rgb(15, 100, 210); }"
    "QTreeView::focus { border: 1px solid rgb(15, 100, 210); }"
    "QTreeView::branch:has-children:!has-siblings:closed, QTreeView::branch:closed:has-children:has-siblings "
    "{ border-image: none; border: none; image: url(:/CollapseWidget/Icons/arrow_collapsed_100.png); }"
    "QTreeView::branch:open:has-children:!has-siblings, QTreeView::branch:open:has-children:has-siblings "
    "{ border-image: none; border: none; image: url(:/CollapseWidget/Icons/arrow_expanded_100.png); }"
    "QTreeView::item:selected { border: 1px solid rgb(6, 66, 140); }"
    "QTreeView::item:selected:active { background: rgb(5, 60, 128); color: rgb(240, 240, 240); }"
    "QTreeView::item:selected:!active { background: rgb(5, 60, 128); color: rgb(240, 240, 240); }"
    "QTreeView::item:has-children { background: rgb(64, 64, 64); border: none; }"
    "QTreeView::item:has-children:selected { background: rgb(3, 36, 76); border-color: rgb(5, 54, 115); }"
    "QTreeView::item { height: 18px; }"
    "QTreeView { outline: none; background: rgb(64, 64, 64); border: 1px solid rgb(120, 120, 120); }"
    "QTreeView::branch { background: transparent; border: none; image: none; }";

} // namespace

// Decides which docks exist in this mode, and in which order they are added and listed in the
// menu. Variables is in both lists; Parameters excludes Inputs and Outputs, so the accessors for
// the docks left out have no editor to return.
QList<BrindlewickEditor::Dock> BrindlewickEditor::modeDocks() const
{
    if (EditorModeTraits::of(m_mode).hasParameters)
        return {NodesListDock, InfoDock, VariablesDock, ParametersDock};
    return {NodesListDock, InfoDock, VariablesDock, InputsDock, OutputsDock};
}

void BrindlewickEditor::createDocks()
{
    for (Dock dock : modeDocks()) {
        // A reference into m_docks, not a copy: what the fill methods store in it is what the
        // accessors and setListEditor find later.
        DockParts& parts =
            createDock(dock, dock == NodesListDock ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea);
        if (dock == NodesListDock)
            fillNodesListDock(parts);
        else if (dock == InfoDock)
            fillInfoDock(parts);
        else
            fillListDock(dock, parts);
        // The body was created as a child of the content but joins its layout only here. The
        // content needs its layout before setWidget, since QDockWidget may otherwise not show it;
        // createDock has installed that layout by now.
        parts.content->layout()->addWidget(parts.body);
        parts.dock->setWidget(parts.content);
        parts.dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
        parts.titleBar = new DockTitleBar(tr(kDockRows[dock].barTitle), parts.content, parts.body, this);
        parts.dock->setTitleBarWidget(parts.titleBar);
        parts.dock->setStyleSheet(
            QStringLiteral("QDockWidget { margin: 4px; background-color: rgb(120, 120, 120); }"));
        QDockWidget* widget = parts.dock;
        connect(widget, &QDockWidget::topLevelChanged, this,
                [this, widget](bool floating) { onDockTopLevelChanged(widget, floating); });
        addDockWidget(dock == NodesListDock ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea, widget);
    }
    // Runs after the loop above because it needs the finished docks. The toggle action belongs to
    // its dock, so its check mark follows the dock being closed or shown by other means.
    for (Dock dock : modeDocks())
        m_menuPanels->addAction(m_docks[dock].dock->toggleViewAction());
}

// Makes the parts that every dock shares and stores them in m_docks. The dock is left without a
// widget, because createDocks sets it once the body is filled.
BrindlewickEditor::DockParts& BrindlewickEditor::createDock(Dock dock, Qt::DockWidgetArea)
{
    const DockRow& row = kDockRows[dock];
    DockParts& parts = m_docks[dock];
    parts.dock = new QDockWidget(tr(row.dockTitle), this);
    parts.dock->setObjectName(QLatin1String(row.dockName));
    parts.content = new QWidget(parts.dock);
    parts.content->setObjectName(QLatin1String(row.content));
    // Info takes its size hint as its greatest height, since a few fields gain nothing from more
    // room. For the other docks the hint is the least height, so they can grow.
    parts.content->setSizePolicy(QSizePolicy::Minimum,
                                 dock == InfoDock ? QSizePolicy::Maximum : QSizePolicy::Minimum);
    auto* contentLayout = new QVBoxLayout(parts.content);
    contentLayout->setSpacing(0);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    parts.body = new QWidget(parts.content);
    parts.body->setObjectName(QLatin1String(row.body));
    // The id selector limits the border to the body itself; a plain QWidget selector would also
    // frame the widgets inside it. For Info the rule starts with "QWidget#widgetInfoBody".
    parts.body->setStyleSheet(
        QStringLiteral("QWidget#%1 { border-left: 1px solid rgb(56, 56, 56); border-right: "
                       "1px solid rgb(56, 56, 56); border-bottom: 1px solid rgb(56, 56, 56); }")
            .arg(QLatin1String(row.body)));
    parts.bodyLayout = new QVBoxLayout(parts.body);
    parts.bodyLayout->setObjectName(QLatin1String(row.bodyLayout));
    return parts;
}

void BrindlewickEditor::fillNodesListDock(DockParts& parts)
{
    parts.content->setStyleSheet(QLatin1String(kNodesListSheet));
    m_nodesSearch = new QLineEdit(parts.body);
    m_nodesSearch->setPlaceholderText(tr("Type to search node..."));
    m_nodesSearch->setClearButtonEnabled(true);
    parts.bodyLayout->addWidget(m_nodesSearch);
    // Has to come before the test of m_customNodeMenu below, which is how the other modes end up
    // without context menus.
    if (m_mode == Action)
        createNodesListMenus();
    // The catalogue tree with its model, favourites and search.
    m_nodesListView = new NodesListTreeView(parts.body);
    m_nodesList = new NodesList(m_nodesListView, m_nodesSearch, this);
    // The mode is asked for when the list calls back, not stored now; the callback uses this
    // editor, which is also the list's parent.
    m_nodesList->setLibraryNodeWindowQuery([this] { return m_mode == LibraryNode; });
    if (m_customNodeMenu) {
        const QList<QAction*> custom = m_customNodeMenu->actions();
        const QList<QAction*> library = m_libraryNodeMenu->actions();
        // The indices count separators, so they depend on the order in createNodesListMenus.
        // Custom menu: 0 add, 1 edit, 2 delete, 3 separator, 4 copy, 5 cut, 6 paste, so this
        // passes edit, delete, copy and cut. Library menu: 0 edit, 1 separator, 2 copy, 3 paste,
        // so it passes edit and copy. An entry inserted in either menu shifts these without a
        // compile error.
        m_nodesList->setContextMenus({m_customNodeMenu.get(), {custom[1], custom[2], custom[4], custom[5]},
                                      m_libraryNodeMenu.get(), {library[0], library[2]}});
    }
    m_nodesList->buildNodesList(m_registry, m_initialFavorites, m_listCustomNodes);
    parts.bodyLayout->addWidget(m_nodesListView);
}

// The menus have no parent and are owned by their unique_ptr members, while the actions are
// children of the editor, as adding an action to a menu does not transfer ownership.
void BrindlewickEditor::createNodesListMenus()
{
    // The paste commands are enabled by onClipboardDataChanged, which the
    // constructor calls once the docks exist.
    auto make = [this](const char* text) { return new QAction(tr(text), this); };
    m_customNodeMenu = std::make_unique<QMenu>();
    m_customNodeMenu->addAction(make("Add new custom node..."));
    m_customNodeMenu->addAction(make("Edit custom node..."));
    m_customNodeMenu->addAction(make("Delete custom node"));
    m_customNodeMenu->addSeparator();
    m_customNodeMenu->addAction(make("Copy custom node"));
    m_customNodeMenu->addAction(make("Cut custom node"));
    m_actPasteCustomNode = make("Paste custom node");
    m_customNodeMenu->addAction(m_actPasteCustomNode);

    m_libraryNodeMenu = std::make_unique<QMenu>();
    m_libraryNodeMenu->addAction(make("Edit library node..."));
    m_libraryNodeMenu->addSeparator();
    m_libraryNodeMenu->addAction(make("Copy library node"));
    m_actPasteLibNode = make("Paste library node");
    m_libraryNodeMenu->addAction(m_actPasteLibNode);
}

// Adds a label and a field for each row, in table order. Without action info only Caption and
// Description remain.
void BrindlewickEditor::fillInfoDock(DockParts& parts)
{
    const bool actionInfo = EditorModeTraits::of(m_mode).hasActionInfo;
    for (const InfoRow& row : kInfoRows) {
        if (row.actionOnly && !actionInfo)
            continue;
        auto* label = new QLabel(tr(row.labelText), parts.body);
        label->setObjectName(QLatin1String(row.labelName));
        parts.bodyLayout->addWidget(label);
        // This name selects the one multi-line field. It is kept in m_descriptionEdit because
        // infoLineEdit searches for FocusLineEdit children only and would not find it.
        if (qstrcmp(row.editName, "textEdit") == 0) {
            m_descriptionEdit = new FocusTextEdit(parts.body);
            m_descriptionEdit->setObjectName(QLatin1String(row.editName));
            m_descriptionEdit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
            parts.bodyLayout->addWidget(m_descriptionEdit);
        } else {
            auto* edit = new FocusLineEdit(parts.body);
            edit->setObjectName(QLatin1String(row.editName));
            parts.bodyLayout->addWidget(edit);
        }
    }
}

// Returns null if the Info dock has no body yet or no line field has this name, as with
// "lineEditAuthor" in a mode without action info. Callers must test the result.
FocusLineEdit* BrindlewickEditor::infoLineEdit(const char* objectName) const
{
    QWidget* body = m_docks[InfoDock].body;
    return body ? body->findChild<FocusLineEdit*>(QLatin1String(objectName)) : nullptr;
}

// Builds the toolbar with its add and clear buttons, a separator line and a stretch, then has the
// editor put in. The buttons must exist before createListEditor, which connects them.
void BrindlewickEditor::fillListDock(Dock dock, DockParts& parts)
{
    const DockRow& row = kDockRows[dock];
    parts.bodyLayout->setSpacing(0);
    parts.bodyLayout->setContentsMargins(1, 1, 1, 1);
    auto* frame = new QFrame(parts.body);
    frame->setObjectName(QLatin1String(row.toolbarFrame));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setStyleSheet(QLatin1String(kListToolbarSheet));
    auto* layout = new QHBoxLayout(frame);
    layout->setObjectName(QLatin1String(row.toolbarLayout));
    layout->setSpacing(3);
    layout->setContentsMargins(3, 3, 3, 3);
    parts.addButton = new QToolButton(frame);
    parts.addButton->setObjectName(QLatin1String(row.addButton));
    parts.addButton->setText(tr(row.addText));
    parts.addButton->setIcon(QIcon(QStringLiteral(":/CollapseWidget/Icons/add_100.png")));
    parts.addButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    parts.clearButton = new QToolButton(frame);
    parts.clearButton->setObjectName(QLatin1String(row.clearButton));
    parts.clearButton->setText(tr("Clear"));
    parts.clearButton->setIcon(QIcon(QStringLiteral(":/CollapseWidget/Icons/delete_100.png")));
    parts.clearButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    layout->addWidget(parts.addButton);
    layout->addWidget(parts.clearButton);
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    parts.bodyLayout->addWidget(frame);
    auto* line = new QFrame(parts.body);
    line->setObjectName(QLatin1String(row.line));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    parts.bodyLayout->addWidget(line);
    // Must stay the last item added here: setListEditor looks only at the end of the layout for
    // the stretch it removes.
    parts.bodyLayout->addStretch();
    createListEditor(dock, parts);
}

// Two widget classes serve four docks: VariablesEditorWidget for Variables and Outputs,
// ParametersEditorWidget for Parameters and Inputs, with the flag set for Outputs and Inputs. The
// static casts in the accessors rely on this pairing.
void BrindlewickEditor::createListEditor(Dock dock, DockParts& parts)
{
    using Push = void (BrindlewickEditor::*)(QUndoCommand*);
    // The starting value is the handler for Variables; the branches replace it for the other three
    // docks.
    Push push = &BrindlewickEditor::onVariablesEditorNewUndoCommandAdded;
    if (dock == VariablesDock || dock == OutputsDock) {
        auto* editor = new VariablesEditorWidget(parts.body, dock == OutputsDock);
        const bool outputs = dock == OutputsDock;
        connect(parts.addButton, &QToolButton::clicked, this,
                outputs ? &BrindlewickEditor::onButtonAddOutputClicked : &BrindlewickEditor::onButtonAddVariableClicked);
        connect(parts.clearButton, &QToolButton::clicked, this,
                outputs ? &BrindlewickEditor::onButtonClearOutputsClicked
                        : &BrindlewickEditor::onButtonClearVariablesClicked);
        if (outputs)
            push = &BrindlewickEditor::onOutputsEditorNewUndoCommandAdded;
        parts.listEditor = editor;
    } else {
        auto* editor = new ParametersEditorWidget(parts.body, dock == InputsDock);
        const bool inputs = dock == InputsDock;
        connect(parts.addButton, &QToolButton::clicked, this,
                inputs ? &BrindlewickEditor::onButtonAddInputClicked : &BrindlewickEditor::onButtonAddParameterClicked);
        connect(parts.clearButton, &QToolButton::clicked, this,
                inputs ? &BrindlewickEditor::onButtonClearInputsClicked
                       : &BrindlewickEditor::onButtonClearParametersClicked);
        push = dock == InputsDock ? &BrindlewickEditor::onInputsEditorNewUndoCommandAdded
                                  : &BrindlewickEditor::onParametersEditorNewUndoCommandAdded;
        parts.listEditor = editor;
    }
    // Both classes share this signal through their base, so one connection serves them all, and
    // push sends each dock's undo commands to that dock's own handler.
    connect(parts.listEditor, &EntryListWidget::newUndoCommandAdded, this, push);
    setListEditor(dock, parts.listEditor);
}

// The cast is unchecked and holds because createListEditor puts this class in the Variables dock.
// A null editor stays null.
VariablesEditorWidget* BrindlewickEditor::variablesEditor() const
{
    return static_cast<VariablesEditorWidget*>(m_docks[VariablesDock].listEditor);
}

ParametersEditorWidget* BrindlewickEditor::parametersEditor() const
{
    return static_cast<ParametersEditorWidget*>(m_docks[ParametersDock].listEditor);
}

// Collects the records in the order of the list's rows. saveToFile passes this list to the file,
// so the rows shown are what is saved. Without a Parameters dock the result is empty.
QList<QSharedPointer<ParameterData>> BrindlewickEditor::parameters() const
{
    QList<QSharedPointer<ParameterData>> records;
    if (const ParametersEditorWidget* list = parametersEditor())
        for (int i = 0; i < list->count(); ++i)
            records.append(list->parameterAt(i)->parameterData());
    return records;
}

QList<QSharedPointer<VariableData>> BrindlewickEditor::variables() const
{
    QList<QSharedPointer<VariableData>> records;
    if (const VariablesEditorWidget* list = variablesEditor())
        for (int i = 0; i < list->count(); ++i)
            records.append(list->variableAt(i)->variableData());
    return records;
}

// Null in the modes that have Parameters instead. makeCustomNodeInfo tests this, outputsEditor and
// variablesEditor together before it reads the lists.
ParametersEditorWidget* BrindlewickEditor::inputsEditor() const
{
    return static_cast<ParametersEditorWidget*>(m_docks[InputsDock].listEditor);
}

VariablesEditorWidget* BrindlewickEditor::outputsEditor() const
{
    return static_cast<VariablesEditorWidget*>(m_docks[OutputsDock].listEditor);
}

void BrindlewickEditor::setListEditor(Dock dock, QWidget* editor)
{
    DockParts& parts = m_docks[dock];
    // Nodes List and Info have no add button, and a dock this mode lacks has no layout; for these
    // nothing is changed.
    if (!parts.bodyLayout || !parts.addButton)
        return;
    // The stretch that holds the toolbar up while the list is absent goes.
    QLayoutItem* last = parts.bodyLayout->itemAt(parts.bodyLayout->count() - 1);
    // takeAt gives up ownership of the item, hence the delete. Called from fillListDock, the
    // layout holds toolbar, line and stretch: item 2 of 3 goes and the editor takes its place. If
    // the last item is a widget, spacerItem is null and nothing is removed.
    if (last && last->spacerItem())
        delete parts.bodyLayout->takeAt(parts.bodyLayout->count() - 1);
    editor->setParent(parts.body);
    parts.bodyLayout->addWidget(editor);
}

// Reacts only to a dock coming back into the window. Only direct children are searched, so tab
// bars inside a dock's own content keep their base line. The dock's address is compared as a
// number and not followed, and tab data that is no number converts to 0, which matches no dock.
void BrindlewickEditor::onDockTopLevelChanged(QDockWidget* dock, bool floating)
{
    if (floating)
        return;
    // A dock put back into a tab group leaves that group's tab bar without
    // its base line; the window's dock tab bars carry their dock as tab data.
    for (QTabBar* bar : findChildren<QTabBar*>(QString(), Qt::FindDirectChildrenOnly))
        for (int i = 0; i < bar->count(); ++i)
            if (bar->tabData(i).toULongLong() == reinterpret_cast<quintptr>(dock))
                bar->setDrawBase(false);
}

/*
 * Lets picker tests run without Photoshop and without real dialogs. The fixture installs in-memory
 * lists and scripted dialogs before each test and removes them afterwards. A test sets the
 * answers, drives a picker, for instance with pickAction, and then looks at the requests the
 * dialogs recorded.
 */
#pragma once
#include "model/pickers/ActionSetList.h"
#include "model/pickers/ActionsTreeComboBox.h"
#include "model/pickers/FontLists.h"
#include "model/pickers/InMemoryPhotoshopListsProvider.h"
#include "model/pickers/ModalDialogs.h"
#include "tests/support/TestApplication.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QStandardItemModel>
#include <QTreeView>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

// Dialogs that answer as the test says and remember what they were asked.
class ScriptedDialogs : public ModalDialogs
{
public:
    std::optional<QString> chooseFile(const FileDialogRequest& request) override
    {
        fileRequests.push_back(request);
        return fileAnswer;
    }
    QString chooseFolder(const QString& caption, const QString& startFolder) override
    {
        folderRequests.push_back({caption, startFolder});
        return folderAnswer;
    }

    // Without a value until the test sets one, which differs from an answer with an empty name.
    std::optional<QString> fileAnswer;
    QString folderAnswer;
    std::vector<FileDialogRequest> fileRequests;
    std::vector<std::pair<QString, QString>> folderRequests;
};

// Photoshop's lists in memory and scripted dialogs, installed for each test.
class PickerEnvironment : public ::testing::Test
{
protected:
    void SetUp() override
    {
        provider = std::make_shared<InMemoryPhotoshopListsProvider>();
        provider->setActionSets({
            ActionSetInfoClass(QStringLiteral("Default Actions"),
                               {QStringLiteral("Vignette"), QStringLiteral("Wood Frame")}),
            ActionSetInfoClass(QStringLiteral("Mine"), {QStringLiteral("Resize"), QStringLiteral("Sharpen")}),
        });
        provider->setFonts({
            {QStringLiteral("Arial"), {{QStringLiteral("Regular"), {}}, {QStringLiteral("Bold"), {}}}},
            {QStringLiteral("Tahoma"), {{QStringLiteral("Regular"), {}}}},
        });
        setPhotoshopListsProvider(provider);
        // The action sets and font lists are shared between tests, so what an earlier test left is
        // cleared once the new provider is in place.
        ActionSetList::instance()->clear();
        clearFontLists();
        dialogs = std::make_shared<ScriptedDialogs>();
        ModalDialogs::install(dialogs);
    }

    void TearDown() override
    {
        // The dialogs and the provider are shared state as well, so both are reset to null to keep
        // them from reaching the next test.
        ModalDialogs::install(nullptr);
        ActionSetList::instance()->clear();
        clearFontLists();
        setPhotoshopListsProvider(nullptr);
    }

    std::shared_ptr<InMemoryPhotoshopListsProvider> provider;
    std::shared_ptr<ScriptedDialogs> dialogs;
};

// The user opens the picker, moves to an action and presses Return.
inline void pickAction(ActionsTreeComboBox* picker, int set, int action)
{
    picker->showPopup();
    // Both rows must exist: item() and child() return null for a missing one, and the result is
    // used unchecked.
    picker->treeView()->setCurrentIndex(picker->treeModel()->item(set)->child(action)->index());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack
    // and has been handled on return.
    QApplication::sendEvent(picker->treeView(), &enter);
}

// The editor window's own boxes: their texts are plain (a file name is put in
// as it is), so a name with quotes, markup or letters beyond ASCII shows as
// it is, whatever Qt would guess of it.
#include <gtest/gtest.h>

#include "editor/window/DocumentPrompts.h"
#include "model/editors/ModalDialogRunner.h"
#include "tests/editor/support/ShownText.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace {

TEST(DocumentPromptsTest, FileNamesShowAsTheyAreInTheErrorAndTheSaveQuestion)
{
    const QString text = "The file /x/" + shown::oddName() + ".bwf cannot be opened.";
    const QString informative = QStringLiteral("Permission denied <&> \"here\"\nSecond line");
    QStringList seen;
    bool wraps = false;
    ScopedModalDialogRunner runner([&](QDialog& dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            seen << shown::boxText(*box);
            const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            wraps = label && label->wordWrap();
            if (!box->buttons().isEmpty())
                box->buttons().first()->click();
        }
        return int(QDialog::Accepted);
    });
    DialogDocumentPrompts prompts;
    prompts.showError(nullptr, text, informative);
    prompts.askToSave(nullptr, text, informative, true);
    EXPECT_EQ(seen, QStringList({text + "\n" + informative, text + "\n" + informative}));
    EXPECT_TRUE(wraps) << "a long name does not widen the box past the screen";
}

} // namespace


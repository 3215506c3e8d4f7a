// Whole captions: under the application style, the buttons of the editor's
// boxes show their whole captions with the program's style sheets, however
// many buttons a box has and however long their captions are, also after a
// caption grows; a button whose width its owner fixed keeps that width.
#include "editor/widgets/RoundedMenuProxyStyle.h"
#include "model/editors/DarkStyleSheet.h"
#include "tests/editor/support/CutCaptions.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleFactory>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

class WholeCaptions : public testing::Test
{
protected:
    void SetUp() override { QApplication::setStyle(RoundedMenuProxyStyle::createApplicationStyle()); }
    void TearDown() override { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }
};

struct Box
{
    const char* name;
    QMessageBox::StandardButtons standard;
    QStringList captions;
    bool checkBox;
};

// The boxes the editor asks its questions in: their standard buttons and the
// captions of their own.
const Box kBoxes[] = {
    {"library already listed", QMessageBox::NoButton,
     {"Skip", "Replace", "Add Duplicate", "Merge (Skip)", "Merge (Replace)"}, true},
    {"unsaved changes", QMessageBox::Save | QMessageBox::Cancel, {"Don't Save"}, false},
    {"remove from list", QMessageBox::Cancel, {"Remove from List"}, false},
    {"files already listed", QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No | QMessageBox::NoToAll, {},
     false},
    {"a warning", QMessageBox::Ok, {}, false},
    {"one long caption", QMessageBox::Cancel, {"Remove Every Library From The List"}, false},
};

// The sheets the program's windows set: the shared one alone (the shortcut
// window), and below the window's own colours (the main, libraries and
// output windows).
const QString kSheets[] = {sharedDarkStyleSheet(), darkWidgetStyleSheet() + sharedDarkStyleSheet()};

TEST_F(WholeCaptions, EveryButtonOfEveryBoxShowsItsWholeCaption)
{
    for (const QString& sheet : kSheets)
        for (const Box& box : kBoxes) {
            QWidget owner;
            owner.setStyleSheet(sheet);
            owner.resize(800, 600);
            owner.show();
            QMessageBox question(QMessageBox::Question, QStringLiteral("Libraries"),
                                 QStringLiteral("It looks like library [A] from file [a.bnl] is already added to "
                                                "your list of libraries under the name [A]."),
                                 box.standard, &owner);
            question.setInformativeText(QStringLiteral("You can choose not to add this library (skip), or add it "
                                                       "in one of the other ways."));
            for (const QString& caption : box.captions)
                question.addButton(caption, QMessageBox::AcceptRole);
            if (box.checkBox)
                question.setCheckBox(new QCheckBox(QStringLiteral("Do not ask again"), &question));
            question.open();
            QApplication::processEvents();
            ASSERT_TRUE(question.isVisible()) << box.name;
            EXPECT_EQ(cutCaptions(question).join(u'\n').toStdString(), "") << box.name;
            question.done(0);
        }
}

TEST_F(WholeCaptions, ACaptionThatGrowsInAShownDialogStaysWhole)
{
    QDialog dialog;
    dialog.setStyleSheet(sharedDarkStyleSheet());
    auto* layout = new QVBoxLayout(&dialog);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(buttons);
    dialog.show();
    QApplication::processEvents();
    ASSERT_EQ(cutCaptions(dialog).join(u'\n').toStdString(), "");
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Apply To Every Selected Layer"));
    // The dialog widens to its layout's new minimum: the request to lay out
    // again climbs one level of layouts (button box, dialog) a turn of the
    // event loop.
    for (int turn = 0; turn < 5; ++turn)
        QApplication::processEvents();
    EXPECT_EQ(cutCaptions(dialog).join(u'\n').toStdString(), "");
}

TEST_F(WholeCaptions, AWidthTheOwnerFixedIsKept)
{
    QWidget owner;
    owner.setStyleSheet(sharedDarkStyleSheet());
    auto* layout = new QHBoxLayout(&owner);
    auto* fixed = new QPushButton(QStringLiteral("A Caption Far Too Long For Its Width"), &owner);
    fixed->setFixedWidth(60);
    auto* free = new QPushButton(QStringLiteral("OK"), &owner);
    layout->addWidget(fixed);
    layout->addWidget(free);
    layout->addStretch();
    owner.show();
    QApplication::processEvents();
    EXPECT_EQ(fixed->width(), 60);
    // The sheet's minimum (40 px inside 5 px of padding and a 2 px border a
    // side) still holds where it is wider than the caption.
    EXPECT_GE(free->width(), 40 + 2 * (5 + 2));
}

} // namespace

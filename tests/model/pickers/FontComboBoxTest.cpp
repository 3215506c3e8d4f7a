#include "PhotoshopListsFixture.h"

#include "model/pickers/FontComboBox.h"
#include "model/widgets/FocusComboBox.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Records the combo's signals in the order they arrive.
struct SignalLog
{
    explicit SignalLog(FontComboBox& combo)
    {
        QObject::connect(&combo, &FontComboBox::userFontFamilyChanged,
                         [this] { events.push_back("family"); });
        QObject::connect(&combo, &FontComboBox::userFontChanged,
                         [this](const QString& f) { events.push_back("user " + f.toStdString()); });
        QObject::connect(&combo, &FontComboBox::fontChanged,
                         [this](const QString& f) { events.push_back("font " + f.toStdString()); });
    }
    std::vector<std::string> take()
    {
        std::vector<std::string> out;
        out.swap(events);
        return out;
    }
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

} // namespace

class FontComboBoxTest : public PhotoshopListsFixture
{
};

TEST_F(FontComboBoxTest, NewComboShowsTheFirstFamilyAndStyleWithNoCurrentFont)
{
    FontComboBox combo;
    EXPECT_EQ(combo.familiesCombo()->count(), 3);
    EXPECT_EQ(combo.familiesCombo()->currentText(), "Arial");
    EXPECT_EQ(combo.stylesCombo()->count(), 2);
    EXPECT_EQ(combo.stylesCombo()->currentText(), "Regular");
    EXPECT_TRUE(combo.currentFont().isEmpty());
    EXPECT_FALSE(combo.isFontMissing());
}

TEST_F(FontComboBoxTest, UserChoicesEmitInTheirOrder)
{
    FontComboBox combo;
    SignalLog log(combo);

    combo.stylesCombo()->setCurrentIndex(1);
    EXPECT_EQ(log.take(), (Events{"user Arial Bold", "font Arial Bold"}));
    EXPECT_EQ(combo.currentFont(), "Arial Bold");

    combo.familiesCombo()->setCurrentIndex(1);
    EXPECT_EQ(log.take(), (Events{"family", "user Tahoma Regular", "font Tahoma Regular"}));
    EXPECT_EQ(combo.stylesCombo()->currentText(), "Regular");
    EXPECT_EQ(combo.stylesCombo()->count(), 1);

    // A family without styles is named by the family name alone.
    combo.familiesCombo()->setCurrentIndex(2);
    EXPECT_EQ(log.take(), (Events{"family", "user Symbols", "font Symbols"}));
    EXPECT_EQ(combo.stylesCombo()->count(), 0);
}

// Another family keeps the style shown so far where it has a style of that
// name (the same letters first, else without regard to case), else its
// first style.
TEST_F(FontComboBoxTest, AnotherFamilyKeepsTheStyleWhereItHasOne)
{
    const auto styles = [](std::initializer_list<const char*> names) {
        QList<FontStyleInfo> list;
        for (const char* name : names)
            list.append({QString::fromLatin1(name), {}});
        return list;
    };
    provider->setFonts({{QStringLiteral("Georgia"), styles({"Regular", "Italic", "Bold"})},
                        {QStringLiteral("Myriad Pro"), styles({"Regular", "Semibold", "Bold", "BOLD"})},
                        {QStringLiteral("Courier New"), styles({"Regular", "italic"})}});
    clearFontLists();
    FontComboBox combo;
    SignalLog log(combo);
    const struct
    {
        const char* shown;
        int family;
        const char* chosen;
    } cases[] = {
        {"Georgia Bold", 1, "Myriad Pro Bold"},
        {"Georgia Italic", 1, "Myriad Pro Regular"},
        {"Georgia Italic", 2, "Courier New italic"},
        {"Myriad Pro Semibold", 0, "Georgia Regular"},
    };
    for (const auto& c : cases) {
        combo.setCurrentFont(QString::fromLatin1(c.shown));
        log.take();
        combo.familiesCombo()->setCurrentIndex(c.family);
        const std::string chosen(c.chosen);
        EXPECT_EQ(log.take(), (Events{"family", "user " + chosen, "font " + chosen})) << c.shown;
        EXPECT_EQ(combo.currentFont().toStdString(), chosen) << c.shown;
    }
}

TEST_F(FontComboBoxTest, SetCurrentFontEmitsFontChangedThenFamilyChanged)
{
    FontComboBox combo;
    SignalLog log(combo);

    // Same family as shown: no family change.
    combo.setCurrentFont(QStringLiteral("Arial Bold"));
    EXPECT_EQ(log.take(), (Events{"font Arial Bold"}));
    EXPECT_EQ(combo.stylesCombo()->currentText(), "Bold");

    combo.setCurrentFont(QStringLiteral("Arial Bold"));
    EXPECT_EQ(log.take(), Events{});

    combo.setCurrentFont(QStringLiteral("Tahoma Regular"));
    EXPECT_EQ(log.take(), (Events{"font Tahoma Regular", "family"}));
    EXPECT_EQ(combo.familiesCombo()->currentText(), "Tahoma");
    EXPECT_EQ(combo.stylesCombo()->currentText(), "Regular");
    EXPECT_EQ(combo.currentFont(), "Tahoma Regular");

    combo.setCurrentFont(QStringLiteral("Symbols"));
    EXPECT_EQ(log.take(), (Events{"font Symbols", "family"}));
    EXPECT_EQ(combo.currentFont(), "Symbols");

    combo.setCurrentFont(QString());
    EXPECT_EQ(log.take(), (Events{"font "}));
    EXPECT_TRUE(combo.currentFont().isEmpty());
    EXPECT_FALSE(combo.isFontMissing());
}

TEST_F(FontComboBoxTest, UnknownFontIsKeptAndShownAsMissing)
{
    FontComboBox combo;
    combo.setCurrentFont(QStringLiteral("Arial Bold"));
    SignalLog log(combo);

    combo.setCurrentFont(QStringLiteral("Garamond Italic"));
    EXPECT_EQ(combo.currentFont(), "Garamond Italic");
    EXPECT_TRUE(combo.isFontMissing());
    EXPECT_EQ(combo.familiesCombo()->currentIndex(), -1);
    EXPECT_EQ(combo.familiesCombo()->placeholderText(), "Garamond Italic");
    EXPECT_EQ(combo.stylesCombo()->count(), 0);
    EXPECT_EQ(log.take(), (Events{"font Garamond Italic", "family"}));

    // Setting it again changes nothing.
    combo.setCurrentFont(QStringLiteral("Garamond Italic"));
    EXPECT_EQ(log.take(), Events{});

    // The user's next pick replaces it.
    combo.familiesCombo()->setCurrentIndex(0);
    EXPECT_EQ(log.take(), (Events{"family", "user Arial Regular", "font Arial Regular"}));
    EXPECT_FALSE(combo.isFontMissing());
    EXPECT_TRUE(combo.familiesCombo()->placeholderText().isEmpty());
}

TEST_F(FontComboBoxTest, MissingFontResolvesOnceTheListHasIt)
{
    provider->setAnswering(false);
    FontComboBox combo;
    EXPECT_EQ(combo.familiesCombo()->count(), 0);
    combo.setCurrentFont(QStringLiteral("Tahoma Regular"));
    EXPECT_TRUE(combo.isFontMissing());
    EXPECT_EQ(combo.currentFont(), "Tahoma Regular");

    provider->setAnswering(true);
    clearFontLists();
    FontComboBox refreshed;
    refreshed.setCurrentFont(QStringLiteral("Tahoma Regular"));
    EXPECT_FALSE(refreshed.isFontMissing());
    EXPECT_EQ(refreshed.familiesCombo()->currentText(), "Tahoma");
}

TEST_F(FontComboBoxTest, FocusOfEitherComboIsReported)
{
    FontComboBox combo;
    int ins = 0;
    int outs = 0;
    QObject::connect(&combo, &FontComboBox::focusIn, [&] { ++ins; });
    QObject::connect(&combo, &FontComboBox::focusOut, [&] { ++outs; });
    emit combo.familiesCombo()->focusIn();
    emit combo.stylesCombo()->focusOut();
    EXPECT_EQ(ins, 1);
    EXPECT_EQ(outs, 1);
}

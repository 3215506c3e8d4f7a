#pragma once
#include <QList>
#include <QString>

// One style of a font family as Photoshop reports it: the style name and a
// second text that the pickers do not use.
struct FontStyleInfo
{
    QString name;
    QString secondText;
};

// One font family with its styles in Photoshop's order.
struct FontFamilyInfo
{
    QString name;
    QList<FontStyleInfo> styles;

    // The full font name of a style: family name, one space, style name. A
    // style position outside the list (a family without styles) gives the
    // family name alone.
    QString fullName(int style) const;
    // The position of the style of that name (the same letters first, else
    // the same without regard to case), or -1 when the family has none: a
    // style chosen in one family is kept when another family is chosen.
    int styleNamed(const QString& styleName) const;
};

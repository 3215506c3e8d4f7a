/*
 * Builds a style's full font name and finds a style by its name, within one family.
 */
#include "model/pickers/FontFamilyInfo.h"

QString FontFamilyInfo::fullName(int style) const
{
    if (style < 0 || style >= styles.size())
        return name;
    return name + QLatin1Char(' ') + styles.at(style).name;
}

int FontFamilyInfo::styleNamed(const QString& styleName) const
{
    if (styleName.isEmpty())
        return -1;
    // Among "bold" and "Bold", the name "Bold" gives 1: the exact pass covers all styles first.
    for (Qt::CaseSensitivity sensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive})
        for (int i = 0; i < styles.size(); ++i)
            if (styles.at(i).name.compare(styleName, sensitivity) == 0)
                return i;
    return -1;
}

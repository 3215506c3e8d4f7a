#include "model/pickers/FontFamilyInfo.h"

QString FontFamilyInfo::fullName(int style) const
{
    if (style < 0 || style >= styles.size())
        return name;
    return name + QLatin1Char(' ') + styles.at(style).name;
}

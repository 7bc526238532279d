#pragma once

#include <QLocale>

// Numbers shown to people: the user's locale, without thousands separators.
inline QLocale UserLocale()
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

#include "platform/DateTimeFormat.h"

#include <QLocale>

namespace {

QString Padded(int value, int width)
{
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}

// The text of one run of the same format letter (lower case), or nothing for other letters.
QString RunText(QChar letter, int count, const QDateTime &moment)
{
    const QDate date = moment.date();
    const QTime time = moment.time();
    const int width = count > 1 ? 2 : 1;
    switch (letter.unicode()) {
    case 'y':
        return count <= 2 ? Padded(date.year() % 100, 2) : Padded(date.year(), 4);
    case 'm':
        return Padded(date.month(), width);
    case 'n':
        return Padded(time.minute(), width);
    case 'd':
        return Padded(date.day(), width);
    case 'h':
        return Padded(time.hour(), width);
    case 's':
        return Padded(time.second(), width);
    case 'z':
        return Padded(time.msec(), count >= 3 ? 3 : 1);
    default:
        return QString();
    }
}

bool IsFormatLetter(QChar letter)
{
    return QStringLiteral("ymndhsz").contains(letter);
}

} // namespace

QString DateTimeFormat::Format(const QString &format, const QDateTime &moment)
{
    if (format.isEmpty()) {
        const QLocale locale;
        return locale.toString(moment.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
               locale.toString(moment.time(), QLocale::LongFormat);
    }
    QString text;
    QChar lastLetter;
    for (qsizetype i = 0; i < format.size();) {
        QChar letter = format.at(i).toLower();
        qsizetype end = i + 1;
        if (!IsFormatLetter(letter)) {
            if (format.at(i).isLetter())
                lastLetter = letter;
            text += format.at(i);
            i = end;
            continue;
        }
        while (end < format.size() && format.at(end).toLower() == letter)
            ++end;
        const int count = static_cast<int>(end - i);
        if (letter == QLatin1Char('m') && lastLetter == QLatin1Char('h'))
            letter = QLatin1Char('n');
        text += RunText(letter, count, moment);
        lastLetter = letter;
        i = end;
    }
    return text;
}

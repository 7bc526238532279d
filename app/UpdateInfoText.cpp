#include "app/UpdateInfoText.h"

#include <QVarLengthArray>

#include <algorithm>
#include <limits>

namespace {

constexpr QStringView NewsPrefix = u"NewVersionInfo_";

// The number n of a name "NewVersionInfo_<n>" in any letter case, written as the news keys
// write it (decimal, no sign, no leading zero); 0 for any other name.
int NewsIndex(QStringView name)
{
    if (!name.startsWith(NewsPrefix, Qt::CaseInsensitive))
        return 0;
    const QStringView digits = name.mid(NewsPrefix.size());
    if (digits.isEmpty() || digits.front() == QLatin1Char('0'))
        return 0;
    long long value = 0;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
        value = value * 10 + (c.unicode() - '0');
        if (value > std::numeric_limits<int>::max())
            return 0;
    }
    return static_cast<int>(value);
}

bool ByNumber(const std::pair<int, QStringView> &a, const std::pair<int, QStringView> &b)
{
    return a.first < b.first;
}

} // namespace

// The hash of the name's case folding, the folding by which the names compare, taken without
// making a string of it.
size_t qHash(TUpdateInfoText::TName name, size_t seed)
{
    QVarLengthArray<char16_t, 64> folded;
    const QStringView text = name.Text;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t point = text[i].unicode();
        if (QChar::isHighSurrogate(point) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            point = QChar::surrogateToUcs4(char16_t(point), text[++i].unicode());
        point = QChar::toCaseFolded(point);
        if (QChar::requiresSurrogates(point)) {
            folded.append(QChar::highSurrogate(point));
            folded.append(QChar::lowSurrogate(point));
        } else {
            folded.append(char16_t(point));
        }
    }
    return qHash(QStringView(folded.data(), folded.size()), seed);
}

TUpdateInfoText::TUpdateInfoText(const QByteArray &utf8)
{
    m_text = QString::fromUtf8(utf8);
    const QStringView all(m_text);
    qsizetype start = 0;
    // Lines end at CR LF, LF or CR; the part after the last break is a line too.
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QChar c = all[i];
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            continue;
        ReadLine(all.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < all.size() && all[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    ReadLine(all.mid(start));
    KeepFirstNewsLineOfEachNumber();
    m_steps += all.size();
}

void TUpdateInfoText::ReadLine(QStringView line)
{
    ++m_lineCount;
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0)
        return;
    const QStringView name = line.left(equals);
    if (const int index = NewsIndex(name); index > 0) {
        m_news.emplace_back(index, line.mid(equals + 1));
        return;
    }
    if (!m_values.contains(TName{name}))
        m_values.insert(TName{name}, line.mid(equals + 1));
}

void TUpdateInfoText::KeepFirstNewsLineOfEachNumber()
{
    std::stable_sort(m_news.begin(), m_news.end(), ByNumber);
    const auto sameNumber = [](const TNewsLine &a, const TNewsLine &b) {
        return a.first == b.first;
    };
    m_news.erase(std::unique(m_news.begin(), m_news.end(), sameNumber), m_news.end());
}

QString TUpdateInfoText::Value(QStringView name) const
{
    ++m_steps;
    if (const int index = NewsIndex(name); index > 0) {
        const auto line = std::lower_bound(m_news.begin(), m_news.end(),
                                           TNewsLine(index, QStringView()), ByNumber);
        return line != m_news.end() && line->first == index ? line->second.toString() : QString();
    }
    return m_values.value(TName{name}).toString();
}

QString TUpdateInfoText::NewsText(int count) const
{
    count = std::clamp(count, 0, m_lineCount);
    const auto end =
        std::upper_bound(m_news.begin(), m_news.end(), TNewsLine(count, QStringView()), ByNumber);
    qsizetype size = count;
    for (auto line = m_news.begin(); line != end; ++line)
        size += line->second.size();
    QString text;
    text.reserve(size);
    int next = 1; // the first news line not yet given
    for (auto line = m_news.begin(); line != end; ++line) {
        text.resize(text.size() + (line->first - next), QLatin1Char('\n'));
        text += line->second;
        text += QLatin1Char('\n');
        next = line->first + 1;
    }
    text.resize(text.size() + (count - next + 1), QLatin1Char('\n'));
    m_steps += count;
    return text;
}

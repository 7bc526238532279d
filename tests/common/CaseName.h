#pragma once

// Readable names for the cases of parameterised tests, made from what tells the cases apart:
// CaseName("-1.5", 20) is "Minus1Point5_20". A test name may hold only letters, digits and "_",
// so signs are spelled out and every other character separates words.

#include <QLocale>
#include <QString>

#include <cctype>
#include <cmath>
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace CaseNameParts {

inline void Append(std::string &name, const std::string &word)
{
    if (!name.empty())
        name += '_';
    name += word;
}

inline std::string Word(std::string_view text)
{
    std::string word;
    bool separated = false;
    for (const char c : text) {
        const char *spelled = c == '-' ? "Minus" : c == '+' ? "Plus" : c == '.' ? "Point" : nullptr;
        if (spelled == nullptr && !std::isalnum(static_cast<unsigned char>(c))) {
            separated = true;
            continue;
        }
        if (separated && !word.empty())
            word += '_';
        separated = false;
        word += spelled != nullptr ? std::string(spelled) : std::string(1, c);
    }
    if (word.empty())
        return text.empty() ? "Empty" : "Blank";
    return word;
}

inline std::string Word(const char *text)
{
    return Word(std::string_view(text));
}

inline std::string Word(const QString &text)
{
    return Word(text.toStdString());
}

inline std::string Word(std::floating_point auto value)
{
    if (value == 0 && std::signbit(value))
        return "Minus0";
    return Word(QString::number(value, 'g', QLocale::FloatingPointShortest));
}

inline std::string Word(std::integral auto value)
{
    return Word(std::to_string(value));
}

template <typename TItem> std::string Word(const std::vector<TItem> &items)
{
    std::string word;
    for (const TItem &item : items)
        Append(word, Word(item));
    return word.empty() ? "None" : word;
}

} // namespace CaseNameParts

template <typename... TParts> std::string CaseName(const TParts &...parts)
{
    std::string name;
    (CaseNameParts::Append(name, CaseNameParts::Word(parts)), ...);
    return name;
}

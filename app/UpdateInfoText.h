#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringView>

#include <utility>
#include <vector>

// The update information text: lines of a name, "=" and a value. Names compare without regard
// to case and the first line of a name counts; the value is everything after the first "=".
// The text is read in one pass into tables of views into it, so that neither the look-ups nor
// the news lines scan it again: the whole work grows with the text's length, whatever the text
// asks for.
class TUpdateInfoText {
public:
    explicit TUpdateInfoText(const QByteArray &utf8);
    TUpdateInfoText(const TUpdateInfoText &) = delete;
    TUpdateInfoText &operator=(const TUpdateInfoText &) = delete;

    // Empty for a name no line has.
    QString Value(QStringView name) const;
    int LineCount() const { return m_lineCount; }
    // The news lines 1 to count ("NewVersionInfo_1" ...), each followed by a line feed; a
    // missing line gives only its line feed. The count is capped at the number of lines, since
    // a text cannot hold more news lines than it has lines.
    QString NewsText(int count) const;

    // Work done so far: characters read, look-ups made and news lines given.
    qsizetype Steps() const { return m_steps; }

    // A name as the lines compare it: without regard to case.
    struct TName {
        QStringView Text;
        friend bool operator==(TName a, TName b)
        {
            return a.Text.compare(b.Text, Qt::CaseInsensitive) == 0;
        }
    };

private:
    using TNewsLine = std::pair<int, QStringView>; // the number in its name, the value

    void ReadLine(QStringView line);
    void KeepFirstNewsLineOfEachNumber();

    QString m_text;
    QHash<TName, QStringView> m_values; // news lines aside
    std::vector<TNewsLine> m_news;      // by number once the text is read
    int m_lineCount = 0;
    mutable qsizetype m_steps = 0;
};

size_t qHash(TUpdateInfoText::TName name, size_t seed = 0);

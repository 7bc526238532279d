#include "platform/FileDialogSetup.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {

// "*.jpg" -> "*.[jJ][pP][gG]"; empty when the pattern has no letter to spell both ways or
// holds character sets of its own.
QString BothCases(const QString &pattern)
{
    if (pattern.contains(QLatin1Char('[')))
        return QString();
    QString spelled;
    bool anyLetter = false;
    for (const QChar character : pattern) {
        const QChar lower = character.toLower();
        const QChar upper = character.toUpper();
        if (lower == upper) {
            spelled += character;
            continue;
        }
        anyLetter = true;
        spelled += QLatin1Char('[') + lower + upper + QLatin1Char(']');
    }
    return anyLetter ? spelled : QString();
}

} // namespace

namespace FileDialogSetup {

QString CaseBlindNameFilter(const QString &filter)
{
    // "Description (patterns)", or only patterns, which Qt takes as their own description.
    static const QRegularExpression withDescription(QStringLiteral("^(.*)\\(([^()]*)\\)\\s*$"));
    const QRegularExpressionMatch match = withDescription.match(filter);
    const QString description = (match.hasMatch() ? match.captured(1) : filter).trimmed();
    QStringList patterns =
        (match.hasMatch() ? match.captured(2) : filter).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (patterns.isEmpty())
        return filter;
    const QStringList written = patterns;
    for (const QString &pattern : written) {
        const QString spelled = BothCases(pattern);
        if (!spelled.isEmpty() && !patterns.contains(spelled))
            patterns << spelled;
    }
    return description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

void SetUp(QFileDialog &dialog, const TFileDialogRequest &request, QFileDialog::AcceptMode mode)
{
    dialog.setWindowTitle(request.Title);
    if (!request.Folder.isEmpty())
        dialog.setDirectory(request.Folder);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setFilter(dialog.filter() & ~QDir::Filters(QDir::CaseSensitive));
    if (!request.Filters.isEmpty()) {
        QStringList filters;
        for (const QString &filter : request.Filters)
            filters << CaseBlindNameFilter(filter);
        // The descriptions alone, as the program's dialogs always showed them.
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        dialog.setNameFilters(filters);
        if (request.FilterIndex >= 0 && request.FilterIndex < filters.size())
            dialog.selectNameFilter(filters.at(request.FilterIndex));
    }
    if (!request.DefaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.DefaultSuffix);
    if (!request.FileName.isEmpty())
        dialog.selectFile(request.FileName);
}

int ChosenFilterIndex(const QFileDialog &dialog)
{
    // Qt's own dialog names the chosen filter by the description it shows, a desktop's dialog
    // by the whole filter.
    const QString chosen = dialog.selectedNameFilter();
    const QStringList filters = dialog.nameFilters();
    for (int index = 0; index < filters.size(); ++index) {
        const QString &filter = filters.at(index);
        if (filter == chosen || filter.section(QStringLiteral(" ("), 0, 0) == chosen)
            return index;
    }
    return 0;
}

} // namespace FileDialogSetup

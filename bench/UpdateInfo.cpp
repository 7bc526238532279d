// Reading the update information text as the server sends it: a normal text, and the hostile
// answer of empty lines with a news count far beyond them, up to the 1 MiB the check accepts.
// The previous reading, which looked every news line up by scanning all lines, runs side by
// side on the smaller sizes as the reference.

#include "app/AutoUpdater.h"

#include <QRegularExpression>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

QByteArray HostileAnswer(qsizetype size)
{
    QByteArray text = "LatestVersion=9.0.0.0\nNewVersionInfoCnt=2000000000\n";
    text += QByteArray(size - text.size(), '\n');
    return text;
}

// As many lines of the given name and number as fit, each of its own number.
QByteArray NumberedAnswer(qsizetype size, const QByteArray &name)
{
    QByteArray text = "LatestVersion=9.0.0.0\nNewVersionInfoCnt=2000000000\n";
    for (int i = 1;; ++i) {
        const QByteArray line = name + QByteArray::number(i) + "=x\n";
        if (text.size() + line.size() > size)
            break;
        text += line;
    }
    return text;
}

QByteArray NormalAnswer()
{
    return "LatestVersion=3.1.0.0\r\nUpdateURL=https://host/download/setup_veltis.exe\r\n"
           "UpdateFileSize=48211456\r\nNewVersionInfoCnt=4\r\nNewVersionInfo_1=New Version\r\n"
           "NewVersionInfo_2=- Feature 1\r\nNewVersionInfo_3=- Feature 2\r\n"
           "NewVersionInfo_4=- Feature 3\r\nNewVersionInfoURL=https://host/newversion.html\r\n";
}

// The reading before: each look-up scans the lines from the first.
QString QuadraticNews(const QByteArray &utf8)
{
    const QStringList lines =
        QString::fromUtf8(utf8).split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    const auto value = [&](const QString &name) {
        for (const QString &line : lines) {
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            if (equals >= 0 && line.left(equals).compare(name, Qt::CaseInsensitive) == 0)
                return line.mid(equals + 1);
        }
        return QString();
    };
    const int count = std::min(value(QStringLiteral("NewVersionInfoCnt")).toInt(),
                               static_cast<int>(lines.size()));
    QString news;
    for (int i = 1; i <= count; ++i)
        news += value(QStringLiteral("NewVersionInfo_%1").arg(i)) + QLatin1Char('\n');
    return news;
}

void BM_UpdateInfoHostile(benchmark::State &state)
{
    const QByteArray answer = HostileAnswer(state.range(0));
    for (auto _ : state) {
        TAutoUpdater updater;
        updater.TakeInfoText(answer);
        benchmark::DoNotOptimize(updater.NewVersionInfo.size());
    }
    state.SetBytesProcessed(state.iterations() * answer.size());
}
BENCHMARK(BM_UpdateInfoHostile)
    ->Arg(8 << 10)
    ->Arg(16 << 10)
    ->Arg(32 << 10)
    ->Arg(64 << 10)
    ->Arg(TAutoUpdater::MaxInfoSize)
    ->Unit(benchmark::kMillisecond);

void BM_UpdateInfoHostileQuadraticReference(benchmark::State &state)
{
    const QByteArray answer = HostileAnswer(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(QuadraticNews(answer).size());
    state.SetBytesProcessed(state.iterations() * answer.size());
}
BENCHMARK(BM_UpdateInfoHostileQuadraticReference)
    ->Arg(8 << 10)
    ->Arg(16 << 10)
    ->Arg(32 << 10)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void TakeNumberedAnswer(benchmark::State &state, const QByteArray &name)
{
    const QByteArray answer = NumberedAnswer(state.range(0), name);
    for (auto _ : state) {
        TAutoUpdater updater;
        updater.TakeInfoText(answer);
        benchmark::DoNotOptimize(updater.NewVersionInfo.size());
    }
    state.SetBytesProcessed(state.iterations() * answer.size());
}

// Every news line there is, each of its own number.
void BM_UpdateInfoNewsLines(benchmark::State &state)
{
    TakeNumberedAnswer(state, "NewVersionInfo_");
}
BENCHMARK(BM_UpdateInfoNewsLines)
    ->Arg(64 << 10)
    ->Arg(TAutoUpdater::MaxInfoSize)
    ->Unit(benchmark::kMillisecond);

// Names the check never asks for, all different: the largest name table.
void BM_UpdateInfoOtherNames(benchmark::State &state)
{
    TakeNumberedAnswer(state, "Name");
}
BENCHMARK(BM_UpdateInfoOtherNames)
    ->Arg(64 << 10)
    ->Arg(TAutoUpdater::MaxInfoSize)
    ->Unit(benchmark::kMillisecond);

void BM_UpdateInfoNormal(benchmark::State &state)
{
    const QByteArray answer = NormalAnswer();
    for (auto _ : state) {
        TAutoUpdater updater;
        updater.TakeInfoText(answer);
        benchmark::DoNotOptimize(updater.NewVersionInfo.size());
    }
}
BENCHMARK(BM_UpdateInfoNormal)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

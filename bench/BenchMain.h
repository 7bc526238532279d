#pragma once

// The main function of the benchmarks that need a QApplication (items, views, fonts).

#include <QApplication>

#include <benchmark/benchmark.h>

namespace BenchMain {

inline int RunWithApplication(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace BenchMain

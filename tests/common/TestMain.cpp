#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {
// CTest's code for a skipped test (the tests' SKIP_RETURN_CODE).
constexpr int SkippedReturnCode = 77;
} // namespace

// Every test program runs headless and keeps its settings and data in folders of its own,
// so tests neither touch the user's files nor see each other's. A run on an X server
// (QT_QPA_PLATFORM=xcb) takes over the display's pointer, so it runs only where the caller
// says the display is the tests' own (VELTIS_X_TESTS=1, as scripts/test does under Xvfb) and
// is skipped elsewhere.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qgetenv("QT_QPA_PLATFORM") == "xcb" &&
        (qEnvironmentVariableIsEmpty("DISPLAY") || qgetenv("VELTIS_X_TESTS") != "1")) {
        std::fprintf(stderr, "Not on a display of the tests' own (DISPLAY and VELTIS_X_TESTS=1): "
                             "skipped.\n");
        return SkippedReturnCode;
    }

    QTemporaryDir privateHome;
    if (privateHome.isValid()) {
        // Test mode puts the standard folders under $HOME/.qttest, so HOME moves as well.
        qputenv("HOME", privateHome.path().toLocal8Bit());
        for (const char *variable :
             {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
            qputenv(variable, (privateHome.path() + "/" + variable).toLocal8Bit());
    }
    QStandardPaths::setTestModeEnabled(true);

    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

// Every test program runs headless and keeps its settings and data in folders of its own,
// so tests neither touch the user's files nor see each other's.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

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

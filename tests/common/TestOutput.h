#pragma once

// The folder where tests leave pictures for people to look at (window grabs): the one named by
// VELTIS_GRAB_FOLDER, else test-output in the build folder.

#include <QDir>
#include <QGuiApplication>
#include <QString>

inline QString TestOutputFolder()
{
    QString folder = qEnvironmentVariable("VELTIS_GRAB_FOLDER");
    if (folder.isEmpty())
        folder = QStringLiteral(VELTIS_TEST_OUTPUT_DIR);
    QDir().mkpath(folder);
    return folder;
}

// A file name in that folder that tells the display platform too ("AboutBox-xcb.png"), so the
// runs on different platforms keep their own pictures.
inline QString TestOutputFile(const QString &name)
{
    return TestOutputFolder() + "/" + name + "-" + QGuiApplication::platformName() + ".png";
}

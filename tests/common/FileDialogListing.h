#pragma once

// What the program's file dialogs list: a dialog set up from a request as the program sets it
// up, asked which names of a folder it shows; and whether a case-sensitive matcher, as the
// desktop's own dialogs use, takes a name under a dialog's filter.

#include "platform/FileDialogSetup.h"

#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <algorithm>

inline void CreateEmptyFiles(const QString &folder, const QStringList &names)
{
    for (const QString &name : names) {
        QFile file(folder + "/" + name);
        file.open(QIODevice::WriteOnly);
    }
}

// The names that Qt's own dialog, set up from the request, lists in the folder, sorted.
inline QStringList ListedNames(TFileDialogRequest request, const QString &folder,
                               QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen)
{
    request.Folder = folder;
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto *model = dialog.findChild<QFileSystemModel *>();
    if (model == nullptr)
        return {"no file system model"};
    QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
    FileDialogSetup::SetUp(dialog, request, mode);
    const bool done = QTest::qWaitFor([&] {
        return std::any_of(loaded.begin(), loaded.end(), [&](const QList<QVariant> &arguments) {
            return arguments.value(0).toString() == folder;
        });
    });
    if (!done)
        return {"folder not loaded"};
    QStringList names;
    const QModelIndex root = model->index(folder);
    for (int row = 0; row < model->rowCount(root); ++row)
        names << model->fileName(model->index(row, 0, root));
    names.sort();
    return names;
}

// Whether a matcher that tells the cases apart finds the name under one of the filter's patterns.
inline bool CaseSensitiveMatch(const QString &filter, const QString &name)
{
    const qsizetype open = filter.lastIndexOf('(');
    const QString patternText = open < 0 ? filter : filter.mid(open + 1).chopped(1);
    const QStringList patterns = patternText.split(' ', Qt::SkipEmptyParts);
    return std::any_of(patterns.begin(), patterns.end(), [&](const QString &pattern) {
        return QRegularExpression::fromWildcard(pattern, Qt::CaseSensitive).match(name).hasMatch();
    });
}

#pragma once

// The seeds of the fuzz programs, tests/fuzz/corpus/<target>/. A seed whose name begins with
// "bad_" is an input its reader must refuse, or one that a search found to fail once; every
// other seed is a whole input, which its reader reads to the end. The normal tests check that,
// so that a search starts from inputs that reach every reader.

#include "common/CaseName.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <ostream>
#include <vector>

namespace FuzzSeeds {

struct TSeed {
    QString Target;
    QString Path;

    QString Name() const { return QFileInfo(Path).fileName(); }
    QByteArray Bytes() const
    {
        QFile file(Path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

inline std::ostream &operator<<(std::ostream &out, const TSeed &seed)
{
    return out << seed.Target.toStdString() << "/" << seed.Name().toStdString();
}

// The whole inputs among the seeds of the target, by name.
inline std::vector<TSeed> WholeInputs(const QString &target)
{
    std::vector<TSeed> seeds;
    const QDir folder(QStringLiteral(VELTIS_FUZZ_CORPUS_DIR) + "/" + target);
    for (const QString &name : folder.entryList(QDir::Files, QDir::Name))
        if (!name.startsWith(QLatin1String("bad_")))
            seeds.push_back({target, folder.filePath(name)});
    return seeds;
}

// A test name for the seed's case.
inline std::string CaseOf(const TSeed &seed)
{
    return CaseName(seed.Target, QFileInfo(seed.Path).completeBaseName());
}

} // namespace FuzzSeeds

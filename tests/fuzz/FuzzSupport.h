#pragma once

// What every fuzz program shares: a headless application made before the first input, a private
// folder for the settings and the files of the inputs, and the input as text or file.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace FuzzSupport {

QByteArray Bytes(const std::uint8_t *data, std::size_t size);
// The path of a file in the private folder.
QString PathOf(const QString &name);
// Writes the input to the named file of the private folder and gives its path.
QString InputFile(const std::uint8_t *data, std::size_t size, const QString &name);

} // namespace FuzzSupport

#include "geometry/QTextFile.h"

#include <charconv>
#include <cmath>

TQTextFile::TQTextFile(const std::string &fileName)
{
    if (!fileName.empty())
        m_file = std::fopen(fileName.c_str(), "w");
}

TQTextFile::~TQTextFile()
{
    if (m_file)
        std::fclose(m_file);
}

TQTextFile &TQTextFile::Text(std::string_view text)
{
    if (m_file)
        std::fwrite(text.data(), 1, text.size(), m_file);
    return *this;
}

TQTextFile &TQTextFile::Integer(long long value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return Text(std::string_view(buffer, result.ptr - buffer));
}

TQTextFile &TQTextFile::Fixed(double value)
{
    if (!std::isfinite(value))
        return Text(std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf"));
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    return Text(std::string_view(buffer, result.ptr - buffer));
}

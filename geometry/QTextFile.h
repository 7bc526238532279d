#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// A small text file for the library's inspection dumps. Numbers are written with "." as the
// decimal separator whatever the locale. A file that cannot be created swallows what is written.
class TQTextFile {
public:
    explicit TQTextFile(const std::string &fileName);
    ~TQTextFile();
    TQTextFile(const TQTextFile &) = delete;
    TQTextFile &operator=(const TQTextFile &) = delete;

    TQTextFile &Text(std::string_view text);
    TQTextFile &Integer(long long value);
    // Six decimals, like C's "%f".
    TQTextFile &Fixed(double value);

private:
    std::FILE *m_file = nullptr;
};

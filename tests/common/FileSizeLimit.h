#pragma once

// For as long as the guard lives, no file this process writes grows beyond a few bytes, as on a
// disk that has just filled up: the write that reaches the limit is cut short, and the next one
// fails with the system's reason. The signal the limit raises is ignored meanwhile.

#include <QString>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <sys/resource.h>

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_previous;
        limited.rlim_cur = std::min(bytes, m_previous.rlim_max);
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    // What the system says about a write beyond the limit.
    static QString Reason() { return QString::fromLocal8Bit(std::strerror(EFBIG)); }

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = SIG_DFL;
};

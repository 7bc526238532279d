#pragma once

#include <stdexcept>
#include <string>

// The error the region library raises: failed allocations of large masks, indexes outside a
// list or a mask, sizes that are negative or too large, and unreadable numbers in its text files.
class TQException : public std::runtime_error {
public:
    explicit TQException(const std::string &message) : std::runtime_error(message) {}

    // The error of a mask or search buffer that could not be allocated.
    static TQException AllocationFailure()
    {
        return TQException(
            "Tarnix: Can not create matrix with new - CreateMatrix(T**& m, long maxX, long maxY)");
    }
};

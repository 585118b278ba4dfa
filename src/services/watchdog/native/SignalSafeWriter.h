#pragma once

#include <cstddef>
#include <cstdint>

namespace nightjar {

// Writes text to a file descriptor from inside a signal handler: a fixed buffer of its own, flushed with
// write(2) when full; no allocation, no lock, no stdio.
class SignalSafeWriter {
public:
    explicit SignalSafeWriter(int fd) : fd_(fd) {}
    ~SignalSafeWriter() { Flush(); }
    SignalSafeWriter(const SignalSafeWriter&) = delete;
    SignalSafeWriter& operator=(const SignalSafeWriter&) = delete;

    void Raw(const char* text);
    void Raw(const char* text, size_t length);
    void Char(char c);
    // The text as the inside of a JSON string: the quote, the backslash and every control character escaped.
    void Escaped(const char* text);
    void Decimal(int64_t value);
    // At least minDigits digits, zero-padded.
    void Decimal(int64_t value, int minDigits);
    // Lower-case, no leading zeros.
    void Hex(uint64_t value);
    void Flush();

private:
    int fd_;
    size_t used_ = 0;
    char buffer_[512];
};

}  // namespace nightjar

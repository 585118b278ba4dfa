/*
 * Formats text and numbers into a 512-byte buffer inside the object and passes it on with write.
 * All output goes through Char, which flushes first when the buffer is full. Text therefore
 * reaches the descriptor on a full buffer, an explicit Flush or destruction, and not after each
 * call.
 */
#include "services/watchdog/native/SignalSafeWriter.h"

#include <unistd.h>

namespace nightjar {

namespace {

// The escape of one byte, or nothing when it stands as it is; `out` holds at least 7 bytes.
const char* EscapeOf(unsigned char c, char* out) {
    switch (c) {
        case '"':
            return "\\\"";
        case '\\':
            return "\\\\";
        case '\b':
            return "\\b";
        case '\t':
            return "\\t";
        case '\n':
            return "\\n";
        case '\f':
            return "\\f";
        case '\r':
            return "\\r";
        default:
            break;
    }
    if (c >= 0x20) return nullptr;
    static constexpr char kDigits[] = "0123456789abcdef";
    out[0] = '\\';
    out[1] = 'u';
    out[2] = '0';
    out[3] = '0';
    out[4] = kDigits[c >> 4];
    out[5] = kDigits[c & 0xf];
    out[6] = '\0';
    return out;
}

}  // namespace

void SignalSafeWriter::Flush() {
    size_t done = 0;
    while (done < used_) {
        // write may take fewer bytes than offered, so the loop goes on from where it stopped.
        const ssize_t wrote = write(fd_, buffer_ + done, used_ - done);
        if (wrote <= 0) break;
        done += static_cast<size_t>(wrote);
    }
    // Reset even when a write failed: the unsent bytes are dropped, and Char can rely on free room
    // after a flush.
    used_ = 0;
}

void SignalSafeWriter::Char(char c) {
    if (used_ == sizeof buffer_) Flush();
    buffer_[used_++] = c;
}

void SignalSafeWriter::Raw(const char* text, size_t length) {
    for (size_t at = 0; at < length; ++at)
        Char(text[at]);
}

void SignalSafeWriter::Raw(const char* text) {
    while (*text)
        Char(*text++);
}

void SignalSafeWriter::Escaped(const char* text) {
    char unicode[7];
    for (; *text; ++text) {
        if (const char* escape = EscapeOf(static_cast<unsigned char>(*text), unicode))
            Raw(escape);
        else
            Char(*text);
    }
}

void SignalSafeWriter::Decimal(int64_t value) {
    Decimal(value, 1);
}

void SignalSafeWriter::Decimal(int64_t value, int minDigits) {
    char digits[24];
    int count = 0;
    const bool negative = value < 0;
    // Negated as unsigned because the smallest int64_t has no positive counterpart; this way it
    // yields 2^63 without overflow.
    uint64_t rest = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    do {
        digits[count++] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest && count < 20);
    // Digits are stored last first, so zeros appended here come out in front: 7 with three digits
    // prints 007, and -7 prints -007 since the sign is not counted. Padding stops at 20 digits.
    while (count < minDigits && count < 20)
        digits[count++] = '0';
    if (negative) Char('-');
    while (count)
        Char(digits[--count]);
}

void SignalSafeWriter::Hex(uint64_t value) {
    static constexpr char kDigits[] = "0123456789abcdef";
    char digits[16];
    int count = 0;
    // The body runs once before the test, so zero prints as "0"; 16 digits cover all 64 bits.
    do {
        digits[count++] = kDigits[value & 0xf];
        value >>= 4;
    } while (value);
    while (count)
        Char(digits[--count]);
}

}  // namespace nightjar

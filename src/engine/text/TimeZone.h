#pragma once

// Where DateTime learns the local time zone. The engine never asks the machine behind the game's back: local
// conversions go through one replaceable provider, so tests and the headless runner fix the offset.
//
// The default provider is the machine's zone (through localtime_r) when the TZ environment variable is set,
// and UTC when it is not, so that an unconfigured headless run behaves the same on every machine.

#include <cstdint>
#include <memory>

#include "engine/text/TimeSpan.h"

namespace engine {

class TimeZoneProvider {
public:
    virtual ~TimeZoneProvider() = default;
    // Local time minus UTC at the UTC instant `utcTicks` (100 ns ticks since 0001-01-01).
    virtual TimeSpan GetUtcOffset(int64_t utcTicks) const = 0;
    // The offset that applies to a local wall-clock reading. The default looks the offset up at the UTC
    // instant that the offset of the reading itself suggests, which is right everywhere except inside the
    // hour that a daylight-saving change skips or repeats.
    virtual TimeSpan GetUtcOffsetForLocal(int64_t localTicks) const;
};

class FixedOffsetTimeZone final : public TimeZoneProvider {
public:
    explicit FixedOffsetTimeZone(TimeSpan offset) : offset_(offset) {}
    TimeSpan GetUtcOffset(int64_t) const override { return offset_; }
    TimeSpan GetUtcOffsetForLocal(int64_t) const override { return offset_; }

private:
    TimeSpan offset_;
};

class SystemTimeZone final : public TimeZoneProvider {
public:
    TimeSpan GetUtcOffset(int64_t utcTicks) const override;
};

// nullptr restores the default provider. Safe to call from any thread.
void SetTimeZoneProvider(std::shared_ptr<const TimeZoneProvider> provider);
std::shared_ptr<const TimeZoneProvider> GetTimeZoneProvider();

// Installs a provider for the lifetime of the object and restores the previous one afterwards.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(std::shared_ptr<const TimeZoneProvider> provider);
    explicit ScopedTimeZone(TimeSpan fixedOffset);
    ~ScopedTimeZone();
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::shared_ptr<const TimeZoneProvider> previous_;
};

}  // namespace engine

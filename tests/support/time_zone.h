#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

/// Puts the process in a time zone, as a traveller's device moves, for as long as it lives; then
/// the zone before comes back. The zones are rules, so that they need no zone files.
class TimeZone {
public:
    static constexpr const char* kLondon = "GMT0BST,M3.5.0/1,M10.5.0";
    static constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";

    explicit TimeZone(const char* rule) {
        if (const char* before = std::getenv("TZ")) m_Before = before;
        Set(rule);
    }
    ~TimeZone() {
        if (m_Before)
            setenv("TZ", m_Before->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

    void Set(const char* rule) {
        setenv("TZ", rule, 1);
        tzset();
    }

private:
    std::optional<std::string> m_Before;
};

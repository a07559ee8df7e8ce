#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/console.h"

/// Records the console. A warning or error that the test has not taken by the end fails it.
class LogWatch : public engine::Object {
public:
    LogWatch() { engine::Console::Written().Connect(this, &LogWatch::OnWritten); }
    ~LogWatch() override {
        for (const Line& line : m_Lines)
            if (line.severity != engine::Severity::Info) ADD_FAILURE() << "Logged: " << line.text;
    }

    /// Removes the lines that contain `text`, and returns how many there were.
    int Take(std::string_view text) {
        engine::Console::Flush();
        return static_cast<int>(std::erase_if(
            m_Lines, [text](const Line& line) { return line.text.find(text) != line.text.npos; }));
    }

    /// How many of the lines not yet taken are errors.
    int Errors() const {
        engine::Console::Flush();
        return static_cast<int>(
            std::ranges::count(m_Lines, engine::Severity::Error, &Line::severity));
    }

private:
    struct Line {
        engine::Severity severity;
        std::string text;
    };

    void OnWritten(engine::Severity severity, std::string_view text) {
        m_Lines.push_back({severity, std::string(text)});
    }

    std::vector<Line> m_Lines;
};

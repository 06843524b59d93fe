// The debug log: plain text lines to stderr. Tests capture them with LogCapture.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace oink {

namespace Log {
/// Writes one line (a trailing newline is added).
void Line(std::string_view text);
}  // namespace Log

/// While alive, log lines are kept here instead of going to stderr (stackable; the newest wins).
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    [[nodiscard]] const std::vector<std::string>& Lines() const { return lines; }
    [[nodiscard]] bool Contains(std::string_view text) const;
    void Clear() { lines.clear(); }

private:
    friend void Log::Line(std::string_view text);
    std::vector<std::string> lines;
    LogCapture* previous;
};

}  // namespace oink

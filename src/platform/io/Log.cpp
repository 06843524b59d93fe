// Log lines go to the newest live capture, else to stderr. A mutex keeps lines whole when a
// backend thread logs at the same time as the game.
#include "platform/io/Log.h"

#include <cstdio>
#include <mutex>

namespace oink {

namespace {
std::mutex logMutex;
LogCapture* newest = nullptr;
}  // namespace

namespace Log {

void Line(std::string_view text) {
    std::lock_guard lock(logMutex);
    if (newest != nullptr) {
        newest->lines.emplace_back(text);
        return;
    }
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
}

}  // namespace Log

LogCapture::LogCapture() {
    std::lock_guard lock(logMutex);
    previous = newest;
    newest = this;
}

LogCapture::~LogCapture() {
    std::lock_guard lock(logMutex);
    // Captures normally end newest first; one that ends out of turn is unlinked where it sits.
    if (newest == this) {
        newest = previous;
        return;
    }
    for (LogCapture* c = newest; c != nullptr; c = c->previous) {
        if (c->previous == this) {
            c->previous = previous;
            return;
        }
    }
}

bool LogCapture::Contains(std::string_view text) const {
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace oink

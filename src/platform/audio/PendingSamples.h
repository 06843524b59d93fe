// Samples made later: by a background worker, or by whichever thread asks for them first. Every
// reader gets the same samples; one that asks while another thread is making them waits for it.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace oink {

class PendingSamples {
public:
    explicit PendingSamples(std::function<std::vector<float>()> make) : make(std::move(make)) {}
    PendingSamples(const PendingSamples&) = delete;
    PendingSamples& operator=(const PendingSamples&) = delete;

    /// The samples, made now on this thread if no thread has begun on them.
    [[nodiscard]] const std::vector<float>& Get() const;

private:
    mutable std::once_flag once;
    mutable std::function<std::vector<float>()> make;
    mutable std::vector<float> samples;
};

}  // namespace oink

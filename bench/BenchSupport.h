// What the side-by-side benchmarks share: a scratch data folder and a session on the real content.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Session.h"
#include "platform/device/Application.h"
#include "platform/io/Preferences.h"
#include "platform/render/RenderBackend.h"

namespace oink::bench {

/// A fresh folder under the system's temporary one (for save files the benchmark leaves behind).
inline std::string TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "oink-bench-XXXXXX").string();
    return mkdtemp(pattern.data()) != nullptr ? pattern : std::string("/tmp");
}

/// The real scene, seeded, saving into folder; with art when something draws it.
inline std::unique_ptr<Session> MakeSession(const std::string& folder, std::uint64_t seed, bool art = false,
                                            std::unique_ptr<RenderBackend> render = nullptr) {
    SessionOptions s;
    s.dataFolder = folder;
    s.seed = seed;
    s.rasterizeArt = art;
    s.services.application = std::make_unique<Application>(folder);
    s.services.preferences = std::make_unique<MemoryPreferences>();
    s.services.render = std::move(render);
    std::string error;
    auto session = Session::Create(std::move(s), error);
    if (!session) std::abort();
    return session;
}

}  // namespace oink::bench

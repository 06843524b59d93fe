// A world for save tests: an Application on a fresh temporary folder, in-memory preferences that
// count their saves, and a SaveManager whose first frame has run.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "platform/core/World.h"
#include "platform/device/Application.h"
#include "platform/io/Files.h"
#include "platform/io/Log.h"
#include "platform/io/Preferences.h"
#include "save/SaveManager.h"

namespace oink::savetest {

class CountingPreferences final : public MemoryPreferences {
public:
    bool Save() override {
        ++saves;
        return true;
    }
    int saves = 0;
};

class SaveManagerTest : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60;

    SaveManagerTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "oink-save-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        folder = pattern;
    }
    ~SaveManagerTest() override {
        Files::SetFaultForTests(FileFault::None);
        world.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    /// Builds a new world (ending the previous one) and runs its first frame. legacyCoinks and
    /// legacyHighScore are the earlier release's preference entries (0 leaves them unset).
    SaveManager& StartGame(const std::string& version = "1.0", int legacyCoinks = 0, int legacyHighScore = 0) {
        SaveManager& manager = CreateGame(version, legacyCoinks, legacyHighScore);
        world->Frame(FRAME);
        return manager;
    }
    /// As StartGame, without running a frame.
    SaveManager& CreateGame(const std::string& version = "1.0", int legacyCoinks = 0, int legacyHighScore = 0) {
        CreateWorld(version, legacyCoinks, legacyHighScore);
        return world->CreateObject("SaveManager").AddComponent<SaveManager>();
    }
    /// A new world on the folder, with no save manager yet.
    void CreateWorld(const std::string& version = "1.0", int legacyCoinks = 0, int legacyHighScore = 0) {
        world.reset();
        Services services;
        services.application = std::make_unique<Application>(folder, version);
        auto p = std::make_unique<CountingPreferences>();
        if (legacyCoinks != 0) p->SetInt("Coinks", legacyCoinks);
        if (legacyHighScore != 0) p->SetInt("HighScore", legacyHighScore);
        prefs = p.get();
        services.preferences = std::move(p);
        world = std::make_unique<World>(WorldConfig{}, std::move(services));
    }

    [[nodiscard]] std::string SaveFilePath() const { return folder + "/save.json"; }
    [[nodiscard]] std::optional<std::string> FileText() const { return Files::ReadAll(SaveFilePath()); }
    void WriteSaveFile(const std::string& text) const {
        std::ofstream out(SaveFilePath(), std::ios::binary | std::ios::trunc);
        out << text;
    }
    /// Names of the files in the folder that start with prefix, sorted.
    [[nodiscard]] std::vector<std::string> FilesStartingWith(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) == 0) names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    LogCapture log;  // before the world, so it sees every line the world's components log
    std::string folder;
    std::unique_ptr<World> world;
    CountingPreferences* prefs = nullptr;  // owned by the world
};

}  // namespace oink::savetest

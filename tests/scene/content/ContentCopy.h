// A copy of the game's content in a temporary folder, for tests that put one fault in it.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "harness/GameHarness.h"
#include "platform/io/Files.h"
#include "platform/io/Json.h"
#include "scene/content/Content.h"

namespace oink {

/// The content files with the text lists of text/, the scripts of scenarios/ and the animations
/// of animations/, and with withArt the drawings of art/ too.
class ContentCopy {
public:
    explicit ContentCopy(bool withArt = false) : folder(MakeTempFolder("oink-content-test")) {
        for (const auto& entry : std::filesystem::directory_iterator(Content::DefaultFolder()))
            if (entry.is_regular_file() && entry.path().extension() == ".json")
                std::filesystem::copy_file(entry.path(), std::filesystem::path(folder) / entry.path().filename());
        std::filesystem::copy(std::filesystem::path(Content::DefaultFolder()) / "text",
                              std::filesystem::path(folder) / "text", std::filesystem::copy_options::recursive);
        std::filesystem::copy(std::filesystem::path(Content::DefaultFolder()) / "scenarios",
                              std::filesystem::path(folder) / "scenarios", std::filesystem::copy_options::recursive);
        std::filesystem::copy(std::filesystem::path(Content::DefaultFolder()) / "animations",
                              std::filesystem::path(folder) / "animations");
        if (withArt)
            std::filesystem::copy(std::filesystem::path(Content::DefaultFolder()) / "art",
                                  std::filesystem::path(folder) / "art");
    }
    ~ContentCopy() { RemoveFolder(folder); }
    ContentCopy(const ContentCopy&) = delete;
    ContentCopy& operator=(const ContentCopy&) = delete;

    [[nodiscard]] std::string Path(const std::string& file) const { return Files::Join(folder, file); }
    [[nodiscard]] std::string Text(const std::string& file) const { return Files::ReadAll(Path(file)).value_or(""); }
    void Write(const std::string& file, const std::string& text) const {
        if (!Files::WriteAll(Path(file), text)) throw std::runtime_error("cannot write " + file);
    }
    void Edit(const std::string& file, const std::function<void(Json&)>& edit) const {
        Json json = *ParseJson(Text(file));
        edit(json);
        Write(file, DumpCompact(json));
    }
    /// Loads the folder; the error message, or "" if it loaded.
    [[nodiscard]] std::string Load() const {
        ContentOptions options;
        options.folder = folder;
        std::string error;
        const auto content = Content::Load(options, error);
        return content ? "" : (error.empty() ? "(failed without a message)" : error);
    }

    const std::string folder;
};

}  // namespace oink

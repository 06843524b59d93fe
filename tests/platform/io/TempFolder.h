// A fresh folder under the system's temporary folder for one test, removed with everything in it.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

namespace oink::test {

class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> counter{0};
        path = (std::filesystem::temp_directory_path() /
                ("oink-io-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
                   .string();
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }

    [[nodiscard]] const std::string& Path() const { return path; }
    [[nodiscard]] std::string File(const std::string& name) const { return path + "/" + name; }
    /// Names of the entries directly in the folder, sorted.
    [[nodiscard]] std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(path)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string path;
};

}  // namespace oink::test

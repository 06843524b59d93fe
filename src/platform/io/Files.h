// Whole-file access. Reads and writes are synchronous and complete before returning.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace oink {

namespace Files {
[[nodiscard]] bool Exists(const std::string& path);
/// The whole file, or nullopt if it cannot be read (error filled in when given).
[[nodiscard]] std::optional<std::string> ReadAll(const std::string& path, std::string* error = nullptr);
/// Writes the whole file in place. Returns false (error filled in) on failure.
[[nodiscard]] bool WriteAll(const std::string& path, std::string_view contents, std::string* error = nullptr);
/// Replaces the file atomically: writes a temporary file in the same folder, flushes it to disk,
/// then renames it over path, so readers see the old file or the new one, never a torn one.
/// Creates missing parent folders.
[[nodiscard]] bool WriteAtomic(const std::string& path, std::string_view contents, std::string* error = nullptr);
/// Deletes the file; false if it did not exist or could not be removed.
bool Delete(const std::string& path);
/// Renames (moves) a file; false on failure.
bool Rename(const std::string& from, const std::string& to, std::string* error = nullptr);
/// Creates the folder and its parents; true if it exists afterwards.
bool CreateFolders(const std::string& path);
/// path joined with name by one '/'.
[[nodiscard]] std::string Join(std::string_view folder, std::string_view name);
}  // namespace Files

}  // namespace oink

// Whole-file access. Reads and writes are synchronous and complete before returning.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace oink {

/// Failures that tests switch on to reach the error paths of callers (tests run as root here, so
/// permission bits cannot make a folder unwritable).
enum class FileFault {
    None,
    /// Every write fails as a full disk would (ENOSPC), after the file was opened.
    FailWrite,
    /// WriteAtomic writes and syncs its temporary file completely, leaves it behind, skips the
    /// rename and returns false: what a crash at that moment leaves on disk.
    CrashBeforeRename,
    /// Every read fails as a file without read permission would (EACCES).
    FailRead,
    /// WriteAtomic's sync of the folder after the rename fails (EIO).
    FailFolderSync,
    /// WriteAtomic cannot create its temporary file, as in a read-only folder (EROFS).
    ReadOnlyFolder,
};

/// What a path names.
enum class PathKind { Missing, File, Folder, Other, Unknown };

namespace Files {
/// True when path names an existing regular file (a folder is not a file).
[[nodiscard]] bool Exists(const std::string& path);
/// What is at path: nothing, a regular file, a folder, something else (a socket, a device), or
/// Unknown when the path cannot be examined (error filled in, e.g. a folder without permission).
[[nodiscard]] PathKind KindOf(const std::string& path, std::string* error = nullptr);
/// The whole file, or nullopt if it cannot be read (error filled in when given).
[[nodiscard]] std::optional<std::string> ReadAll(const std::string& path, std::string* error = nullptr);
/// Writes the whole file in place, creating missing parent folders. Returns false (error filled
/// in) on failure; a failure part way leaves a truncated file, so state that must survive goes
/// through WriteAtomic.
[[nodiscard]] bool WriteAll(const std::string& path, std::string_view contents, std::string* error = nullptr);
/// Replaces the file atomically: writes a temporary file in the same folder, flushes it to disk,
/// then renames it over path, so readers see the old file or the new one, never a torn one.
/// When path is a symbolic link the file it leads to is replaced, in that file's own folder, and
/// the link stays.
/// The temporary file gets a name the system makes unique ("<path>.tmp-XXXXXX", as mkstemp
/// does), so a file left by a killed process never blocks a later write. Creates missing parent
/// folders. On failure the temporary file is removed and the old file stays whole. Once the
/// rename has happened the new file is in place and the result is true, even if the folder
/// could not be synced afterwards (that is logged).
[[nodiscard]] bool WriteAtomic(const std::string& path, std::string_view contents, std::string* error = nullptr);
/// The file path finally names: symbolic links followed (relative ones from the link's own
/// folder, at most 40 of them), or path itself when it is no link. A link to nothing gives the
/// name it points to, where a write would create the file.
[[nodiscard]] std::string ResolveLinks(const std::string& path);
/// Removes the temporary files WriteAtomic(path) may have left behind when a process died part
/// way ("<path>.tmp-*" regular files in the same folder); path itself and other names are left
/// alone. Only safe while no other process writes path. Returns how many were removed.
int RemoveTemporaries(const std::string& path);
/// Deletes the file; false if it did not exist or could not be removed. Folders are left alone.
bool Delete(const std::string& path);
/// Renames (moves) a file, replacing the target; false on failure.
bool Rename(const std::string& from, const std::string& to, std::string* error = nullptr);
/// Why path can never be a folder ("is a file, not a folder", "lies under ..., which is a file"),
/// or empty when it is one or could be made one (missing parts are made by CreateFolders). Only
/// what the path names counts: a folder that merely lacks permissions is not refused here.
[[nodiscard]] std::string WhyNotAFolder(const std::string& path);
/// Creates the folder and its parents; true if it exists afterwards. An empty path is the
/// current folder.
bool CreateFolders(const std::string& path);
/// folder joined with name by exactly one '/'; either part may be empty.
[[nodiscard]] std::string Join(std::string_view folder, std::string_view name);

/// Test hook: the fault applies to every later write until it is set back to None.
void SetFaultForTests(FileFault fault);
}  // namespace Files

}  // namespace oink

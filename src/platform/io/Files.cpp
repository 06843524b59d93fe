// Whole-file reads and writes on POSIX descriptors, so that every step's errno reaches the caller.
#include "platform/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/io/Log.h"
#include "platform/io/Storage.h"

namespace oink {

namespace {

std::atomic<FileFault> fault{FileFault::None};

constexpr const char* TEMPORARY_INFIX = ".tmp-";

void Fail(std::string* error, const std::string& what, int code) {
    if (error != nullptr) *error = what + ": " + std::strerror(code);
}

// The folder part of path; empty for a bare file name (the current folder).
std::string ParentOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return {};
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool EnsureParent(const std::string& path, std::string* error) {
    const std::string parent = ParentOf(path);
    if (parent.empty()) return true;
    std::error_code ec;
    std::filesystem::create_directories(parent, ec);
    if (!ec && std::filesystem::is_directory(parent, ec)) return true;
    if (error != nullptr) *error = "cannot create folder " + parent + ": " + (ec ? ec.message() : "not a folder");
    return false;
}

int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path, flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// write() may take less than asked (signals, pipes); loop until all of it is down.
bool WriteFully(int fd, std::string_view contents, const std::string& path, std::string* error) {
    if (fault.load() == FileFault::FailWrite) {
        Fail(error, "cannot write " + path, ENOSPC);
        return false;
    }
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(error, "cannot write " + path, errno);
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// close() can report a deferred write error (NFS, quotas): it counts as a failed write.
bool CloseChecked(int fd, const std::string& path, std::string* error) {
    if (::close(fd) == 0 || errno == EINTR) return true;
    Fail(error, "cannot close " + path, errno);
    return false;
}

// Makes the rename itself durable. Some file systems cannot sync a folder (EINVAL): the rename
// has happened all the same, so that is not a failure.
bool SyncFolder(const std::string& folder, std::string* error) {
    const std::string name = folder.empty() ? "." : folder;
    if (fault.load() == FileFault::FailFolderSync) {
        Fail(error, "cannot sync folder " + name, EIO);
        return false;
    }
    const int fd = OpenRetrying(name.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) {
        Fail(error, "cannot open folder " + name + " to sync it", errno);
        return false;
    }
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    const int code = errno;
    ::close(fd);
    if (!ok) Fail(error, "cannot sync folder " + name, code);
    return ok;
}

}  // namespace

namespace Files {

void SetFaultForTests(FileFault f) { fault.store(f); }

bool Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

PathKind KindOf(const std::string& path, std::string* error) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return PathKind::Missing;
        Fail(error, "cannot examine " + path, errno);
        return PathKind::Unknown;
    }
    if (S_ISREG(st.st_mode)) return PathKind::File;
    if (S_ISDIR(st.st_mode)) return PathKind::Folder;
    return PathKind::Other;
}

std::optional<std::string> ReadAll(const std::string& path, std::string* error) {
    if (fault.load() == FileFault::FailRead) {
        Fail(error, "cannot open " + path, EACCES);
        return std::nullopt;
    }
    const int fd = OpenRetrying(path.c_str(), O_RDONLY);
    if (fd < 0) {
        Fail(error, "cannot open " + path, errno);
        return std::nullopt;
    }
    std::string text;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(error, "cannot read " + path, errno);  // a folder fails here with EISDIR
            ::close(fd);
            return std::nullopt;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

bool WriteAll(const std::string& path, std::string_view contents, std::string* error) {
    if (!EnsureParent(path, error)) return false;
    const int fd = OpenRetrying(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0) {
        Fail(error, "cannot open " + path + " for writing", errno);
        return false;
    }
    if (!WriteFully(fd, contents, path, error)) {
        ::close(fd);
        return false;
    }
    return CloseChecked(fd, path, error);
}

std::string ResolveLinks(const std::string& path) {
    constexpr int MAX_LINKS = 40;  // as the system's own lookups allow
    std::string current = path;
    for (int i = 0; i < MAX_LINKS; ++i) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
        std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= target.size()) return current;
        target.resize(static_cast<std::size_t>(n));
        current = target.front() == '/' ? target : Join(ParentOf(current), target);
    }
    return current;
}

bool WriteAtomic(const std::string& linkOrPath, std::string_view contents, std::string* error) {
    // A save kept elsewhere through a link is replaced where it really lives: renaming over the
    // link itself would cut it and leave the real file behind with the old values.
    const std::string path = ResolveLinks(linkOrPath);
    if (!EnsureParent(path, error)) return false;
    // The system picks a name no other file has, so neither a second writer nor a file left by a
    // killed process (which may have had this very process id) can get in the way.
    std::string temp = path + TEMPORARY_INFIX + "XXXXXX";
    if (fault.load() == FileFault::ReadOnlyFolder) {
        Fail(error, "cannot create a temporary file beside " + path, EROFS);
        return false;
    }
    int fd;
    do {
        fd = ::mkostemp(temp.data(), O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        Fail(error, "cannot create a temporary file beside " + path, errno);
        return false;
    }
    auto abandon = [&](int openFd) {
        if (openFd >= 0) ::close(openFd);
        ::unlink(temp.c_str());
        return false;
    };
    // mkostemp makes the file private (0600); a file being replaced keeps its own permissions.
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) (void)::fchmod(fd, old.st_mode & 07777);
    if (!WriteFully(fd, contents, temp, error)) return abandon(fd);
    // The data must be on disk before the rename makes it the file, or a power cut could leave
    // the new name pointing at an empty file.
    if (::fsync(fd) != 0) {
        Fail(error, "cannot sync " + temp, errno);
        return abandon(fd);
    }
    if (!CloseChecked(fd, temp, error)) return abandon(-1);
    if (fault.load() == FileFault::CrashBeforeRename) {
        if (error != nullptr) *error = "simulated crash before renaming " + temp + " to " + path;
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        Fail(error, "cannot rename " + temp + " to " + path, errno);
        return abandon(-1);
    }
    // From here the new file is the file: a failed folder sync only means a power cut in the next
    // moments could bring the old one back, which is no reason to report the write as lost.
    std::string syncError;
    if (!SyncFolder(ParentOf(path), &syncError)) Log::Line("Wrote " + path + " but " + syncError + ".");
    // In a browser the folder is a copy in memory: the write is done once the storage has it.
    return Storage::Flush(ParentOf(path), error);
}

int RemoveTemporaries(const std::string& linkOrPath) {
    const std::string path = ResolveLinks(linkOrPath);
    const std::string folder = ParentOf(path);
    const std::string prefix = NameOf(path) + TEMPORARY_INFIX;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec);
    if (ec) return 0;
    // Listed first, removed after: the folder is not changed while it is being read.
    std::vector<std::string> stale;
    for (const auto& entry : it) {
        std::error_code kindError;
        if (entry.path().filename().string().starts_with(prefix) && entry.is_regular_file(kindError))
            stale.push_back(entry.path().string());
    }
    int removed = 0;
    for (const std::string& file : stale)
        if (::unlink(file.c_str()) == 0) ++removed;
    return removed;
}

bool Delete(const std::string& path) { return ::unlink(path.c_str()) == 0 && Storage::Flush(ParentOf(path)); }

bool Rename(const std::string& from, const std::string& to, std::string* error) {
    if (::rename(from.c_str(), to.c_str()) == 0) return Storage::Flush(ParentOf(to), error);
    Fail(error, "cannot rename " + from + " to " + to, errno);
    return false;
}

std::string WhyNotAFolder(const std::string& named) {
    std::string path = named;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    auto kind = [](const struct stat& st) {
        if (S_ISREG(st.st_mode)) return "a file";
        if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "a device";
        return "neither a file nor a folder";
    };
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? std::string() : std::string("is ") + kind(st) + ", not a folder";
    if (errno != ENOTDIR && errno != ENOENT) return {};
    // Something missing: the first part of the path that is there decides.
    for (std::string part = ParentOf(path); !part.empty(); part = ParentOf(part)) {
        if (::stat(part.c_str(), &st) == 0) {
            if (S_ISDIR(st.st_mode)) return {};
            return "lies under " + part + ", which is " + kind(st) + ", not a folder";
        }
        if (part == "/") break;
    }
    return {};
}

bool CreateFolders(const std::string& path) {
    if (path.empty()) return true;
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return std::filesystem::is_directory(path, ec);
}

std::string Join(std::string_view folder, std::string_view name) {
    while (folder.size() > 1 && folder.back() == '/') folder.remove_suffix(1);
    while (!name.empty() && name.front() == '/') name.remove_prefix(1);
    if (folder.empty()) return std::string(name);
    if (name.empty()) return std::string(folder);
    std::string joined(folder);
    if (joined.back() != '/') joined += '/';
    joined += name;
    return joined;
}

}  // namespace Files

}  // namespace oink

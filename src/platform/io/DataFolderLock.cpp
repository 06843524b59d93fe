// flock() on a file in the folder: released by the kernel when the descriptor closes, also when
// the process is killed, so there is never a stale lock to clean up.
#include "platform/io/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/io/Files.h"

namespace oink {

namespace {
long ReadHolder(int fd) {
    char buffer[32] = {};
    const ssize_t n = ::pread(fd, buffer, sizeof buffer - 1, 0);
    if (n <= 0) return 0;
    char* end = nullptr;
    const long pid = std::strtol(buffer, &end, 10);
    return end != buffer && pid > 0 ? pid : 0;
}
}  // namespace

DataFolderLock::DataFolderLock(std::string f) : folder(std::move(f)) {
    if (!Files::CreateFolders(folder)) {
        error = "cannot create the folder " + folder;
        return;
    }
    const std::string path = Files::Join(folder, FILE_NAME);
    do {
        fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        error = "cannot open " + path + ": " + std::strerror(errno);
        return;
    }
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int code = errno;
        if (code == EWOULDBLOCK) {
            state = Result::InUse;
            holder = ReadHolder(fd);
        } else {
            error = "cannot lock " + path + ": " + std::strerror(code);
        }
        ::close(fd);
        fd = -1;
        return;
    }
    state = Result::Held;
    // The holder's process id, for the message a second copy shows; the lock works without it.
    const std::string pid = std::to_string(static_cast<long>(::getpid())) + "\n";
    if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, pid.data(), pid.size(), 0);
}

DataFolderLock::~DataFolderLock() {
    if (fd >= 0) ::close(fd);
}

}  // namespace oink

// A lock on the persistent data folder, held while a copy of the game runs, so that a second copy
// on the same folder cannot write over the first one's progress.
#pragma once

#include <string>

namespace oink {

class DataFolderLock {
public:
    static constexpr const char* FILE_NAME = "oinkahoy.lock";

    enum class Result {
        Held,         ///< this copy holds the lock
        InUse,        ///< another copy holds it
        Unavailable,  ///< the folder cannot be locked (read-only, no lock support): see Error()
    };

    /// Tries once, without waiting, to lock the folder (creating it if missing) through an
    /// advisory lock on "<folder>/oinkahoy.lock". The system drops the lock when the process ends,
    /// however it ends, so a crash never leaves the folder locked.
    explicit DataFolderLock(std::string folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    /// Releases the lock; the lock file stays (removing it would race with a copy starting up).
    ~DataFolderLock();

    [[nodiscard]] Result State() const { return state; }
    [[nodiscard]] bool Held() const { return state == Result::Held; }
    /// For InUse: the process id the holder wrote into the lock file, 0 if unknown.
    [[nodiscard]] long Holder() const { return holder; }
    /// For Unavailable: why.
    [[nodiscard]] const std::string& Error() const { return error; }
    [[nodiscard]] const std::string& Folder() const { return folder; }

private:
    std::string folder;
    std::string error;
    int fd = -1;
    long holder = 0;
    Result state = Result::Unavailable;
};

}  // namespace oink

// Where the persistent data folder is kept beyond the file calls. On the desktop the folder is on
// disk and Files' own syncs make a write durable. In a browser the folder is a copy in memory
// of the page's IndexedDB: Open loads it from there and Flush copies changes back, returning
// only once the copy has been stored.
#pragma once

#include <string>

namespace oink::Storage {

/// Makes the persistent folder ready before anything reads it. False,
/// with error filled in, when the storage cannot be reached; the folder then still works for
/// this session but keeps nothing afterwards.
bool Open(const std::string& folder, std::string* error = nullptr);
/// Why changes under folder will not outlive this session (its storage could not be opened), in
/// words for the player; empty when they will.
[[nodiscard]] std::string NotKeptReason(const std::string& folder);
/// Makes the latest changes under folder (written, renamed and deleted files) durable. False,
/// with error filled in, if they could not be stored.
bool Flush(const std::string& folder, std::string* error = nullptr);

}  // namespace oink::Storage

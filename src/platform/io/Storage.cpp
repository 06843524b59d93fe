// On the desktop the data folder is on disk: Files already synced every write, so there is
// nothing left to do here.
#include "platform/io/Storage.h"

namespace oink::Storage {

bool Open(const std::string&, std::string*) { return true; }

std::string NotKeptReason(const std::string&) { return {}; }

bool Flush(const std::string&, std::string*) { return true; }

}  // namespace oink::Storage

// Refusing a --data-dir that can never be a folder, before a window opens or a run plays.
#include "app/DataFolderCheck.h"

#include "app/Options.h"
#include "platform/io/Files.h"

namespace oink {

bool CheckDataDir(const Options& options, std::string& error) {
    if (!options.dataDir) return true;
    const std::string why = Files::WhyNotAFolder(*options.dataDir);
    if (why.empty()) return true;
    error = "--data-dir " + *options.dataDir + " " + why + "; give a folder where the save can live";
    return false;
}

}  // namespace oink

// Entry point of the page: the page passes a few of its URL parameters as options.
#include <iostream>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/web/BrowserRunner.h"
#include "app/web/PageStatus.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    oink::Options options;
    std::string error;
    if (!oink::ParseOptions(args, options, error)) {
        std::cerr << "oinkahoy: " << error << "\n";
        oink::ShowStartError(error.c_str());
        return 2;
    }
    return oink::RunInBrowser(options);
}

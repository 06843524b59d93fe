// Entry point: parse the command line, then play in a window or run headless.
#include <iostream>
#include <string>
#include <vector>

#include "app/DataFolderCheck.h"
#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "app/WindowRunner.h"
#include "platform/device/Application.h"

// Turns the arguments into Options and hands them to one of three runners, whose result becomes
// the exit code. Bad arguments or a rejected data folder give 2, apart from the 1 that the window
// and screenshot runners return on failure.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    oink::Options options;
    std::string error;
    if (!oink::ParseOptions(args, options, error)) {
        std::cerr << "oinkahoy: " << error << "\n" << oink::UsageText();
        return 2;
    }
    if (options.help) {
        std::cout << oink::UsageText();
        return 0;
    }
    if (options.version) {
        std::cout << "oinkahoy " << oink::Application::BuildVersion() << "\n";
        return 0;
    }
    // Checked after help and version, so those two answer whatever folder is named.
    if (!oink::CheckDataDir(options, error)) {
        std::cerr << "oinkahoy: " << error << "\n";
        return 2;
    }
    // Must come before the plain headless test, which would also match these options.
    if (options.headless && options.screenshot) return oink::RunHeadlessScreenshot(options, std::cout, std::cerr);
    if (options.headless) return oink::RunHeadless(options, std::cout, std::cerr);
    return oink::RunWindowed(options, std::cout, std::cerr);
}

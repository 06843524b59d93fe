// oink_manpage TEMPLATE HELP VERSION OUTPUT: writes oinkahoy(6) from its template, the game's
// --help text and its --version line, so the page and --help cannot drift apart.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "app/ManPage.h"

namespace {
// Returns false only when the file cannot be opened, leaving out as it was; an empty file gives an
// empty string and true.
bool ReadFile(const char* path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    // The program's own name counts, so four arguments make argc 5.
    if (argc != 5) {
        std::cerr << "usage: oink_manpage TEMPLATE HELP VERSION OUTPUT\n";
        return 2;
    }
    std::string pageTemplate, help, version;
    // The first element names its pair type so the bare braces after it can take the same one.
    for (const auto& [path, out] : {std::pair{argv[1], &pageTemplate}, {argv[2], &help}, {argv[3], &version}})
        if (!ReadFile(path, *out)) {
            std::cerr << "oink_manpage: cannot read " << path << "\n";
            return 1;
        }
    // "oinkahoy 1.2.0\n" -> "1.2.0"
    const std::size_t space = version.find(' ');
    version = version.substr(space == std::string::npos ? 0 : space + 1);
    while (!version.empty() && (version.back() == '\n' || version.back() == '\r')) version.pop_back();
    std::string error;
    const std::optional<std::string> page = oink::ManPage(pageTemplate, help, version, error);
    if (!page) {
        std::cerr << "oink_manpage: " << error << "\n";
        return 1;
    }
    // Opening empties the file, so this waits until the page is built: a refused template leaves
    // an earlier page intact.
    std::ofstream out(argv[4], std::ios::binary | std::ios::trunc);
    out << *page;
    // A failed open, write or flush all leave the stream failed, so one test covers them.
    if (!out.flush()) {
        std::cerr << "oink_manpage: cannot write " << argv[4] << "\n";
        return 1;
    }
    return 0;
}

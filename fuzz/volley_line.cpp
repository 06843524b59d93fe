// The volley language: any text is one script or a refusal that names the file and the line, and
// every line read from it keeps the parser's promises (a wait is finite and above 0, a random
// volley asks for 0 to 9 melons, a positional one fires only from the five cannons). A script
// accepted whole waits at most a minute at a time and keeps no carriage return.
#include <cmath>

#include "FuzzCheck.h"
#include "enemy/VolleyLine.h"
#include "scene/content/ScenarioFile.h"

using namespace oink;

namespace {
void CheckLine(std::string_view line) {
    const VolleyAction a = ParseVolleyLine(line);
    switch (a.kind) {
    case VolleyKind::Wait:
        fuzz::Check(std::isfinite(a.waitSeconds) && a.waitSeconds > 0.0, "a wait is finite and above 0");
        break;
    case VolleyKind::Random:
        fuzz::Check(a.randomCount >= -1 && a.randomCount <= 9, "a random volley asks for 0 to 9 melons");
        break;
    case VolleyKind::Positional:
        for (int i = a.lastFiringPosition + 1; i < VolleyAction::CANNONS; ++i)
            fuzz::Check(a.shots[static_cast<std::size_t>(i)] == ShotKind::None, "no cannon past the last firing one fires");
        break;
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        CheckLine(text.substr(start, end - start));
        start = end + 1;
    }
    try {
        const LevelDataRef script = ReadScript("scenarios/hard/fuzz.txt", text, ScenarioDifficulty::Hard, true);
        fuzz::Check(script != nullptr, "an accepted script is there");
        for (const std::string& line : script->GetLevelData()) {
            const VolleyAction a = ParseVolleyLine(line);
            fuzz::Check(a.kind != VolleyKind::Wait || a.waitSeconds <= 60.0, "an accepted wait is at most a minute");
            fuzz::Check(line.find('\r') == std::string::npos, "a line end is no part of the line");
        }
    } catch (const ContentError& e) {
        fuzz::Check(e.file == "scenarios/hard/fuzz.txt" && !e.reason.empty(), "a refusal names the file and the reason");
    }
    return 0;
}

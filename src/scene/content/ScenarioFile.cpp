// Reading and checking scenario scripts.
#include "scene/content/ScenarioFile.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "enemy/Difficulty.h"
#include "enemy/VolleyLine.h"
#include "platform/io/Files.h"
#include "platform/math/CharConv.h"
#include "scene/content/ContentReader.h"
#include "scene/content/ContentText.h"

namespace oink {

namespace {
// Reads text scripts of volleys and waits into shared LevelData and refuses lines that would not
// do what they appear to. ReadScenarios loads the two tutorials as unlooped scripts, then lists
// one folder per difficulty and loads its files as looped ones. Each file passes through
// ReadScriptFile, which bounds its size, and ReadScript, which checks the encoding, splits the
// text and has LineProblem judge each line. The lines are stored as text; parsing them here only
// serves the checks.
constexpr const char* FOLDER = "scenarios";
// The longest wait a script may hold; the levels' own wait a few seconds at most.
constexpr double MAX_WAIT_SECONDS = 60.0;

// Folder and extension are dropped: "scenarios/easy/wave.txt" becomes "wave". Scripts of different
// levels can therefore share a name, and the file in the error tells them apart.
std::string ScriptName(const std::string& file) { return std::filesystem::path(file).stem().string(); }

// A line a designer meant as a wait: it starts like a number ("5", "-5", ".5", "2,5", "1e999")
// or reads as one to a number parser ("nan", "inf"). The volley language would fire nothing for
// any that is not a wait, which would hide the mistake.
bool LooksLikeANumber(std::string_view line) {
    std::string_view rest = line;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) rest.remove_prefix(1);
    // One leading digit is enough, so "2,5" counts although a parser would stop at the comma.
    if (!rest.empty() && rest.front() >= '0' && rest.front() <= '9') return true;
    if (rest.size() >= 2 && rest[0] == '.' && rest[1] >= '0' && rest[1] <= '9') return true;
    double value = 0.0;
    const auto [end, error] = FromChars(rest.data(), rest.data() + rest.size(), value);
    // The parser must use up the whole rest, so text that merely begins with something readable
    // does not count. A value out of range does count, since it is still written as a number.
    return end == rest.data() + rest.size() && !rest.empty() &&
           (error == std::errc() || error == std::errc::result_out_of_range);
}

// Why a line may not stand in a script, or "" when it may.
std::string LineProblem(std::string_view line) {
    if (line.empty()) return "empty line";
    // A carriage return inside a line, a tab, a form feed: the line is not what it looks like.
    for (const char c : line)
        if (static_cast<unsigned char>(c) < 0x20 || c == '\x7f') return "holds a control character";
    const VolleyAction action = ParseVolleyLine(line);
    const std::string quoted = "\"" + Excerpt(line) + "\"";
    const std::string range = "a wait is a plain decimal number of seconds above 0 and at most " +
                              NumberText(static_cast<float>(MAX_WAIT_SECONDS));
    // The limit itself is allowed: a wait of 60 passes and 60.5 is refused.
    if (action.kind == VolleyKind::Wait && action.waitSeconds > MAX_WAIT_SECONDS)
        return "wait " + quoted + " is too long: " + range;
    // This stands ahead of the volley checks so that a mistyped wait is reported as a wait,
    // whatever other kind the parser made of it.
    if (action.kind != VolleyKind::Wait && LooksLikeANumber(line)) return quoted + " is not a usable wait: " + range;
    if (action.kind == VolleyKind::Random) {
        // A line of one character is caught first, because the next message quotes the second
        // character.
        if (line.size() < 2) return "random volley " + quoted + " needs a digit 0 to 5 after the \"?\"";
        if (action.randomCount < 0)
            return "random volley " + quoted + ": \"" + Excerpt(line.substr(1, 1)) + "\" is not a digit 0 to 5";
        if (action.randomCount > VolleyAction::CANNONS)
            return "random volley " + quoted + " draws " + std::to_string(action.randomCount) + " cannons; the boat has " +
                   std::to_string(VolleyAction::CANNONS);
    }
    // Positions count from 0 in the action and from 1 in the message, so index 5 is reported as
    // position 6.
    if (action.kind == VolleyKind::Positional && action.lastFiringPosition >= VolleyAction::CANNONS)
        return "volley " + quoted + " fires at position " + std::to_string(action.lastFiringPosition + 1) +
               ", past the fifth cannon";
    return "";
}

LevelDataRef ReadScriptFile(const std::string& folder, const std::string& relative, ScenarioDifficulty difficulty,
                            bool looped) {
    return ReadScript(relative, ReadContentText(folder, relative, ContentLimits::SCRIPT_BYTES, "a scenario script"),
                      difficulty, looped);
}
}  // namespace

std::string_view ScenarioFolder(ScenarioDifficulty difficulty) {
    switch (difficulty) {
        case ScenarioDifficulty::Baby: return "baby";
        case ScenarioDifficulty::Easy: return "easy";
        case ScenarioDifficulty::Medium: return "medium";
        case ScenarioDifficulty::Hard: return "hard";
        // Leaves the switch for the return below it, which gives the function a result on every
        // path.
        case ScenarioDifficulty::Hogwild: break;
    }
    return "hogwild";
}

LevelDataRef ReadScript(const std::string& file, std::string_view text, ScenarioDifficulty difficulty, bool looped) {
    auto script = std::make_shared<LevelData>();
    script->name = ScriptName(file);
    script->difficulty = difficulty;
    const std::string where = "script \"" + script->name + "\"";
    // Checked before the byte-order mark is removed, so the offset still matches the file. The
    // throw is written out here because this message also names the script.
    if (const std::size_t at = InvalidUtf8At(text); at != std::string_view::npos)
        throw ContentError(file, where + ", " + LineAndColumn(text, at), "is not valid UTF-8");
    // Left in place, the mark would become part of the first line and change how that line parses.
    text = WithoutByteOrderMark(text);
    // A final newline ends the last line rather than starting an empty one; CR LF ends a line too.
    std::size_t start = 0;
    // "5\r\n1\n" gives "5" and "1": the second newline moves start to the end of the text and the
    // loop stops. "5\n\n" gives "5" and an empty line, which LineProblem refuses.
    while (start < text.size()) {
        // Tested before a line is added, so a script of exactly the limit passes and the error
        // names the first line beyond it.
        if (script->levelData.size() == ContentLimits::SCRIPT_LINES)
            throw ContentError(file, where + ", line " + std::to_string(script->levelData.size() + 1),
                               "is one line too many: a script holds at most " +
                                   std::to_string(ContentLimits::SCRIPT_LINES));
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Only one carriage return is taken off; a second one stays and is refused as a control
        // character.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        script->levelData.emplace_back(line);
        start = end + 1;
    }
    // Reached by a file with no bytes or with nothing but a byte-order mark. A lone newline counts
    // as one empty line and fails below instead.
    if (script->levelData.empty()) throw ContentError(file, where, "empty script: it needs at least one line");
    bool waits = false;
    for (std::size_t i = 0; i < script->levelData.size(); ++i) {
        const std::string& line = script->levelData[i];
        // Empty lines were kept in the split, so i + 1 is the line number in the file.
        if (std::string problem = LineProblem(line); !problem.empty())
            throw ContentError(file, where + ", line " + std::to_string(i + 1), problem);
        waits = waits || ParseVolleyLine(line).kind == VolleyKind::Wait;
    }
    // Only looped scripts need a wait; the tutorials are read with looped false and may do
    // without.
    if (looped && !waits)
        throw ContentError(file, where, "never waits: a scenario needs at least one wait line, or it fires without end");
    return script;
}

ScenarioSet ReadScenarios(const std::string& contentFolder) {
    ScenarioSet set;
    set.tutorial1 = ReadScriptFile(contentFolder, std::string(FOLDER) + "/tutorial1.txt", ScenarioDifficulty::Baby, false);
    set.tutorial2 = ReadScriptFile(contentFolder, std::string(FOLDER) + "/tutorial2.txt", ScenarioDifficulty::Baby, false);
    for (int d = 0; d < SCENARIO_DIFFICULTY_COUNT; ++d) {
        const auto difficulty = static_cast<ScenarioDifficulty>(d);
        const std::string list = std::string(FOLDER) + "/" + std::string(ScenarioFolder(difficulty));
        std::vector<std::string> names;
        std::error_code ec;
        // With ec a folder that is missing or cannot be opened yields no entries instead of
        // throwing, and is then reported as an empty list.
        for (const auto& entry : std::filesystem::directory_iterator(Files::Join(contentFolder, list), ec)) {
            const std::string name = entry.path().filename().string();
            // Subfolders, names starting with a dot and other extensions are passed over; the
            // extension must be lower case, so "a.TXT" is not taken.
            if (entry.is_regular_file(ec) && entry.path().extension() == ".txt" && name.front() != '.') names.push_back(name);
            // Tested inside the loop so that listing a huge folder stops at the first script too
            // many.
            if (names.size() > ContentLimits::SCRIPTS_PER_LEVEL)
                throw ContentError(list, "list",
                                   "holds more than " + std::to_string(ContentLimits::SCRIPTS_PER_LEVEL) +
                                       " scripts, the most a level may have");
        }
        // Directory order is unspecified, so sorting gives the same order on every machine. It
        // compares characters, not numbers: "10.txt" comes before "2.txt".
        std::sort(names.begin(), names.end());
        if (names.empty())
            throw ContentError(list, "list", "empty list: the " + std::string(DifficultyName(difficulty)) +
                                                 " level needs at least one script (.txt file)");
        for (const std::string& name : names)
            set.levels[static_cast<std::size_t>(d)].push_back(ReadScriptFile(contentFolder, list + "/" + name, difficulty, true));
    }
    return set;
}

}  // namespace oink

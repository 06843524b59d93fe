// Where the content comes from without --content-dir: $OINKAHOY_CONTENT, then the installed
// share/oinkahoy beside the program's bin/, then the folder the game was built from.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "harness/GameHarness.h"
#include "platform/io/Files.h"
#include "scene/content/Content.h"

namespace oink {
namespace {

// Holds the variable at a chosen value for one scope, then puts the earlier state back. The
// optional keeps "was not set" apart from "was set to an empty string", so the destructor can
// unset in one case and write the old text in the other.
class ScopedContentEnv {
public:
    explicit ScopedContentEnv(const char* value) {
        // The old value is copied into a string before the variable changes, because a later
        // setenv or unsetenv may invalidate the pointer getenv returned.
        if (const char* old = std::getenv(NAME)) saved = old;
        // A null value removes the variable, while "" leaves it set but empty; the cases below use
        // both.
        value != nullptr ? ::setenv(NAME, value, 1) : ::unsetenv(NAME);
    }
    ScopedContentEnv(const ScopedContentEnv&) = delete;
    ScopedContentEnv& operator=(const ScopedContentEnv&) = delete;
    ~ScopedContentEnv() { saved ? ::setenv(NAME, saved->c_str(), 1) : ::unsetenv(NAME); }

private:
    static constexpr const char* NAME = "OINKAHOY_CONTENT";
    std::optional<std::string> saved;
};

TEST(ContentFolder, InstalledContentBesideTheProgramThenTheEnvironmentWins) {
    const std::string prefix = MakeTempFolder("oink-prefix");
    const std::string bin = prefix + "/bin";
    const std::string share = prefix + "/share/oinkahoy";
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(share);
    const std::string emptyPrefix = MakeTempFolder("oink-prefix-empty");
    std::filesystem::create_directories(emptyPrefix + "/bin");
    std::filesystem::create_directories(emptyPrefix + "/share/oinkahoy");  // no tuning.json in it
    const std::string buildFolder = MakeTempFolder("oink-build");
    // Only this share folder gets a tuning.json, which is the one difference between it and the
    // empty prefix's share folder.
    ASSERT_TRUE(Files::WriteAll(share + "/tuning.json", "{}"));

    struct Case {
        const char* name;
        const char* env;
        std::string executableFolder;
        std::string expected;
    };
    const Case cases[] = {
        {"installed, trailing slash", nullptr, bin + "/", share},
        {"installed, no trailing slash", nullptr, bin, share},
        {"a share/ without the content is passed over", nullptr, emptyPrefix + "/bin/", OINK_CONTENT_DIR},
        {"a build folder", nullptr, buildFolder + "/", OINK_CONTENT_DIR},
        {"the program's folder unknown", nullptr, "", OINK_CONTENT_DIR},
        {"the environment wins over the installed content", "/elsewhere", bin + "/", "/elsewhere"},
        {"an empty environment variable counts as unset", "", bin + "/", share},
    };
    for (const Case& c : cases) {
        // Made anew on each pass, so the restore runs before the next case sets its own value.
        ScopedContentEnv env(c.env);
        EXPECT_EQ(Content::DefaultFolder(c.executableFolder), c.expected) << c.name;
    }
    RemoveFolder(prefix);
    RemoveFolder(emptyPrefix);
    RemoveFolder(buildFolder);
}

}  // namespace
}  // namespace oink

// Where the data folder comes from: the command line, then the environment, then the default.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/device/Application.h"

namespace oink {
namespace {

// Sets or clears an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* n, const char* value) : name(n) {
        if (const char* old = std::getenv(n)) saved = old;
        if (value != nullptr) {
            ::setenv(n, value, 1);
        } else {
            ::unsetenv(n);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv() {
        if (saved) {
            ::setenv(name, saved->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }

private:
    const char* name;
    std::optional<std::string> saved;
};

TEST(Application, DataFolderComesFromFlagThenEnvironmentThenDefault) {
    ScopedEnv xdg("XDG_DATA_HOME", "/xdg");
    struct Case {
        std::optional<std::string> flag;
        const char* env;
        std::string expected;
    };
    const Case cases[] = {
        {"/from/flag", "/from/env", "/from/flag"},
        {std::nullopt, "/from/env", "/from/env"},
        {std::nullopt, "", "/xdg/oinkahoy"},
        {std::nullopt, nullptr, "/xdg/oinkahoy"},
    };
    for (const Case& c : cases) {
        ScopedEnv env("OINKAHOY_DATA_DIR", c.env);
        EXPECT_EQ(Application::ResolveDataFolder(c.flag), c.expected) << (c.env ? c.env : "(unset)");
    }
}

TEST(Application, VersionComesFromTheBuild) {
    EXPECT_EQ(Application().Version(), Application::BuildVersion());
    EXPECT_NE(Application::BuildVersion(), "0.0.0") << "the build did not pass its version";
}

}  // namespace
}  // namespace oink

// What the credits screen shows, as the content gives it: the game and the open-source work it
// is built on, each with its licence and an optional link, and the web links of the credits and
// options screens, kept as named settings.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace oink {

struct CreditsEntry {
    std::string title;
    std::string text;     // what it is and does for the game, and who holds its copyright
    std::string licence;  // may be empty (the game's own entry)
    std::string link;     // the name of a link setting, or empty for no button
};

struct Credits {
    /// The link settings by name: web links only (checked at load); an empty value is a link not
    /// set, whose button is left out.
    std::map<std::string, std::string> links;
    std::vector<CreditsEntry> entries;

    /// The named link, or "" when it is not set.
    [[nodiscard]] const std::string& Link(const std::string& name) const {
        static const std::string NONE;
        const auto it = links.find(name);
        return it != links.end() ? it->second : NONE;
    }
};

using CreditsRef = std::shared_ptr<const Credits>;

/// Link settings the game's own buttons use.
namespace LinkNames {
inline constexpr const char* MAKER = "maker";                  // the game's makers, from the credits
inline constexpr const char* PRIVACY_POLICY = "privacyPolicy";  // from the options page
}  // namespace LinkNames

}  // namespace oink

// The credits file's checks. Links leave the game for the desktop's browser, so only web links
// are accepted, at load, before any button could offer one.
#include "scene/content/CreditsFile.h"

#include "platform/device/LinkOpener.h"
#include "scene/content/ContentReader.h"
#include "scene/content/ContentText.h"

namespace oink {

namespace {
// Builds the credits in two steps, the table of named links first and then the entries, because an
// entry refers to its link by name and that name is looked up in the finished table. The first
// fault throws from the node it concerns, so the message carries that key path and no partly
// checked Credits is returned.
constexpr std::size_t MAX_TITLE = 40;
constexpr std::size_t MAX_TEXT = 400;

std::string Checked(const ContentNode& node, std::size_t maxLength, bool required) {
    std::string text = node.String();
    if (required && text.empty()) node.Fail("must not be empty");
    if (text.size() > maxLength) node.Fail("is longer than " + std::to_string(maxLength) + " characters");
    return text;
}
}  // namespace

Credits ReadCredits(const ContentNode& root) {
    Credits credits;
    root.OnlyKeys({"links", "entries"});
    const ContentNode links = root["links"];
    links.AtMost(ContentLimits::CREDITS_LINKS, "links");
    for (const std::string& name : links.Keys()) {
        const ContentNode link = links[name];
        std::string url = link.String();
        // An empty address is let through, so a link can be declared by name before it leads
        // anywhere.
        if (!url.empty() && !IsWebLink(url)) link.Fail("is not a web link (http:// or https://, no spaces or quotes)");
        credits.links.emplace(name, std::move(url));
    }
    // A missing name has no node of its own to blame, so the error points at the links object.
    for (const char* name : {LinkNames::MAKER, LinkNames::PRIVACY_POLICY})
        if (!credits.links.contains(name)) links.Fail(std::string("needs the link \"") + name + "\" (it may be empty)");

    const ContentNode entries = root["entries"];
    if (entries.Size() == 0) entries.Fail("needs at least the game itself");
    entries.AtMost(ContentLimits::CREDITS_ENTRIES, "entries");
    for (std::size_t i = 0; i < entries.Size(); ++i) {
        const ContentNode n = entries.At(i);
        CreditsEntry entry;
        n.OnlyKeys({"title", "text", "licence", "link"});
        entry.title = Checked(n["title"], MAX_TITLE, true);
        entry.text = Checked(n["text"], MAX_TEXT, true);
        // The licence may be left out or be empty, and may be twice as long as a title, 80 against
        // 40.
        if (n.Has("licence")) entry.licence = Checked(n["licence"], MAX_TITLE * 2, false);
        if (n.Has("link")) {
            // The entry keeps the link's name, not its address.
            entry.link = n["link"].String();
            if (!credits.links.contains(entry.link)) n["link"].Fail("names no link of \"links\"");
        }
        credits.entries.push_back(std::move(entry));
    }
    return credits;
}

}  // namespace oink

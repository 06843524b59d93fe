// The manual page's options, made from the --help text so that the two always say the same.
#pragma once

#include <optional>
#include <string>

namespace oink {

/// The OPTIONS of oinkahoy(6) in roff (man macros), from a usage text laid out as UsageText()
/// lays it out: "  --flag ARG   what it does", continued on lines indented further, with a nested
/// list of "name: what" lines under an option whose text ends in ':'. nullopt with the line and
/// the reason in error when a line has another shape.
[[nodiscard]] std::optional<std::string> ManPageOptions(const std::string& usage, std::string& error);

/// The whole page: the template with @OPTIONS@ and @VERSION@ filled in.
[[nodiscard]] std::optional<std::string> ManPage(const std::string& pageTemplate, const std::string& usage,
                                                 const std::string& version, std::string& error);

/// Text made safe for roff: backslashes escaped, and a line that would start with '.' or '\''
/// cannot be read as a request.
[[nodiscard]] std::string RoffText(const std::string& text);

}  // namespace oink

// Parsing with positions a person can find in an editor, and dumps that cannot throw.
#include "platform/io/Json.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace oink {

namespace {

// nlohmann's text reads "[json.exception.parse_error.101] parse error at line 2, column 8:
// syntax error ..."; the position is reported separately, so keep only the reason.
std::string Reason(const char* what) {
    std::string_view text(what);
    if (text.starts_with("[json.exception.")) {
        const std::size_t close = text.find("] ");
        if (close != std::string_view::npos) text.remove_prefix(close + 2);
    }
    if (text.starts_with("parse error")) {
        const std::size_t colon = text.find(": ");
        if (colon != std::string_view::npos) text.remove_prefix(colon + 2);
    }
    return std::string(text);
}

// nlohmann reports how many bytes it had read: the offending byte is the last of them, or the
// end of the text when input ran out.
void Locate(std::string_view text, std::size_t bytesRead, JsonError& error) {
    const std::size_t offset = std::min(bytesRead > 0 ? bytesRead - 1 : 0, text.size());
    const std::string_view before = text.substr(0, offset);
    error.line = 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t newline = before.find_last_of('\n');
    const std::size_t lineStart = newline == std::string_view::npos ? 0 : newline + 1;
    error.column = static_cast<int>(offset - lineStart) + 1;
}

// The offset of the first bracket that opens level maxDepth + 1, or npos. Brackets inside
// strings do not count; the scan stops caring about validity, which the parser checks next.
std::size_t TooDeepAt(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::string_view::npos;
}

// Builds the top keepDepth levels of the value from nlohmann's SAX events. Pointers on the stack
// stay valid: only the innermost open container gains members while it is open.
class ShallowBuilder {
public:
    explicit ShallowBuilder(int keepDepth) : keepDepth(keepDepth) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool v) { return Put(v); }
    bool number_integer(Json::number_integer_t v) { return Put(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return Put(v); }
    bool number_float(Json::number_float_t v, const Json::string_t&) { return Put(v); }
    bool string(Json::string_t& v) { return Put(std::move(v)); }
    bool binary(Json::binary_t&) { return Put(nullptr); }  // text JSON has none
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(Json::string_t& k) {
        if (skipped == 0) pendingKey = std::move(k);
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) {
        errorByte = position;
        errorMessage = Reason(e.what());
        return false;
    }

    Json result;
    std::size_t errorByte = 0;
    std::string errorMessage;

private:
    Json* Place(Json value) {
        if (open.empty()) {
            result = std::move(value);
            return &result;
        }
        Json& parent = *open.back();
        if (parent.is_object()) return &(parent[pendingKey] = std::move(value));
        parent.push_back(std::move(value));
        return &parent.back();
    }
    bool Put(Json value) {
        if (skipped == 0) Place(std::move(value));
        return true;
    }
    bool Open(Json empty) {
        if (skipped > 0 || static_cast<int>(open.size()) >= keepDepth) {
            // Too deep to keep: it stands as an empty container, and what is inside is only counted.
            if (skipped++ == 0) Place(std::move(empty));
            return true;
        }
        open.push_back(Place(std::move(empty)));
        return true;
    }
    bool Close() {
        if (skipped > 0) {
            --skipped;
        } else if (!open.empty()) {
            open.pop_back();
        }
        return true;
    }

    int keepDepth;
    std::vector<Json*> open;
    std::string pendingKey;
    long long skipped = 0;  // levels open inside a container that is not kept
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool InNumber(char c) { return IsDigit(c) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

// Whether the number token could go on with c, by JSON's grammar: digits always, a point only
// before any point or exponent, an exponent only before any exponent.
bool Continues(std::string_view token, char c) {
    const bool exponent = token.find_first_of("eE") != std::string_view::npos;
    if (IsDigit(c)) return true;
    if (c == 'e' || c == 'E') return !exponent;
    if (c == '.') return !exponent && token.find('.') == std::string_view::npos;
    return false;
}

// Where a number the parser found too large stands: nlohmann names the number but not its place.
// It reads the text in order and stops at the first such number, so the first number token
// outside a string that spells the same is the one.
std::size_t NumberAt(std::string_view text, std::string_view token) {
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (InNumber(c) && (i == 0 || !InNumber(text[i - 1])) && text.substr(i).starts_with(token) &&
                   (i + token.size() == text.size() || !Continues(token, text[i + token.size()]))) {
            return i;
        }
    }
    return std::string_view::npos;
}

// The number in "number overflow parsing '1e999'".
std::string_view OverflowToken(std::string_view reason) {
    const std::size_t open = reason.find('\'');
    const std::size_t close = reason.rfind('\'');
    if (open == std::string_view::npos || close <= open) return {};
    return reason.substr(open + 1, close - open - 1);
}

}  // namespace

std::optional<Json> ParseJsonShallow(std::string_view text, int keepDepth, JsonError* error) {
    ShallowBuilder builder(keepDepth);
    bool ok = false;
    try {
        ok = Json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const Json::exception& e) {
        builder.errorMessage = Reason(e.what());
        builder.errorByte = 0;
    }
    // A number past a double's range (1e999) is reported after it, or without a place: it
    // stands where it starts.
    if (!ok && builder.errorMessage.find("overflow") != std::string::npos) {
        const std::string_view token = OverflowToken(builder.errorMessage);
        const std::size_t at = token.empty() ? std::string_view::npos : NumberAt(text, token);
        if (at != std::string_view::npos) builder.errorByte = at + 1;
    }
    if (ok) return std::move(builder.result);
    if (error != nullptr) {
        error->message = builder.errorMessage.empty() ? std::string("not valid JSON") : builder.errorMessage;
        if (builder.errorByte > 0) {
            Locate(text, builder.errorByte, *error);
        } else {
            error->line = 0;
            error->column = 0;
        }
    }
    return std::nullopt;
}

std::optional<Json> ParseJson(std::string_view text, JsonError* error, int maxDepth) {
    if (const std::size_t at = TooDeepAt(text, maxDepth); at != std::string_view::npos) {
        if (error != nullptr) {
            error->message = "nested deeper than " + std::to_string(maxDepth) + " levels";
            Locate(text, at + 1, *error);
        }
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        if (error != nullptr) {
            error->message = Reason(e.what());
            Locate(text, e.byte, *error);
        }
    } catch (const Json::exception& e) {
        if (error != nullptr) {
            error->message = Reason(e.what());
            error->line = 0;
            error->column = 0;
            // A number past a double's range (1e999) is the one fault reported without a place.
            const std::string_view token = OverflowToken(error->message);
            const std::size_t at = token.empty() ? std::string_view::npos : NumberAt(text, token);
            if (at != std::string_view::npos) Locate(text, at + 1, *error);
        }
    }
    return std::nullopt;
}

std::string DumpCompact(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace oink

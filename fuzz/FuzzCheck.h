// Shared pieces of the fuzz targets: the input as text, and a check that stops the run loudly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/io/Json.h"
#include "scene/content/ContentReader.h"

namespace oink::fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// A broken promise of the code under test: libFuzzer keeps the input as a crash.
inline void Check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

/// Runs a content reader on the input as the named file. A refusal must be a ContentError that
/// names the file and gives a reason; any other exception escapes and counts as a crash.
template <class Read>
void ReadContent(const std::uint8_t* data, std::size_t size, const char* file, Read read) {
    JsonError error;
    if (!ParseJson(Text(data, size), &error)) Check(error.line >= 1 && error.column >= 1, "a parse error has a place");
    try {
        read(ContentNode::FromText(file, Text(data, size)));
    } catch (const ContentError& e) {
        Check(e.file == file && !e.where.empty() && !e.reason.empty(), "a refusal names the file, the place, the reason");
    }
}

}  // namespace oink::fuzz

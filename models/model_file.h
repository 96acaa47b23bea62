// Model files: JSON in UTF-8, every key required (docs/model-format.md).
// Reading is all or nothing: the first fault refuses the whole file with one
// message naming the file, the key and what is allowed.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "models/model.h"

namespace airlark::models {

inline constexpr std::string_view kFormatName = "airlark-model";
inline constexpr int kFormatVersion = 1;
inline constexpr std::size_t kMaxFileBytes = std::size_t(1) << 20;  // 1 MB

// What a document was, beyond its model.
struct Imported {
    bool plane = false;   // an XFLR5 plane, not a model file: saving it writes a model file elsewhere
    std::string notKept;  // the plane's one message of what its model could not keep; "" when nothing
};

struct ModelError {
    std::string key;      // "wing.x_mm"; empty when the fault is the file's as a whole
    std::string message;  // "FILE: key "wing.x_mm": ...; allowed: ..."
};

// Checks a whole document; `file` names it in messages, worded in `language`
// (model_words.cpp). A document is told apart by its content: an XFLR5
// plane's XML (models/xflr5_plane.h) or else this format's JSON. On success
// `out` receives the model and `imported`, when given, what the document was;
// on a fault both are left as they were.
std::optional<ModelError> ParseModel(std::string_view bytes, std::string_view file, Model& out,
                                     Language language = Language::English, Imported* imported = nullptr);

// Reads and checks the file at `path` (at most kMaxFileBytes, a regular file).
std::optional<ModelError> LoadModelFile(const std::string& path, Model& out, Language language = Language::English,
                                        Imported* imported = nullptr);

// The document of a model, in the layout of the format's example. Reading it
// back gives the same model.
std::string WriteModel(const Model& model);

// The first fault of valid UTF-8 in `bytes` (overlong forms, surrogates and
// code points above U+10FFFF are faults), or nullopt when all of it is valid.
std::optional<std::size_t> InvalidUtf8At(std::string_view bytes);

}  // namespace airlark::models

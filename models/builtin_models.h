// The built-in models (assets/models, in the order of kBuiltInModels), built
// into every program so that none needs a data folder, in the build tree or
// installed: the window's menu, the tools' --model and Python's
// Model.builtin() all read them here, by the names their files give.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "models/model_file.h"

namespace airlark::models {

// The text of the built-in model file FILE ("trainer.json"); "" for none
// (written at build time by models/embed_models.cmake).
std::string_view BuiltInModelText(std::string_view file);

// A built-in model's name, its file's stem: "trainer".
std::string_view BuiltInName(std::size_t index);

// Where NAME ("trainer") stands in kBuiltInModels.
std::optional<std::size_t> BuiltInIndex(std::string_view name);

// The names in the menu's order, joined by ", ".
std::string BuiltInNames();

// Reads the built-in model at INDEX.
std::optional<ModelError> LoadBuiltInModel(std::size_t index, Model& out, Language language = Language::English);

// A command line's model: a built-in model's name, or else a file's path
// ("./trainer" is a file of that name). A path that cannot be read and could
// have been a name says which names there are. A file may be an XFLR5 plane;
// `imported` then says so and what its model could not keep (LoadModelFile).
std::optional<ModelError> LoadNamedModel(const std::string& nameOrPath, Model& out,
                                         Language language = Language::English, Imported* imported = nullptr);

// What --list-models prints: a line per built-in model, its name, a tab,
// then its name and description in `language`.
std::string BuiltInModelList(Language language = Language::English);

}  // namespace airlark::models

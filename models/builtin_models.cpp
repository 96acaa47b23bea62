#include "models/builtin_models.h"

namespace airlark::models {

namespace {

constexpr std::string_view kExtension = ".json";

}  // namespace

std::string_view BuiltInName(std::size_t index)
{
    const std::string_view file = kBuiltInModels.at(index);
    return file.substr(0, file.size() - kExtension.size());
}

std::optional<std::size_t> BuiltInIndex(std::string_view name)
{
    for (std::size_t i = 0; i < kBuiltInModels.size(); ++i)
        if (BuiltInName(i) == name) return i;
    return std::nullopt;
}

std::string BuiltInNames()
{
    std::string names;
    for (std::size_t i = 0; i < kBuiltInModels.size(); ++i) {
        if (i) names += ", ";
        names += BuiltInName(i);
    }
    return names;
}

std::optional<ModelError> LoadBuiltInModel(std::size_t index, Model& out, Language language)
{
    const std::string_view file = kBuiltInModels.at(index);
    return ParseModel(BuiltInModelText(file), file, out, language);
}

std::optional<ModelError> LoadNamedModel(const std::string& nameOrPath, Model& out, Language language,
                                         Imported* imported)
{
    if (const std::optional<std::size_t> index = BuiltInIndex(nameOrPath)) {
        if (imported) *imported = {};
        return LoadBuiltInModel(*index, out, language);
    }
    std::optional<ModelError> error = LoadModelFile(nameOrPath, out, language, imported);
    // An XFLR5 plane's name (".xml") is no built-in model's either.
    if (error && error->key.empty() && nameOrPath.find('/') == std::string::npos && !nameOrPath.ends_with(kExtension) &&
        !nameOrPath.ends_with(".xml"))
        error->message += " (nor is it a built-in model: " + BuiltInNames() + ")";
    return error;
}

std::string BuiltInModelList(Language language)
{
    std::string list;
    for (std::size_t i = 0; i < kBuiltInModels.size(); ++i) {
        Model m;
        list += BuiltInName(i);
        list += '\t';
        if (!LoadBuiltInModel(i, m, language)) list += NameIn(m, language) + " — " + DescriptionIn(m, language);
        list += '\n';
    }
    return list;
}

}  // namespace airlark::models

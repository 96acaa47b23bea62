// XFLR5 planes read as models: the XML that XFLR5 6.11 to 6.62 exports,
// <explane version="1.0"> holding a <Plane>, mapped onto the bars as the
// README's "XFLR5 planes" tells. Reading is all or nothing, as a model
// file's: a malformed or cut file is refused whole with its reason.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "models/model_file.h"

namespace airlark::models {

// Whether `bytes` is XML rather than JSON: after a byte-order mark and white
// space its first character is '<' (no JSON text starts so).
bool IsXmlText(std::string_view bytes);

// Reads an XFLR5 plane; `file` names it in messages, worded in `language`.
// On success `out` receives the model (the propeller, the motor and the
// wheels the design's) and `notKept` the one message of what the model
// cannot keep ("" when it keeps everything); on a fault both are left as
// they were.
std::optional<ModelError> ParseXflr5Plane(std::string_view bytes, std::string_view file, Model& out,
                                          std::string& notKept, Language language = Language::English);

}  // namespace airlark::models

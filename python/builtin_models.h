// The built-in models' files (assets/models), built into the module so that
// it needs no data folder, in the build tree or installed.
#pragma once

#include <string_view>

namespace airlark::python {

// The text of the built-in model file FILE ("trainer.json"); "" for none.
std::string_view BuiltinModelText(std::string_view file);

}  // namespace airlark::python

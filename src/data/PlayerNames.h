// Names of players and crew members as they become file titles and entry names.
#pragma once

#include <string>
#include <string_view>

namespace brixo {

// `name` (Latin-1) made fit to be a file title: the nine characters \ " / : * ? < > | removed
// and blanks trimmed at both ends. When nothing is left the result is `unnamed` (the frontend
// passes its text "Namenlos").
std::string MakeFileTitle(std::string_view name, std::string_view unnamed);

} // namespace brixo

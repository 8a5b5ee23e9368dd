// Names that are also file titles: player names, crew member names.
#pragma once

#include <string>
#include <string_view>

namespace brixo {

// `name` (Latin-1) without the nine characters that a file title cannot hold (\ " / : * ? < > |)
// and without blanks at both ends; `untitled` when nothing is left.
std::string MakeFileTitle(std::string_view name, std::string_view untitled);

} // namespace brixo

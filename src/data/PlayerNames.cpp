// Names that are also file titles.
#include "PlayerNames.h"

namespace brixo {

std::string MakeFileTitle(std::string_view name, std::string_view untitled) {
    constexpr std::string_view kForbidden = "\\\"/:*?<>|";
    std::string title;
    for (const char c : name)
        if (kForbidden.find(c) == std::string_view::npos)
            title += c;
    const size_t first = title.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string(untitled);
    const size_t last = title.find_last_not_of(' ');
    return title.substr(first, last - first + 1);
}

} // namespace brixo

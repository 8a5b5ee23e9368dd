// Names of players and crew members as they become file titles and entry names.
#include "PlayerNames.h"

namespace brixo {
namespace {

constexpr std::string_view kForbiddenInTitle = "\\\"/:*?<>|";

} // namespace

std::string MakeFileTitle(std::string_view name, std::string_view unnamed) {
    std::string title;
    for (const char c : name)
        if (kForbiddenInTitle.find(c) == std::string_view::npos)
            title += c;
    const size_t first = title.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string(unnamed);
    return title.substr(first, title.find_last_not_of(' ') - first + 1);
}

} // namespace brixo

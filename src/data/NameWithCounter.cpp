// A name made unique by a counter appended to it.
#include "NameWithCounter.h"

namespace brixo {
namespace {

// `base` shortened so that it and `suffix` fit `capacity` together, followed by `suffix`.
std::string CutToFit(std::string_view base, std::string_view suffix, size_t capacity) {
    const size_t room = capacity > suffix.size() ? capacity - suffix.size() : 0;
    return std::string(base.substr(0, room)).append(suffix);
}

} // namespace

std::string NameWithCounter(std::string_view base, int counter, CounterStyle style, size_t capacity,
                            std::string_view tail) {
    const std::string number = std::to_string(counter);
    const std::string counterText =
        style == CounterStyle::Spaced ? " " + number : " (" + number + ")";
    return CutToFit(base, counterText + std::string(tail), capacity);
}

std::string UnusedName(std::string_view base, CounterStyle style, size_t capacity,
                       const NameTaken& taken, int& nextCounter, std::string_view tail) {
    std::string name = CutToFit(base, tail, capacity);
    while (taken(name))
        name = NameWithCounter(base, nextCounter++, style, capacity, tail);
    return name;
}

std::string UnusedName(std::string_view base, CounterStyle style, size_t capacity,
                       const NameTaken& taken, std::string_view tail) {
    int counter = 2;
    return UnusedName(base, style, capacity, taken, counter, tail);
}

} // namespace brixo

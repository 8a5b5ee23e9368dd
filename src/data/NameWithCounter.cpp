// A name made unique by a counter appended to it.
#include "NameWithCounter.h"

namespace brixo {

std::string NameWithCounter(std::string_view base, int counter, CounterStyle style,
                            size_t capacity) {
    const std::string number = std::to_string(counter);
    const std::string suffix = style == CounterStyle::Spaced ? " " + number : " (" + number + ")";
    const size_t room = capacity > suffix.size() ? capacity - suffix.size() : 0;
    return std::string(base.substr(0, room)) + suffix;
}

std::string UnusedName(std::string_view base, CounterStyle style, size_t capacity,
                       const NameTaken& taken, int& nextCounter) {
    std::string name(base.substr(0, capacity));
    while (taken(name))
        name = NameWithCounter(base, nextCounter++, style, capacity);
    return name;
}

std::string UnusedName(std::string_view base, CounterStyle style, size_t capacity,
                       const NameTaken& taken) {
    int counter = 2;
    return UnusedName(base, style, capacity, taken, counter);
}

} // namespace brixo

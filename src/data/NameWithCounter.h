// A name made unique by a counter appended to it ("Kunibert 2", "Kunibert (2)").
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace brixo {

// How the counter follows the name: "Name 2" or "Name (2)".
enum class CounterStyle { Spaced, Bracketed };

// `base` with `counter` appended in `style`, `base` shortened so that the whole fits `capacity`
// characters: a name cut after the counter was added could equal another one.
std::string NameWithCounter(std::string_view base, int counter, CounterStyle style,
                            size_t capacity);

// Whether a name is in use; the caller decides whether case counts.
using NameTaken = std::function<bool(const std::string&)>;

// `base` cut to `capacity` when that is free, otherwise the first NameWithCounter() that is
// free, counting from `nextCounter` on. `nextCounter` is left after the last counter tried, so
// that a caller handing out many names of one base need not try the used counters again.
std::string UnusedName(std::string_view base, CounterStyle style, size_t capacity,
                       const NameTaken& taken, int& nextCounter);
// The same, counting from 2.
std::string UnusedName(std::string_view base, CounterStyle style, size_t capacity,
                       const NameTaken& taken);

} // namespace brixo

// A name made unique by a counter appended to it ("Kunibert 2", "Kunibert (2)",
// "Goldrausch 2.q7s").
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace brixo {

// How the counter follows the name: "Name 2" or "Name (2)".
enum class CounterStyle { Spaced, Bracketed };

// `base` with `counter` appended in `style` and then `tail`, `base` shortened so that the whole
// fits `capacity` characters: a name cut after the counter was added could equal another one.
// The tail is what must stay at the end, such as a file's extension: "Goldrausch" with the tail
// ".q7s" gives "Goldrausch 2.q7s".
std::string NameWithCounter(std::string_view base, int counter, CounterStyle style, size_t capacity,
                            std::string_view tail = {});

// Whether a name is in use; the caller decides whether case counts.
using NameTaken = std::function<bool(const std::string&)>;

// `base` + `tail`, `base` cut so that the whole fits `capacity`, when that is free; otherwise
// the first NameWithCounter() that is free, counting from `nextCounter` on. `nextCounter` is
// left after the last counter tried, so that a caller handing out many names of one base need
// not try the used counters again.
std::string UnusedName(std::string_view base, CounterStyle style, size_t capacity,
                       const NameTaken& taken, int& nextCounter, std::string_view tail = {});
// The same, counting from 2.
std::string UnusedName(std::string_view base, CounterStyle style, size_t capacity,
                       const NameTaken& taken, std::string_view tail = {});

} // namespace brixo

// Object identifiers: four characters packed into 32 bits, the first in the lowest byte.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brixo {

using ObjectId = int32_t;

// The id of the first four characters of `text`; texts shorter than four characters give 0.
ObjectId IdFromText(std::string_view text);
// The four characters of the id, "NONE" for 0.
std::string IdToText(ObjectId id);

} // namespace brixo

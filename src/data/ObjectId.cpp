// Object identifiers.
#include "ObjectId.h"

#include <bit>

namespace brixo {

static_assert(std::endian::native == std::endian::little,
              "records are read and written byte for byte as little-endian");

// The characters count as signed bytes, as the game packs them: for letters and digits this is
// plain byte packing, other characters borrow from the next one.
ObjectId IdFromText(std::string_view text) {
    if (text.size() < 4)
        return 0;
    int64_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value * 256 + static_cast<signed char>(text[static_cast<size_t>(i)]);
    return static_cast<ObjectId>(static_cast<uint32_t>(value));
}

std::string IdToText(ObjectId id) {
    if (id == 0)
        return "NONE";
    std::string text(4, '\0');
    int64_t rest = id;
    for (char& c : text) {
        const auto low = static_cast<signed char>(static_cast<uint8_t>(rest & 0xFF));
        c = static_cast<char>(low);
        rest = (rest - low) / 256;
    }
    return text;
}

} // namespace brixo

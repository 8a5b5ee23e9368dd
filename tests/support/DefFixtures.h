// Object definitions made in memory for the tests of the windows that list or count them: core,
// name, category, value, the count limit and a one-coloured icon.
#pragma once

#include "IndexedBitmap.h"
#include "ObjectId.h"
#include "Q7Def.h"

#include <cstdint>
#include <cstring>
#include <memory>

namespace brixo::test {

struct DefSpec {
    const char* id;
    const char* name; // Latin-1
    int32_t value;
    int32_t category;
    const char* description;
    bool withIcon = true;
    int32_t maxUserSelect = 0; // the record's default
};

inline std::unique_ptr<Q7Def> MakeDef(const DefSpec& spec) {
    auto def = std::make_unique<Q7Def>();
    def->Core.Default();
    def->Core.id = IdFromText(spec.id);
    def->Core.Name = {};
    std::strncpy(def->Core.Name.data(), spec.name, def->Core.Name.size() - 1);
    def->Core.Value = spec.value;
    def->Core.Category = spec.category;
    def->Core.MaxUserSelect = spec.maxUserSelect;
    def->Description = spec.description;
    if (spec.withIcon) {
        IndexedBitmap icon;
        icon.width = icon.height = kIconSize;
        icon.palette[1] = {200, 40, 40};
        icon.pixels.assign(kIconSize * kIconSize, 1);
        def->Icon = icon;
    }
    return def;
}

} // namespace brixo::test

// Keeps the values of a record that an editor showed but the user did not change: an editor
// shows a value clamped into its range, and storing what it shows would change a value that
// nobody touched.
#pragma once

#include "TextCompiler.h"

#include <cstddef>

namespace brixo {

// Compares `stored` (what the editor stores now) value by value with `shownBefore` (what it
// stored or showed the last time) and puts back the value of `kept` (the record before this
// store) wherever the two are equal. A value is one integer or id of a key, or one whole text,
// material list or id list. Parts of the record without a key are left as `stored` has them.
void KeepUntouchedValues(NameTable table, const void* shownBefore, const void* kept, void* stored,
                         size_t recordSize);

// The same for two records of one type.
template <typename Record>
void KeepUntouchedValues(NameTable table, const Record& shownBefore, const Record& kept,
                         Record& stored) {
    KeepUntouchedValues(table, &shownBefore, &kept, &stored, sizeof(Record));
}

} // namespace brixo

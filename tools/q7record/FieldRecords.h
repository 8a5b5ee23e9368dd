// Player and crew member records, which have no text form, printed field by field.
#pragma once

#include "RecordInput.h"

#include <ostream>
#include <string>
#include <string_view>

namespace brixo::q7record {

// Whether `type` names a record printed field by field ("player", "crew").
bool IsFieldRecordType(std::string_view type);

// Checks the record's size and version like the game's loader and prints one Field=value line
// per field: texts as UTF-8, ids as their four characters, reserved bytes left out. False with
// `error` set when the input is not such a record.
bool PrintFieldRecord(std::string_view type, const InputFile& input, std::ostream& out,
                      std::string& error);

} // namespace brixo::q7record

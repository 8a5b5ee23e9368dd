// Reads the frontend's settings file, an INI file in the form QSettings writes, into a settings
// store.
#pragma once

#include "ConfigStore.h"

#include <string>
#include <string_view>
#include <vector>

namespace brixo::engine {

// One text value of the file. `section` is the group path ('/' between levels): keys of the
// file's [General] section and of its [%General] section both land in "General", the former
// because QSettings keeps keys outside any group there, the latter because that is how it
// writes a group that is itself named General. Texts are UTF-8.
struct IniValue {
    std::string section;
    std::string name;
    std::string text;
};

// The text values of an INI file. Understood: comments (';' or '#' at the start of a line, ';'
// after a value), lines continued by a backslash at their end, %XX and %UXXXX in section names
// and keys, '\' in keys as the group separator, double-quoted parts, the escapes \a \b \f \n \r
// \t \v \" \' \\ \; \, \? \xHHHH and octal \ooo, the "@@" escape of a leading '@' and
// @ByteArray(...). Lists (unquoted commas), @Variant(...) and @Invalid() are not texts and are
// left out; so are lines without '='.
std::vector<IniValue> ParseIni(std::string_view text);

// Reads the file at `path` into `store` (every value as text). False when it cannot be read.
bool ReadIniFile(const std::string& path, ConfigStore& store);

} // namespace brixo::engine

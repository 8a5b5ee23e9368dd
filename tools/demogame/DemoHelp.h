// The demo game's German help file: an HTML page with a table of contents, keyword anchors and
// short context help texts for dialog controls.
#pragma once

#include <string>

namespace brixo {

// The help file for language "DE".
inline constexpr const char* kHelpFileName = "Brixo4DE.html";

// The complete page (UTF-8), the same text on every call. Every topic is an anchor named after
// its keyword ("Willkommen"); the context help of control N is the paragraph that holds the
// anchor "ctxN".
std::string GermanHelpHtml();

// Writes the help file into the game directory.
bool WriteHelp(const std::string& gameDir, std::string& error);

} // namespace brixo

// The demo game's help files, German and English: HTML pages with a table of contents, keyword
// anchors and the context help texts of the controls.
#pragma once

#include "DemoHelpTexts.h"

#include <string>

namespace brixo {

// The file the program looks for in the game directory for `language` ("Brixo4DE.html").
std::string HelpFileName(HelpLanguage language);

// The complete page (UTF-8), the same text on every call. Every topic is an anchor named after
// its keyword ("Willkommen", "Welcome"); the context help of control N is the paragraph that
// holds the anchor "ctxN".
std::string HelpHtml(HelpLanguage language);

// Writes both help files into the game directory.
bool WriteHelp(const std::string& gameDir, std::string& error);

} // namespace brixo

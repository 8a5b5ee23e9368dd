// The texts of the demo game's help files in German and English: the topics with their keywords
// and the context help of every numbered control of the program's windows and pages.
#pragma once

#include <string_view>
#include <vector>

namespace brixo {

enum class HelpLanguage { German, English };

// One text in both languages of the help files (HTML where it is a paragraph).
struct HelpText {
    std::string_view German;
    std::string_view English;

    std::string_view In(HelpLanguage language) const {
        return language == HelpLanguage::German ? German : English;
    }
};

// The help of one control: its caption and what it does.
struct ControlHelp {
    int Control;
    HelpText Label;
    HelpText Text;
};

// One topic: its keyword (the anchor), heading, paragraphs and the controls it explains.
struct HelpTopic {
    HelpText Keyword;
    HelpText Heading;
    std::vector<HelpText> Paragraphs;
    std::vector<ControlHelp> Controls;
};

// The topics in the order the help file shows them.
const std::vector<HelpTopic>& HelpTopics();

} // namespace brixo

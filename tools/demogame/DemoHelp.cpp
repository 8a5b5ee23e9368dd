// The demo game's help files, German and English: HTML pages with a table of contents, keyword
// anchors and the context help texts of the controls.
#include "DemoHelp.h"

#include "ConfigStore.h"
#include "DemoGroups.h"
#include "DemoRounds.h"
#include "PathUtil.h"
#include "RankNameList.h"

#include <string_view>
#include <vector>

namespace brixo {
namespace {

// A table of rank names with the points (players) or experience (crew) each rank requires.
struct RankTable {
    // Used both as the section's anchor name and as the target of its contents link.
    HelpText Keyword;
    HelpText Heading;
    HelpText Intro;
    // The settings section that RankNameList::Init fills with the default names.
    std::string_view Section;
    // The default rank names (UTF-8) the game fills its settings with in each language.
    HelpText DefaultNames;
    // Passed to Init; the third column shows RequiredForRank for each rank.
    int32_t Factor;
    HelpText Column;
};

// Escapes the four characters that break markup or double-quoted attributes. It is applied only to
// the rank names; all other texts go in raw, so they may carry their own markup.
std::string Escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// The English rank names, as the English language bundle has them.
constexpr std::string_view kEnglishPlayerRankNames =
    "Newcomer|Novice|Ne'er-do-well|Journeyman|Master|Old Warhorse|Hero|Squire|Knight|Baron|"
    "Count|Duke|King|Emperor";
// Names separated by '|', one per rank in ascending order, in the same form as the German list
// passed alongside it.
constexpr std::string_view kEnglishCrewRankNames =
    "Brixo|Ensign|Lieutenant|Captain|Major|Colonel|Brigadier General|Major General|"
    "Lieutenant General|General|Field Marshal";

// Built once on the first call. The order here sets the order of both the contents entries and the
// rank sections.
const std::vector<RankTable>& RankTables() {
    static const std::vector<RankTable> tables{
        {{"Spielerraenge", "PlayerRanks"},
         {"Ränge der Spieler", "Ranks of the players"},
         {"Spieler steigen mit ihren Punkten im Rang. Ein Rang ohne Namen wird beim Erreichen vom "
          "Spieler selbst benannt.",
          "Players rise in rank with their points. A rank without a name is named by the player "
          "who reaches it first."},
         kPlayerRanksSection,
         {kPlayerRankNames, kEnglishPlayerRankNames},
         kPlayerRankFactor,
         {"Punkte", "Points"}},
        {{"Mannschaftsraenge", "CrewRanks"},
         {"Ränge der Brixos", "Ranks of the Brixos"},
         {"Brixos steigen mit ihrer Erfahrung im Rang.",
          "Brixos rise in rank with their experience."},
         kCrewRanksSection,
         {kCrewRankNames, kEnglishCrewRankNames},
         kCrewRankFactor,
         {"Erfahrung", "Experience"}},
    };
    return tables;
}

// The words of the page itself.
const HelpText kTitle{"Brixo 4 - Hilfe", "Brixo 4 - Help"};
const HelpText kContents{"Inhalt", "Contents"};
const HelpText kToContents{"Zum Inhalt", "To the contents"};
const HelpText kRank{"Rang", "Rank"};

// Picks the text for `language` through HelpText::In and copies it into a string.
std::string Text(const HelpText& text, HelpLanguage language) {
    return std::string(text.In(language));
}

void AppendContextTexts(std::string& html, const std::vector<ControlHelp>& controls,
                        HelpLanguage language) {
    // The anchor is ctx followed by the control's number, the form the page comment announces for
    // context help.
    for (const ControlHelp& control : controls)
        html += "<p class=\"ctx\"><a name=\"ctx" + std::to_string(control.Control) + "\"></a><b>" +
                Text(control.Label, language) + ":</b> " + Text(control.Text, language) + "</p>\n";
}

// The rank names come from the same default lists the game fills its settings with (Latin-1
// there, UTF-8 here).
void AppendRankTable(std::string& html, const RankTable& table, HelpLanguage language) {
    // The names are read back through a RankNameList over an in-memory store. The defaults go in
    // as Latin-1 and come out converted to UTF-8, matching the page's utf-8 charset. Init's return
    // value bounds the rows.
    MemoryConfigStore store;
    RankNameList ranks(store);
    const int count =
        ranks.Init(table.Section, Utf8ToLatin1(table.DefaultNames.In(language)), table.Factor);
    html += "<h2><a name=\"" + Text(table.Keyword, language) + "\"></a>" +
            Text(table.Heading, language) + "</h2>\n<p>" + Text(table.Intro, language) +
            "</p>\n<table border=\"1\" cellpadding=\"3\">\n<tr><th>" + Text(kRank, language) +
            "</th><th>Name</th><th>" + Text(table.Column, language) + "</th></tr>\n";
    // A rank without a name gives an empty cell through value_or("").
    for (int rank = 0; rank < count; ++rank)
        html += "<tr><td>" + std::to_string(rank) + "</td><td>" +
                Escape(Latin1ToUtf8(ranks.GetRankName(rank).value_or(""))) + "</td><td>" +
                std::to_string(ranks.RequiredForRank(rank)) + "</td></tr>\n";
    html += "</table>\n";
}

void AppendContentsEntry(std::string& html, const HelpText& keyword, const HelpText& heading,
                         HelpLanguage language) {
    html += "<li><a href=\"#" + Text(keyword, language) + "\">" + Text(heading, language) +
            "</a></li>\n";
}

} // namespace

std::string HelpFileName(HelpLanguage language) {
    // Any language other than German gets the English file name.
    return language == HelpLanguage::German ? "Brixo4DE.html" : "Brixo4EN.html";
}

std::string HelpHtml(HelpLanguage language) {
    // The contents heading text doubles as the h1 anchor name, which every topic's back link
    // targets.
    const std::string contents = Text(kContents, language);
    std::string html = "<!DOCTYPE html>\n<html lang=\"" +
                       std::string(language == HelpLanguage::German ? "de" : "en") +
                       "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + Text(kTitle, language) +
                       "</title>\n</head>\n<body>\n"
                       "<!-- Topics are anchors named after their keyword. The context help of "
                       "control N is the paragraph holding the anchor ctxN. -->\n"
                       "<h1><a name=\"" +
                       contents + "\"></a>" + Text(kTitle, language) + "</h1>\n<h2>" + contents +
                       "</h2>\n<ul>\n";
    // The contents list names the topics first and then the rank tables, in the same order the
    // sections follow below.
    for (const HelpTopic& topic : HelpTopics())
        AppendContentsEntry(html, topic.Keyword, topic.Heading, language);
    for (const RankTable& table : RankTables())
        AppendContentsEntry(html, table.Keyword, table.Heading, language);
    html += "</ul>\n";
    for (const HelpTopic& topic : HelpTopics()) {
        html += "<h2><a name=\"" + Text(topic.Keyword, language) + "\"></a>" +
                Text(topic.Heading, language) + "</h2>\n";
        for (const HelpText& paragraph : topic.Paragraphs)
            html += "<p>" + Text(paragraph, language) + "</p>\n";
        AppendContextTexts(html, topic.Controls, language);
        html += "<p><a href=\"#" + contents + "\">" + Text(kToContents, language) + "</a></p>\n";
    }
    for (const RankTable& table : RankTables())
        AppendRankTable(html, table, language);
    html += "</body>\n</html>\n";
    return html;
}

bool WriteHelp(const std::string& gameDir, std::string& error) {
    // German first, then English. The first failure stops the loop, so the German file may already
    // be written. The HTML string's bytes, which are UTF-8, are written unchanged.
    for (const HelpLanguage language : {HelpLanguage::German, HelpLanguage::English}) {
        const std::string html = HelpHtml(language);
        if (!WriteDemoFile(JoinPath(gameDir, HelpFileName(language)),
                           std::vector<uint8_t>(html.begin(), html.end()), error))
            return false;
    }
    return true;
}

} // namespace brixo

// The demo game's German help file: an HTML page with a table of contents, keyword anchors and
// short context help texts for dialog controls.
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

// The help text of one control, shown when the user asks for help on it.
struct ContextText {
    int Control;
    std::string_view Label;
    std::string_view Text;
};

// One topic: its keyword (the anchor), heading, paragraphs (HTML) and the controls it explains.
struct Topic {
    std::string_view Keyword;
    std::string_view Heading;
    std::vector<std::string_view> Paragraphs;
    std::vector<ContextText> Controls;
};

// A table of rank names with the points (players) or experience (crew) each rank requires.
struct RankTable {
    std::string_view Keyword;
    std::string_view Heading;
    std::string_view Intro;
    std::string_view Section;
    std::string_view DefaultNames;
    int32_t Factor;
    std::string_view Column;
};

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

const std::vector<Topic>& Topics() {
    static const std::vector<Topic> topics{
        {"Willkommen",
         "Willkommen bei Brixo 4",
         {"Die Brixos sind kleine, fleißige Wesen, die graben, bauen, Gold fördern und sich gegen "
          "Monster behaupten. Du führst als Spieler eine Mannschaft von Brixos durch Runden "
          "(Szenarien) mit wechselnden Aufgaben.",
          "Der Weg zu einer Runde: Auf der Seite <b>Spielerauswahl</b> wählst du bis zu vier "
          "Spieler aus, auf der Seite <b>Rundenauswahl</b> eine Runde. Mit <b>Weiter</b> kannst "
          "du die Optionen der Runde anpassen, mit <b>Starten</b> beginnt das Spiel."},
         {{1159, "Melee-Demo", "Spielt die aufgezeichnete Melee-Vorführung ab."},
          {1160, "Siedlungs-Demo", "Spielt die aufgezeichnete Siedlungs-Vorführung ab."},
          {1161, "Spiel starten", "Schließt das Begrüßungsfenster und öffnet das Hauptmenü."},
          {1162, "Willkommen", "Öffnet diese Hilfeseite."}}},
        {"Hauptfenster",
         "Das Hauptfenster",
         {"Das Hauptfenster zeigt nacheinander drei Seiten: die Spielerauswahl, die "
          "Rundenauswahl und die Rundenoptionen. Über das Menü <i>Optionen</i> erreichst du die "
          "Einstellungen, über das Menü <i>Hilfe</i> diese Hilfe."},
         {{1196, "&lt;- Zurück",
           "Geht eine Seite zurück. Auf der Spielerauswahl beendet es "
           "das Programm."},
          {1197, "Weiter -&gt;",
           "Geht zur nächsten Seite: von den Spielern zu den Runden, von "
           "dort zu den Rundenoptionen."},
          {1198, "Aufnahme",
           "Zeichnet die nächste Runde in einer Datei auf, die du später "
           "abspielen kannst."},
          {1199, "Speichern...", "Speichert die geänderten Rundenoptionen als neue Runde."},
          {1200, "Starten", "Startet die gewählte Runde mit den teilnehmenden Spielern."}}},
        {"Spieler",
         "Spielerauswahl",
         {"Die Liste zeigt alle Spieler mit Rang, Punkten, gespielten, gewonnenen und verlorenen "
          "Runden, Spielzeit und Kommentar. Ein Klick auf eine Spaltenüberschrift sortiert die "
          "Liste, ein Doppelklick auf einen Spieler schaltet seine Teilnahme um.",
          "Es können höchstens vier Spieler an einer Runde teilnehmen. Eine Melee-Runde braucht "
          "mindestens zwei, eine Melee-Teamwork-Runde mindestens drei Spieler."},
         {{1285, "Neu", "Erschafft einen neuen Spieler mit einem Brixo und einem Porträt."},
          {1282, "Löschen", "Löscht den gewählten Spieler mitsamt seiner Mannschaft."},
          {1292, "Eigenschaften",
           "Zeigt Name, Farbe, Steuerung, Seite, Porträt und Mannschaft "
           "des gewählten Spielers."},
          {1286, "Teilnahme",
           "Lässt den gewählten Spieler an der nächsten Runde teilnehmen "
           "oder nimmt ihn heraus."},
          {1290, "Porträt", "Das Porträt des gewählten Spielers."}}},
        {"Spielereigenschaften",
         "Spielereigenschaften",
         {"Hier gibst du deinem Spieler einen Namen, wählst seine Farbe, seine Steuerung und "
          "seine Seite. Rang, Punkte und Statistik sind nur zur Ansicht."},
         {{1284, "Name", "Der Name des Spielers. Er ist zugleich der Name seiner Spielerdatei."},
          {1291, "Bild wählen...", "Wählt eine Bilddatei (.bmp) als Porträt."},
          {1289, "Bild löschen", "Entfernt das Porträt des Spielers."},
          {1313, "Kommentar",
           "Der Kommentar, den der Spieler bei seiner letzten Beförderung "
           "geschrieben hat."}}},
        {"Mannschaft",
         "Die Mannschaft",
         {"Jeder Spieler hat eine Mannschaft von Brixos. Brixos sammeln in den Runden Erfahrung "
          "und steigen dadurch im Rang; mit dem Rang lernen sie Klettern und Hangeln und "
          "bekommen mehr Energie."},
         {{1047, "Teilnahme", "Schaltet die Teilnahme der gewählten Brixos an Runden um."},
          {1044, "Entlassen", "Entlässt die gewählten Brixos aus der Mannschaft."},
          {1048, "Eigenschaften",
           "Zeigt Werte, Fähigkeiten und Erfahrung des gewählten "
           "Brixos."}}},
        {"Runden",
         "Rundenauswahl",
         {"Runden liegen einzeln im Spielverzeichnis oder in Rundenordnern. Ein Rundenordner "
          "fasst zusammengehörige Runden zusammen, zum Beispiel einen Feldzug oder die "
          "Vorführungen.",
          "Manche Runden sind <b>Missionen</b>: sie lassen sich erst spielen, wenn ihr "
          "Missionspasswort bekannt ist."},
         {{1322, "Löschen",
           "Löscht die gewählte Runde. Runden in gepackten Rundenordnern "
           "lassen sich nicht löschen."},
          {1328, "Neuladen", "Liest alle Runden und Rundenordner neu ein."}}},
        {"Missionen",
         "Missionen",
         {"Eine Mission ist eine Runde mit Passwort. Die bekannten Passwörter stehen, durch "
          "Semikolon getrennt, in der Einstellung <i>MissionPasswords</i>. Fehlt das passende "
          "Passwort, meldet das Spiel: <i>Noch kein Zugang zu dieser Mission.</i>"},
         {}},
        {"Rundenoptionen",
         "Rundenoptionen",
         {"Auf den Seiten der Rundenoptionen änderst du Spielregeln, Landschaft, Ausrüstung, "
          "Tiere und Pflanzen, Wetter und Katastrophen einer Runde. Mit <b>Speichern...</b> wird "
          "daraus eine neue Runde.",
          "Im Kooperativ-Modus kann eine Runde ein Ziel haben: <i>Goldabbau</i>, "
          "<i>Monsterjagd</i>, <i>Siedlungspunkte</i> oder ein erweitertes Ziel."},
         {}},
        {"Landschaft",
         "Landschaft",
         {"Die Landschaft wird aus Breite, Höhe, Amplitude, Phase, Periode, Zufall und "
          "Flüssigkeitsstand erzeugt; die Vorschau zeigt sie sofort. Statt dessen kann eine Runde "
          "eine statische Karte enthalten."},
         {{1171, "Karte laden...", "Lädt eine Bilddatei als statische Karte in die Runde."},
          {1168, "Karte löschen",
           "Entfernt die statische Karte; die Landschaft wird wieder "
           "erzeugt."},
          {1187, "Bodenschätze", "Zeigt in der Vorschau auch die Erzadern."},
          {1188, "Bildschirmgröße", "Zeigt in der Vorschau einen Rahmen in Bildschirmgröße."}}},
        {"Einstellungen",
         "Einstellungen",
         {"Im Menü <i>Optionen</i> stellst du Grafik, Sound, Tastatur, Gamepad, Sprache und den "
          "Benutzermodus ein. Im Profimodus zeigen die Rundenoptionen alle Werte."},
         {}},
    };
    return topics;
}

const std::vector<RankTable>& RankTables() {
    static const std::vector<RankTable> tables{
        {"Spielerraenge", "Ränge der Spieler",
         "Spieler steigen mit ihren Punkten im Rang. Ein Rang ohne Namen wird beim Erreichen vom "
         "Spieler selbst benannt.",
         kPlayerRanksSection, kPlayerRankNames, kPlayerRankFactor, "Punkte"},
        {"Mannschaftsraenge", "Ränge der Brixos", "Brixos steigen mit ihrer Erfahrung im Rang.",
         kCrewRanksSection, kCrewRankNames, kCrewRankFactor, "Erfahrung"},
    };
    return tables;
}

void AppendContextTexts(std::string& html, const std::vector<ContextText>& controls) {
    for (const ContextText& control : controls)
        html += "<p class=\"ctx\"><a name=\"ctx" + std::to_string(control.Control) + "\"></a><b>" +
                std::string(control.Label) + ":</b> " + std::string(control.Text) + "</p>\n";
}

// The rank names come from the same default lists the game fills its settings with (Latin-1
// there, UTF-8 here).
void AppendRankTable(std::string& html, const RankTable& table) {
    MemoryConfigStore store;
    RankNameList ranks(store);
    const int count = ranks.Init(table.Section, Utf8ToLatin1(table.DefaultNames), table.Factor);
    html += "<h2><a name=\"" + std::string(table.Keyword) + "\"></a>" + std::string(table.Heading) +
            "</h2>\n<p>" + std::string(table.Intro) +
            "</p>\n<table border=\"1\" cellpadding=\"3\">\n<tr><th>Rang</th><th>Name</th><th>" +
            std::string(table.Column) + "</th></tr>\n";
    for (int rank = 0; rank < count; ++rank)
        html += "<tr><td>" + std::to_string(rank) + "</td><td>" +
                Escape(Latin1ToUtf8(ranks.GetRankName(rank).value_or(""))) + "</td><td>" +
                std::to_string(ranks.RequiredForRank(rank)) + "</td></tr>\n";
    html += "</table>\n";
}

} // namespace

std::string GermanHelpHtml() {
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<title>Brixo 4 - Hilfe</title>\n</head>\n<body>\n"
        "<!-- Topics are anchors named after their keyword. The context help of control N is "
        "the paragraph holding the anchor ctxN. -->\n"
        "<h1><a name=\"Inhalt\"></a>Brixo 4 - Hilfe</h1>\n<h2>Inhalt</h2>\n<ul>\n";
    for (const Topic& topic : Topics())
        html += "<li><a href=\"#" + std::string(topic.Keyword) + "\">" +
                std::string(topic.Heading) + "</a></li>\n";
    for (const RankTable& table : RankTables())
        html += "<li><a href=\"#" + std::string(table.Keyword) + "\">" +
                std::string(table.Heading) + "</a></li>\n";
    html += "</ul>\n";
    for (const Topic& topic : Topics()) {
        html += "<h2><a name=\"" + std::string(topic.Keyword) + "\"></a>" +
                std::string(topic.Heading) + "</h2>\n";
        for (std::string_view paragraph : topic.Paragraphs)
            html += "<p>" + std::string(paragraph) + "</p>\n";
        AppendContextTexts(html, topic.Controls);
        html += "<p><a href=\"#Inhalt\">Zum Inhalt</a></p>\n";
    }
    for (const RankTable& table : RankTables())
        AppendRankTable(html, table);
    html += "</body>\n</html>\n";
    return html;
}

bool WriteHelp(const std::string& gameDir, std::string& error) {
    const std::string html = GermanHelpHtml();
    return WriteDemoFile(JoinPath(gameDir, kHelpFileName),
                         std::vector<uint8_t>(html.begin(), html.end()), error);
}

} // namespace brixo

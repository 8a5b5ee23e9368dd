// What the crew page does to a player's crew list, without windows: taking part, dismissing,
// renaming, and the texts about a crew member's type and next promotion.
#pragma once

#include "PlayerRoster.h"

#include <QString>
#include <string>
#include <vector>

namespace brixo {

class Q7DefList;
class RankNameList;

// Flips the takes-part flag of each crew member in `indices`.
void ToggleCrewParticipation(std::vector<CrewEntry>& crew, const std::vector<int>& indices);
// Marks the crew members in `indices` and removes every marked one, keeping the others' order.
void DismissCrewMembers(std::vector<CrewEntry>& crew, const std::vector<int>& indices);
// Renames crew member `index` to `typed` (Latin-1) made a file title; a name that another crew
// member bears already gets " 2", " 3" ... appended. Names count as equal as the player file's
// entries do (case ignored), since each crew member is an entry named after it. False, and
// nothing changed, when the title is the member's current name.
bool RenameCrewMember(std::vector<CrewEntry>& crew, int index, const std::string& typed);
// Gives every crew member a name that renaming could have given it: a file title that fits the
// record, with " 2", " 3" ... appended where another crew member or one of the `keptEntries`
// (entry names of the player file that stay as they are) bears it already. Each crew member is
// saved as an entry named after it: a name with a separator could not be saved, and two of one
// name would become one.
void MakeCrewNamesFit(std::vector<CrewEntry>& crew, const std::vector<std::string>& keptEntries);

// "Typ: <definition name>, Erfahrung: <experience>"; the type is "unbekannt (nicht einsetzbar)"
// when the creature's definition is not loaded.
QString CrewTypeText(const Q7ObjectInfo& member, const Q7DefList& definitions);
// "Beförderung zum <next rank name> bei <experience>." while the next rank has a name, else
// "Wird nicht weiter befördert."
QString NextPromotionText(const Q7ObjectInfo& member, const RankNameList& crewRanks);

} // namespace brixo

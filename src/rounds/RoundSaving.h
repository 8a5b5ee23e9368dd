// The round being edited: its options written into the working copy, and the working copy saved
// as a new round where the user chooses.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace brixo {

class RoundCatalogue;
class UserQuestions;
struct EditedRound;

// What writing the working copy needs.
struct EditGroupContext {
    QString tempPath;     // ends with '/'; holds "~EditRound.tmp"
    std::string userName; // Latin-1; the maker of the written round
    // Stores the option pages' values into the record first (none when there are no pages).
    std::function<void()> storeOptionPages;
    // The two-letter code of the language whose line of a kept "Title.txt" names the round.
    std::string languageCode;
};

// What writing the working copy came to: no failure when it was written, else why not, in words
// that name the cause (an entry of the round that cannot be read, a full temporary folder, a
// working copy that cannot be written).
struct EditGroupOutcome {
    QString failure;
    bool Written() const { return failure.isEmpty(); }
};

// Writes the record of `edited` into the working copy as text, with the user as maker and no
// password, the presentation of a round made by someone else removed, a kept title text naming
// the record's title, and the entries in their fixed order.
EditGroupOutcome WriteEditGroup(const EditGroupContext& context, EditedRound& edited);

struct SaveServices {
    EditGroupContext editGroup;
    QString roundPath; // ends with '/'
    RoundCatalogue& catalogue;
    EditedRound& edited;
    UserQuestions& questions;
    bool readOnlyMedium = false;
};

// Asks for the place, writes the working copy and copies it there, and reloads the catalogue.
// Returns the round's new title when the round was saved; nothing when the user cancelled or
// saving failed (the failure is reported over `parent`).
std::optional<QString> SaveRound(const SaveServices& services, QWidget* parent);

} // namespace brixo

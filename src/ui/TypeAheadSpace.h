// Tells a list's own Space command from a blank typed into the list's type-ahead search.
#pragma once

#include <QElapsedTimer>

class QKeyEvent;

namespace brixo {

// A list finds a row by the letters typed in quick succession (its type-ahead search), and a name
// may hold a blank. A Space typed within that search belongs to it; only a plain Space outside a
// search is the list's command (taking part, for example).
class TypeAheadSpace {
public:
    // Notes `key`, pressed in the list, and tells whether it is the list's Space command: Space
    // without a modifier while no type-ahead search is under way.
    bool IsCommand(const QKeyEvent& key);

private:
    // Started at every key of a search; invalid while none is under way.
    QElapsedTimer lastTyped_;
};

} // namespace brixo

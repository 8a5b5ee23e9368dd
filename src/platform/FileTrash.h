// Deleting a file or folder the user made: to the desktop's trash where there is one.
#pragma once

#include <string>

namespace brixo {

// Moves the file or folder at `path` (a path in the file system's encoding) to the desktop's
// trash, so a deletion can be undone there. Only where the system has no trash for it (no data
// folder, or an item on a file system the trash cannot reach) is the item erased for good. True
// when the item is gone from its place; false when it stays, such as when the disk refuses the
// move to the trash.
bool MoveToTrashOrErase(const std::string& path);

} // namespace brixo

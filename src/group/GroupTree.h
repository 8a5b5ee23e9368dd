// Whole-tree operations over groups: packing a folder tree into a group file, unpacking a
// group into folders, and checking that every entry of every nested group reads cleanly.
#pragma once

#include "Q7Group.h"

#include <string>

namespace brixo {

// Builds the group file `groupPath` from the files of `folder`, sorted by name; each sub-folder
// becomes a child group entry, recursively, with the folder's time. Names on disk are UTF-8 and
// must fit Latin-1 entry names; linked folders are left out. The new group is built from
// scratch (an old file is never merged) and replaces an existing file only once it is complete.
// On failure `error` names the item and the reason; the old file and the folder stay as they
// were.
bool PackFolder(const std::string& folder, const std::string& groupPath, std::string& error);

// Writes every entry of `group` into `folder` (created if missing); child groups become
// sub-folders, recursively. Entry names become UTF-8 file names, entry times the modification
// times. Entry names that could lead out of the folder are refused, as is a target inside a
// folder group's own folder. Entries written before a failure stay on disk.
bool UnpackGroup(Q7Group& group, const std::string& folder, std::string& error);

// Reads every entry of `group` and of its child groups to the end, then the rest of the stream.
// On the first problem, `error` is the entry path ("Child.q7d/Core.txt") or the group's file
// name, ": ", and the group's error text.
bool VerifyGroup(Q7Group& group, std::string& error);

} // namespace brixo

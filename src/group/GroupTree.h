// Whole-tree operations over groups: packing a folder tree into a group file, unpacking a
// group into folders, and checking that every entry of every nested group reads cleanly.
#pragma once

#include "Q7Group.h"

#include <string>

namespace brixo {

// Builds the group file `groupPath` from the files of `folder`, sorted by name; each sub-folder
// becomes a child group entry, recursively. An existing group file is replaced only when the new
// one is complete.
bool PackFolder(const std::string& folder, const std::string& groupPath, std::string& error);

// Writes every entry of `group` into `folder` (created if missing); child groups become
// sub-folders, recursively. Entry times become the files' modification times.
bool UnpackGroup(Q7Group& group, const std::string& folder, std::string& error);

// Reads every entry of `group` and of its child groups to the end, then the rest of the stream.
// On the first problem, `error` names the entry path and the group's error text.
bool VerifyGroup(Q7Group& group, std::string& error);

} // namespace brixo

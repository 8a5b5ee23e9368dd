// Takes new object definition files (*.q7d) from the game folder into the definitions group.
#include "ObjectImport.h"

#include "PathUtil.h"
#include "Q7Group.h"

namespace brixo {
namespace {

constexpr std::string_view kDefinitionPattern = "*.q7d";

} // namespace

ObjectImport::ObjectImport(const QString& gamePath)
    : gamePath_(gamePath.toStdString()), definitionsGroup_(gamePath_ + "Objects.q7g") {}

// Lists the game folder and keeps each entry whose Latin-1 name matches the pattern, returned as a
// full path; folders with a matching name are kept too, so callers must test IsFolder themselves.
std::vector<std::string> ObjectImport::MatchingItems() const {
    std::vector<std::string> names, paths;
    ListFolder(gamePath_, names);
    for (const std::string& name : names)
        if (WildcardMatch(Utf8ToLatin1(name), kDefinitionPattern))
            paths.push_back(JoinPath(gamePath_, name));
    return paths;
}

bool ObjectImport::HasNewObjects() const {
    const std::vector<std::string> items = MatchingItems();
    // Only the first match is tested: when it is a folder the answer is false, even if later
    // matches are files.
    return !items.empty() && !IsFolder(items.front());
}

bool ObjectImport::Run() const {
    // The definitions group is made writable before Open, which changes it in place.
    AddOwnerWrite(definitionsGroup_);
    std::vector<std::string> groups;
    for (const std::string& item : MatchingItems()) {
        if (IsFolder(item))
            continue;
        Q7Group probe;
        if (probe.Open(item)) {
            probe.Close();
            groups.push_back(item);
        } else {
            // A matching file that does not open as a group is erased at once, even if the import
            // later fails.
            AddOwnerWrite(item);
            EraseItem(item);
        }
    }
    Q7Group definitions;
    if (!definitions.Open(definitionsGroup_))
        return false;
    for (const std::string& item : groups)
        if (!definitions.Add(item))
            return false;
    if (!definitions.Close())
        return false;
    // The originals are erased only after Close succeeded, so a failed Add or Close leaves them
    // for a later run.
    for (const std::string& item : groups)
        EraseItem(item);
    return true;
}

} // namespace brixo

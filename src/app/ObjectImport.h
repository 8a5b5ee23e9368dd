// Takes new object definition files (*.q7d) from the game folder into the definitions group.
#pragma once

#include <QString>
#include <string>
#include <vector>

namespace brixo {

class ObjectImport {
public:
    explicit ObjectImport(const QString& gamePath);

    // Whether the game folder holds new definition files; a folder of that name found first
    // means there is nothing to import.
    bool HasNewObjects() const;
    // Adds every definition file that opens as a group to the definitions group and removes the
    // files from the game folder; files that are no groups are erased. False when the
    // definitions group could not be opened, changed or written.
    bool Run() const;

private:
    std::vector<std::string> MatchingItems() const;

    std::string gamePath_;
    std::string definitionsGroup_;
};

} // namespace brixo

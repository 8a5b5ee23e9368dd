// q7group: lists, extracts, changes, packs, unpacks and verifies group files.
#include "Commands.h"

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {
using namespace brixo::q7group;

// `minArgs` and `maxArgs` bound the arguments after the command name; the path and the command
// itself are not counted.
struct Command {
    std::string_view name;
    size_t minArgs;
    size_t maxArgs;
    int (*run)(const std::string& path, Args args);
};

// Searched in order by exact, case-sensitive name. Adding a command here also needs its line in
// `kHelp`.
constexpr Command kCommands[] = {
    {"list", 0, 0, ListCommand},     {"extract", 1, 2, ExtractCommand},
    {"add", 1, 2, AddCommand},       {"delete", 1, 1, DeleteCommand},
    {"sort", 1, 1, SortCommand},     {"maker", 0, 1, MakerCommand},
    {"pack", 1, 1, PackCommand},     {"unpack", 0, 1, UnpackCommand},
    {"verify", 0, 0, VerifyCommand},
};

// The same text is printed on stdout for `--help` (exit 0) and on stderr after the message of
// every usage error (exit 2).
constexpr std::string_view kHelp = R"(Usage: q7group PATH COMMAND [ARGS]
       q7group --help

PATH is a group file, a folder read as a group, or a path that runs through group
files to a group inside them, such as Objects.q7g/Brixo.q7d ('/' or '\' between
the parts). Reading commands work on every kind; commands that change a group
refuse a group inside another group, since that change could not be kept.

Commands:
  list                     The maker, then one line per entry: name, size,
                           "packed" for a child group or "-", time (UTC).
  extract PATTERN [TARGET] Writes the matching entries into TARGET when it is a
                           folder, as TARGET otherwise, else into the current
                           directory. Child groups come out as group files.
  add DISKPATH [NAME]      Adds a file (a group file becomes a child group) under
                           NAME, by default its file name. Creates a missing group.
  delete PATTERNS          Deletes the entries matching any of the ';'-separated
                           patterns.
  sort ORDER               Puts the entries matching the '|'-separated patterns
                           first, in that order; the others keep their order behind.
  maker [TEXT]             Prints the maker, or sets it (at most 30 characters).
  pack FOLDER              Builds the group file PATH from FOLDER: files sorted by
                           name, sub-folders as child groups. Linked folders are
                           left out. An old PATH is replaced once the new one is
                           complete.
  unpack [FOLDER]          Writes every entry into FOLDER (default: the group's name
                           without extension, in the current directory); child
                           groups (also group files that were added or packed in)
                           become sub-folders. Entry times become file times.
  verify                   Reads every entry of the group and of its child groups
                           and checks the compressed stream; prints OK.

Patterns compare name and extension separately, ignore case, and a '*' matches
the rest of either part: "*.*" is every entry, "*.q7o" every crew file.
Names are UTF-8 on the command line and on disk, Latin-1 inside groups.

Exit codes: 0 success, 1 failure (the reason is printed on stderr),
            2 wrong usage (this help is printed on stderr).
)";

// A blank line separates the message from the help.
int UsageError(std::string_view message) {
    std::cerr << "q7group: " << message << "\n\n" << kHelp;
    return kExitUsage;
}

} // namespace

// For "q7group Objects.q7g extract *.q7o out", the path is Objects.q7g and `args` holds "*.q7o"
// and "out": 2, inside extract's bounds of 1..2.
int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // `--help` is recognised only as the first argument; in the command position it is reported as
    // an unknown command.
    if (!arguments.empty() && (arguments[0] == "--help" || arguments[0] == "-h")) {
        std::cout << kHelp;
        return kExitSuccess;
    }
    if (arguments.size() < 2)
        return UsageError("PATH and COMMAND are needed");
    const std::string& path = arguments[0];
    // `args` views into `arguments`, which lives until `main` returns, so it stays valid through
    // the command's run.
    const Args args = Args(arguments).subspan(2);
    for (const Command& command : kCommands) {
        if (command.name != arguments[1])
            continue;
        if (args.size() < command.minArgs || args.size() > command.maxArgs)
            return UsageError("Wrong number of arguments for " + arguments[1]);
        return command.run(path, args);
    }
    return UsageError("Unknown command " + arguments[1]);
}

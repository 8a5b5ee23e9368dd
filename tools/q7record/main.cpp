// q7record: turns records into text and back, draws landscape maps and lists object libraries.
#include "Commands.h"

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {
using namespace brixo::q7record;

// A value-taking option consumes the argument that follows it; a flag is stored with an empty
// value, so only its presence counts.
struct Option {
    std::string_view name;
    bool takesValue;
};

// Parse requires exactly `positionalCount` positional arguments, wherever they stand among the
// options.
struct Command {
    std::string_view name;
    std::vector<Option> options;
    size_t positionalCount;
    int (*run)(const Invocation& call);
};

// main runs the first entry whose name equals the first argument; each entry lists the only
// options Parse accepts for that command.
const Command kCommands[] = {
    {"decompile", {{"--type", true}}, 1, DecompileCommand},
    {"compile", {{"--type", true}}, 2, CompileCommand},
    {"map",
     {{"--material", true}, {"--players", true}, {"--ores", false}, {"--seed", true}},
     2,
     MapCommand},
    {"defs", {{"--language", true}}, 1, DefsCommand},
};

// Printed to stdout for --help or -h, and to stderr after every usage error.
constexpr std::string_view kHelp = R"(Usage: q7record COMMAND [OPTIONS] ARGUMENTS
       q7record --help

Commands (options may stand anywhere after the command):
  decompile --type TYPE FILE
      Prints the record in FILE as text. TYPE is scenario, defcore, actmap,
      material, player or crew. A scenario, definition core, action map or
      material prints its text form: only the values that differ from the
      record's defaults, CR LF line ends, a blank at the end; an action map gives
      one [Action] section per action, each even when all its values are the
      defaults. Player and crew records have no text form: they print one
      Field=value line per field (texts as UTF-8, ids as their four characters,
      reserved bytes left out).
      A FILE whose name ends in .txt or .q7m is the text form (Scenario.txt,
      DefCore.txt, ActMap.txt, Earth.q7m): it is compiled first, so decompiling
      it prints it normalised. Any other name is the binary record, which must
      have the record's exact size (an action map: a multiple of 364 bytes) and
      version: scenario 1.6; definition core Ver1 1 or Ver2 6; material 0.5;
      player 0.9; crew 0.7.
  compile --type TYPE TEXTFILE OUT
      Compiles the text form of a scenario, defcore, actmap or material over the
      record's defaults and writes the binary record to OUT; an action map gives
      its records back to back. Derived values (an action's procedure and next
      action index, a material's indices) keep their defaults of -1: the game
      resolves them when it loads the record.
  map [--material GROUP] [--players N] [--ores] [--seed S] ROUND OUT.bmp
      Generates the landscape of the round's scenario (ROUND: a round group or
      folder) and writes it as an 8-bit BMP coloured by the materials.
      --material  the material group with TexMap.txt and the *.q7m materials;
                  by default Material.q7g next to ROUND, else Material.q7g in the
                  current directory.
      --players   1 to 4 (default 1): widens the map when the scenario extends it
                  by players.
      --ores      also draws the layers of the scenario (ores, rock) into the earth.
      --seed      a number from 0 to 4294967295: the same seed draws the same map;
                  without it every run draws a new one.
  defs [--language LL] GROUP
      Loads the object definitions (*.q7d) of GROUP with their action maps and
      prints one line per definition, in the library's order (the last loaded
      first): id, name, category (hex), value, MaxUserSelect, number of actions,
      separated by tabs. Definitions that do not load are left out.
      --language  the two-letter code (DE, US, ...) whose line of Names.txt names
                  the definitions; without it the name of the definition core.

FILE and TEXTFILE are disk files or entries of groups; ROUND and GROUP are
group files or folders. All of them may be paths that run through group files,
such as Round.q7s/Q7Scenario.q7b or Objects.q7g/Brixo.q7d/DefCore.txt ('/' or
'\' between the parts).
Text read from a disk file may be UTF-8 or Latin-1; printed text is UTF-8;
records hold Latin-1.

Exit codes: 0 success, 1 failure (the reason is printed on stderr),
            2 wrong usage (this help is printed on stderr).
)";

// Each usage error prints its message and then the whole help, and gives the usage exit code.
int UsageFailure(std::string_view message) {
    std::cerr << "q7record: " << message << "\n\n" << kHelp;
    return kExitUsage;
}

const Option* FindOption(const Command& command, std::string_view name) {
    for (const Option& option : command.options)
        if (option.name == name)
            return &option;
    return nullptr;
}

// Splits the arguments after the command into its options and positional arguments.
Invocation Parse(const Command& command, const std::vector<std::string>& args) {
    Invocation call;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Anything not starting with "--" is positional, including "-h" and "-" after the command.
        if (arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
            call.positional.push_back(arg);
            continue;
        }
        const Option* option = FindOption(command, arg);
        if (option == nullptr)
            throw UsageError("Unknown option " + arg + " for " + std::string(command.name));
        // Giving any option twice is refused, flags too: "--ores --ores" fails here.
        if (call.Has(arg))
            throw UsageError("Option " + arg + " given twice");
        if (option->takesValue && i + 1 >= args.size())
            throw UsageError("Option " + arg + " needs a value");
        // The value is the next argument whatever it looks like, so "--type --seed" sets the type
        // to "--seed".
        call.options[arg] = option->takesValue ? args[++i] : std::string();
    }
    // The count is checked only after all arguments are read, so options may come before, between
    // or after the positional ones.
    if (call.positional.size() != command.positionalCount)
        throw UsageError("Wrong number of arguments for " + std::string(command.name));
    return call;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Help is recognised only as the first argument; after a command, "-h" would be taken as a
    // positional argument.
    if (!arguments.empty() && (arguments[0] == "--help" || arguments[0] == "-h")) {
        std::cout << kHelp;
        return kExitSuccess;
    }
    if (arguments.empty())
        return UsageFailure("COMMAND is needed");
    for (const Command& command : kCommands) {
        if (command.name != arguments[0])
            continue;
        try {
            // Parse runs inside the try, as does the command, so a UsageError thrown while running
            // it, such as a bad number from NumberOption, also ends as a usage failure; other
            // exceptions are not caught here.
            return command.run(Parse(command, {arguments.begin() + 1, arguments.end()}));
        } catch (const UsageError& error) {
            return UsageFailure(error.what());
        }
    }
    // Reached only when no entry of kCommands has that name.
    return UsageFailure("Unknown command " + arguments[0]);
}

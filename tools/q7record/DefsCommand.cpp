// defs: the object definitions of a library, one line each.
#include "ActionMap.h"
#include "Commands.h"
#include "PathUtil.h"
#include "Q7Def.h"
#include "Q7Group.h"

#include <cstdio>
#include <iostream>

namespace brixo::q7record {
namespace {

// The cast makes negative values print as all eight hex digits; -1 gives 0xFFFFFFFF, which fits
// the 16-byte buffer with its NUL.
std::string Hex(int32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<uint32_t>(value));
    return text;
}

} // namespace

int DefsCommand(const Invocation& call) {
    // `Has` is checked first because `Value` throws `UsageError` for a missing option; without the
    // option the language is empty.
    const std::string language = call.Has("--language") ? call.Value("--language") : "";
    const std::string& path = call.positional[0];
    Q7Group group;
    if (!group.Open(path))
        return Failure(path + ": " + group.GetError());
    Q7DefList defs;
    defs.Load(group, DefActionMap, language);
    // The loop ends at the first index for which `At` returns null, printing one line per
    // definition.
    for (int index = 0; const Q7Def* def = defs.At(index); ++index) {
        const Q7DefCore& core = def->Core;
        std::cout << IdToText(core.id) << '\t' << Latin1ToUtf8(FieldText(core.Name)) << '\t'
                  << Hex(core.Category) << '\t' << core.Value << '\t' << core.MaxUserSelect << '\t'
                  << def->Actions.Actions.size() << '\n';
    }
    return kExitSuccess;
}

} // namespace brixo::q7record

// The keys of the four keyboard blocks.
#include "KeyTable.h"

namespace brixo {
namespace {

// A stored value keeps only its low byte as the key code: a stored 0x1A5 loads as 0xA5.
constexpr int kKeyCodeMask = 0xFF;

// Blocks and commands count from 1, the arrays from 0, so block 1 is row 0; no bound is checked,
// so callers keep block in 1..kBlocks and command in 1..kCommands.
size_t Index(int number) {
    return static_cast<size_t>(number - 1);
}

} // namespace

void KeyTable::Load(const ConfigStore& config) {
    for (int block = 1; block <= kBlocks; ++block)
        LoadBlock(config, block);
}

void KeyTable::LoadBlock(const ConfigStore& config, int block) {
    for (int command = 1; command <= kCommands; ++command)
        SetCode(block, command,
                config::ReadInt(config, config::controls::KeyboardKey(block, command)) &
                    kKeyCodeMask);
}

void KeyTable::StoreBlock(ConfigStore& config, int block) const {
    for (int command = 1; command <= kCommands; ++command)
        config::Write(config, config::controls::KeyboardKey(block, command), Code(block, command));
}

int KeyTable::Code(int block, int command) const {
    return codes_[Index(block)][Index(command)];
}

void KeyTable::SetCode(int block, int command, int code) {
    codes_[Index(block)][Index(command)] = code;
}

// Scans every place block by block, skipping `place` itself, so the match with the lowest block
// and then command wins; code 0 means no key and never counts as a clash, even when many places
// are empty.
std::optional<KeyTable::Place> KeyTable::OtherPlaceOfKey(Place place) const {
    const int code = Code(place.block, place.command);
    if (code == 0)
        return std::nullopt;
    for (int block = 1; block <= kBlocks; ++block)
        for (int command = 1; command <= kCommands; ++command)
            if (Place{block, command} != place && Code(block, command) == code)
                return Place{block, command};
    return std::nullopt;
}

} // namespace brixo

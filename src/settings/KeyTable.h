// The keys of the four keyboard blocks as the keyboard page holds them, and the keys that two
// commands share.
#pragma once

#include "ConfigKeys.h"

#include <array>
#include <optional>

namespace brixo {

class KeyTable {
public:
    static constexpr int kBlocks = config::controls::kKeyboardSets;
    static constexpr int kCommands = config::controls::kKeysPerSet;

    // Where a key is assigned: block 1..4, command 1..10.
    struct Place {
        int block;
        int command;
        bool operator==(const Place&) const = default;
    };

    // Reads the forty values; a stored value keeps only its low byte, the key code.
    void Load(const ConfigStore& config);
    // Reads or writes the ten values of one block.
    void LoadBlock(const ConfigStore& config, int block);
    void StoreBlock(ConfigStore& config, int block) const;

    int Code(int block, int command) const;
    void SetCode(int block, int command, int code);

    // The first other place (block by block, command by command) that holds the same key as
    // `place`; none when its key is 0 or unique. Players sharing one keyboard collide there.
    std::optional<Place> OtherPlaceOfKey(Place place) const;

private:
    std::array<std::array<int, kCommands>, kBlocks> codes_{};
};

} // namespace brixo

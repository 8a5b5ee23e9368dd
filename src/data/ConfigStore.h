// Persistent per-user settings as integers and texts addressed by section and name, with a
// memory implementation for tests and tools.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace brixo {

// The settings store. Texts are UTF-8 here, as the settings file holds them; callers that keep
// Latin-1 records convert at their boundary. Integers are 32-bit. Every write reports whether
// the value was stored.
class ConfigStore {
public:
    virtual ~ConfigStore() = default;

    // The value if it exists and has the asked type. Both stores keep integers as decimal text,
    // so a stored text that is not a decimal 32-bit number is no integer.
    std::optional<int32_t> FindInt(std::string_view section, std::string_view name) const;
    virtual std::optional<std::string> FindText(std::string_view section,
                                                std::string_view name) const = 0;
    virtual bool WriteInt(std::string_view section, std::string_view name, int32_t value) = 0;
    virtual bool WriteText(std::string_view section, std::string_view name,
                           std::string_view value) = 0;

    int32_t ReadInt(std::string_view section, std::string_view name, int32_t defaultValue) const;
    std::string ReadText(std::string_view section, std::string_view name,
                         std::string_view defaultValue) const;
};

// A store held in memory. Like the settings file it keeps every value as text, so an integer
// reads back as text and a numeric text reads back as integer. A read-only store refuses every
// write, which lets tests show how callers treat a failing store.
class MemoryConfigStore : public ConfigStore {
public:
    std::optional<std::string> FindText(std::string_view section,
                                        std::string_view name) const override;
    bool WriteInt(std::string_view section, std::string_view name, int32_t value) override;
    bool WriteText(std::string_view section, std::string_view name,
                   std::string_view value) override;

    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

private:
    std::map<std::pair<std::string, std::string>, std::string> values_;
    bool readOnly_ = false;
};

} // namespace brixo

// Persistent per-user settings as integers and texts addressed by section and name, with a
// memory implementation for tests and tools.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brixo {

// The settings store. Texts are UTF-8 here, as the settings file holds them; callers that keep
// Latin-1 records convert at their boundary. Integers are 32-bit. Every write reports whether
// the value was stored.
class ConfigStore {
public:
    // Texts of one section to be written together: name and value.
    using TextValues = std::vector<std::pair<std::string, std::string>>;

    virtual ~ConfigStore() = default;

    // The value if it exists and has the asked type. Both stores keep integers as decimal text,
    // so a stored text that is not a decimal 32-bit number is no integer.
    std::optional<int32_t> FindInt(std::string_view section, std::string_view name) const;
    virtual std::optional<std::string> FindText(std::string_view section,
                                                std::string_view name) const = 0;
    virtual bool WriteInt(std::string_view section, std::string_view name, int32_t value) = 0;
    virtual bool WriteText(std::string_view section, std::string_view name,
                           std::string_view value) = 0;
    // Writes several texts of `section` as one change: a store that keeps a file writes it once,
    // so the file holds all of them or, when the write fails, none. This default writes them one
    // by one. True when every value was stored.
    virtual bool WriteTexts(std::string_view section, const TextValues& values);

    int32_t ReadInt(std::string_view section, std::string_view name, int32_t defaultValue) const;
    std::string ReadText(std::string_view section, std::string_view name,
                         std::string_view defaultValue) const;

    // Where the values are kept, for messages: the settings file; empty for a store in memory.
    virtual std::string Location() const { return {}; }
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
    // Removes the value, as if it had never been written.
    void Forget(std::string_view section, std::string_view name);

private:
    std::map<std::pair<std::string, std::string>, std::string> values_;
    bool readOnly_ = false;
};

// The store of a run: writes go to `durable`, and a value whose write fails is kept in memory and
// read from there for the rest of the run, so what the user chose stays in effect. The first
// failed write calls `onFirstFailure`, once per run. Writes still report their failure.
class RunConfigStore : public ConfigStore {
public:
    RunConfigStore(ConfigStore& durable, std::function<void()> onFirstFailure);

    std::optional<std::string> FindText(std::string_view section,
                                        std::string_view name) const override;
    bool WriteInt(std::string_view section, std::string_view name, int32_t value) override;
    bool WriteText(std::string_view section, std::string_view name,
                   std::string_view value) override;
    bool WriteTexts(std::string_view section, const TextValues& values) override;
    std::string Location() const override { return durable_.Location(); }

private:
    bool Keep(bool written, std::string_view section, std::string_view name,
              std::string_view value);

    ConfigStore& durable_;
    std::function<void()> onFirstFailure_;
    bool failureReported_ = false;
    MemoryConfigStore unsaved_;
};

} // namespace brixo

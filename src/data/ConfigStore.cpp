// Settings store helpers and the memory store.
#include "ConfigStore.h"

#include <charconv>

namespace brixo {

int32_t ConfigStore::ReadInt(std::string_view section, std::string_view name,
                             int32_t defaultValue) const {
    // Both a missing value and a text that is no integer yield `defaultValue`.
    return FindInt(section, name).value_or(defaultValue);
}

std::string ConfigStore::ReadText(std::string_view section, std::string_view name,
                                  std::string_view defaultValue) const {
    std::optional<std::string> text = FindText(section, name);
    return text ? std::move(*text) : std::string(defaultValue);
}

std::optional<int32_t> ConfigStore::FindInt(std::string_view section, std::string_view name) const {
    const std::optional<std::string> text = FindText(section, name);
    if (!text)
        return std::nullopt;
    int32_t value = 0;
    const char* end = text->data() + text->size();
    // from_chars takes no leading spaces and no '+'. Together with the `stop` check, "12abc" gives
    // nullopt, and "2147483648" gives nullopt because it is out of range.
    const auto [stop, error] = std::from_chars(text->data(), end, value);
    if (error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

std::optional<std::string> MemoryConfigStore::FindText(std::string_view section,
                                                       std::string_view name) const {
    // The key pair is built from copies of both views for each lookup.
    const auto found = values_.find({std::string(section), std::string(name)});
    if (found == values_.end())
        return std::nullopt;
    return found->second;
}

bool ConfigStore::WriteTexts(std::string_view section, const TextValues& values) {
    bool stored = true;
    // `&=` does not short-circuit, so every value is still written after one fails.
    for (const auto& [name, value] : values)
        stored &= WriteText(section, name, value);
    return stored;
}

bool MemoryConfigStore::WriteInt(std::string_view section, std::string_view name, int32_t value) {
    // The integer is stored as decimal text, which FindInt parses back.
    return WriteText(section, name, std::to_string(value));
}

void MemoryConfigStore::Forget(std::string_view section, std::string_view name) {
    values_.erase({std::string(section), std::string(name)});
}

bool MemoryConfigStore::WriteText(std::string_view section, std::string_view name,
                                  std::string_view value) {
    if (readOnly_)
        return false;
    values_[{std::string(section), std::string(name)}] = std::string(value);
    return true;
}

RunConfigStore::RunConfigStore(ConfigStore& durable, std::function<void()> onFirstFailure)
    : durable_(durable), onFirstFailure_(std::move(onFirstFailure)) {}

std::optional<std::string> RunConfigStore::FindText(std::string_view section,
                                                    std::string_view name) const {
    std::optional<std::string> unsaved = unsaved_.FindText(section, name);
    // A value kept after a failed write takes precedence over the older one in `durable_`.
    return unsaved ? unsaved : durable_.FindText(section, name);
}

bool RunConfigStore::WriteInt(std::string_view section, std::string_view name, int32_t value) {
    return Keep(durable_.WriteInt(section, name, value), section, name, std::to_string(value));
}

bool RunConfigStore::WriteText(std::string_view section, std::string_view name,
                               std::string_view value) {
    return Keep(durable_.WriteText(section, name, value), section, name, value);
}

bool RunConfigStore::WriteTexts(std::string_view section, const TextValues& values) {
    // `durable_` gets all values in one call, and each value is then kept or forgotten by that
    // single outcome.
    const bool written = durable_.WriteTexts(section, values);
    for (const auto& [name, value] : values)
        Keep(written, section, name, value);
    return written;
}

bool RunConfigStore::Keep(bool written, std::string_view section, std::string_view name,
                          std::string_view value) {
    if (written) {
        // The file holds it now; an older value kept in memory must not hide it.
        unsaved_.Forget(section, name);
        return true;
    }
    unsaved_.WriteText(section, name, value);
    // The flag makes the callback fire only once: a fail, a success and another fail still call it
    // just once.
    if (!failureReported_) {
        failureReported_ = true;
        if (onFirstFailure_)
            onFirstFailure_();
    }
    return false;
}

} // namespace brixo

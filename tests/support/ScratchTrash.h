// The desktop's trash of a test: XDG_DATA_HOME pointed at a folder of the test for the helper's
// lifetime, so that deleting in tests never fills the user's own trash.
#pragma once

#include "TempDir.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace brixo::test {

class ScratchTrash {
public:
    explicit ScratchTrash(const TempDir& dir) : dataHome_(dir.path("data")) {
        if (const char* old = std::getenv("XDG_DATA_HOME"))
            old_ = old;
        setenv("XDG_DATA_HOME", dataHome_.c_str(), 1);
    }
    ~ScratchTrash() {
        if (old_)
            setenv("XDG_DATA_HOME", old_->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }
    ScratchTrash(const ScratchTrash&) = delete;
    ScratchTrash& operator=(const ScratchTrash&) = delete;

    const std::string& DataHome() const { return dataHome_; }
    // Where an item named `name` lies once it is in the trash.
    std::string TrashedItem(std::string_view name) const {
        return dataHome_ + "/Trash/files/" + std::string(name);
    }

private:
    std::string dataHome_;
    std::optional<std::string> old_;
};

} // namespace brixo::test

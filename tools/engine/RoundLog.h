// The log "Brixo4.log" that the frontend shows after a failed round.
#pragma once

#include <fstream>
#include <string>
#include <string_view>

namespace brixo::engine {

inline constexpr std::string_view kLogFileName = "Brixo4.log";

// Writes one line at a time and flushes each, so that the log is complete up to the last step
// even if the process is ended. A log that cannot be written goes to stderr instead.
class RoundLog {
public:
    // Creates `folder` if needed and starts the log there afresh.
    explicit RoundLog(const std::string& folder);

    const std::string& Path() const { return path_; }
    bool IsOpen() const { return file_.is_open(); }
    void Line(std::string_view text);

private:
    std::string path_;
    std::ofstream file_;
};

} // namespace brixo::engine

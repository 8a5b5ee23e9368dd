// Writing the engine's log.
#include "RoundLog.h"

#include <filesystem>
#include <iostream>
#include <system_error>

namespace brixo::engine {

// A failure to create the folder is ignored here; it shows up as the open failing, which is
// reported once on stderr. trunc starts every run with an empty log.
RoundLog::RoundLog(const std::string& folder) : path_(folder + std::string(kLogFileName)) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    file_.open(path_, std::ios::binary | std::ios::trunc);
    if (!file_)
        std::cerr << "Brixo.q7x: cannot write the log " << path_ << "\n";
}

void RoundLog::Line(std::string_view text) {
    // Once the open has failed, every line goes to stderr, so nothing is lost silently.
    if (file_.is_open()) {
        file_ << text << "\n";
        file_.flush();
    } else {
        std::cerr << text << "\n";
    }
}

} // namespace brixo::engine

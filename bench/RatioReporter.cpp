// Keeps the fastest times of every benchmark and compares pairs of them at the end.
#include "RatioReporter.h"

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace brixo::bench {

RatioReporter::RatioReporter(std::vector<RatioCheck> checks)
    : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Color : OO_None), checks_(std::move(checks)) {}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    // The console output comes first; the times are then recorded for PrintRatios.
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Runs that ended in an error are ignored, so they can never become the fastest time.
        if (run.error_occurred) {
            continue;
        }
        const Times times{run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
        const std::string& function = run.run_name.function_name;
        // Of the aggregates, only the median is kept; the other aggregates are dropped, and no
        // aggregate enters fastest_.
        if (run.run_type == Run::RT_Aggregate) {
            if (run.aggregate_name == "median") {
                median_[function] = times;
            }
            continue;
        }
        // The first run inserts its times. Later repetitions lower real and CPU time separately,
        // so both can come from different runs: (10, 9) followed by (8, 11) keeps (8, 9).
        const auto [it, inserted] = fastest_.emplace(function, times);
        if (!inserted) {
            it->second.real = std::min(it->second.real, times.real);
            it->second.cpu = std::min(it->second.cpu, times.cpu);
        }
    }
}

const RatioReporter::Times* RatioReporter::Find(const std::string& function) const {
    // A function's individual runs take precedence over its median.
    if (const auto it = fastest_.find(function); it != fastest_.end()) {
        return &it->second;
    }
    const auto it = median_.find(function);
    return it == median_.end() ? nullptr : &it->second;
}

void RatioReporter::PrintRatios() const {
    // The header is printed once, just before the first check whose two benchmarks both have
    // times.
    bool header = false;
    for (const RatioCheck& check : checks_) {
        const Times* ours = Find(check.ours);
        const Times* baseline = Find(check.baseline);
        if (ours == nullptr || baseline == nullptr) {
            continue;
        }
        if (!header) {
            std::printf("\nRatios ours / baseline, fastest run of each (median with aggregates "
                        "only); CPU is this thread's CPU time, without waiting for the disk:\n");
            std::printf("  %-58s %6s %6s\n", "", "real", "CPU");
            header = true;
        }
        // Ours divided by baseline: 2.0 against 4.0 gives 0.5.
        const double ratio = ours->real / baseline->real;
        std::printf("  %-58s %6.3f %6.3f", check.label.c_str(), ratio, ours->cpu / baseline->cpu);
        // Only the real-time ratio is checked against the target, and a ratio equal to the target
        // counts as met.
        if (check.target > 0) {
            std::printf("   target <= %.2f: %s", check.target,
                        ratio <= check.target ? "met" : "MISSED");
        }
        std::printf("\n");
    }
}

} // namespace brixo::bench

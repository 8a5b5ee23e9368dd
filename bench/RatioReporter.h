// Console output of Google Benchmark plus a closing table of time ratios between benchmarks.
#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace brixo::bench {

struct RatioCheck {
    std::string label;
    std::string ours;     // benchmark function name
    std::string baseline; // benchmark function name
    double target = 0;    // the largest acceptable ratio; 0 when only informational
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, counters inline: the console format a plain run prints.
    explicit RatioReporter(std::vector<RatioCheck> checks);

    void ReportRuns(const std::vector<Run>& runs) override;
    // Prints one line per check whose two benchmarks both ran.
    void PrintRatios() const;

private:
    struct Times {
        double real = 0;
        double cpu = 0;
    };
    // The fastest run of a benchmark, or its median when only aggregates were reported.
    const Times* Find(const std::string& function) const;

    std::vector<RatioCheck> checks_;
    std::map<std::string, Times> fastest_; // per function name, over all repetitions
    std::map<std::string, Times> median_;  // per function name
};

} // namespace brixo::bench

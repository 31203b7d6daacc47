/*
 * Gathers one time per benchmark and repetition, then answers with medians, so that one slow
 * repetition does not move a ratio.
 */
#include "Ratios.h"

#include <algorithm>
#include <cmath>

namespace orb {

double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // Rounds the rank up: 1200 samples at 0.99 give 1187.01, so index 1188; five at 0.5 give index
    // 2, the middle one.
    return samples.empty() ? NAN : samples[static_cast<std::size_t>(std::ceil(share * (samples.size() - 1)))];
}

void Ratios::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // Aggregates are themselves made from the repetitions and would be counted twice.
        if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
        const auto tail = run.counters.find(kPercentile);
        const double mean = run.real_accumulated_time / run.iterations;
        m_seconds[run.run_name.function_name].push_back(tail != run.counters.end() ? tail->second.value : mean);
        m_processorSeconds[run.run_name.function_name].push_back(run.cpu_accumulated_time / run.iterations);
    }
    // Single repetitions are kept but not printed. The first run stands for the whole list, which
    // must not be empty.
    if (runs.front().run_type == Run::RT_Aggregate || runs.front().error_occurred) ConsoleReporter::ReportRuns(runs);
}

double Ratios::median(const std::string& name) const {
    return medianOf(m_seconds, name);
}

double Ratios::medianOf(const Samples& samples, const std::string& name) {
    const auto found = samples.find(name);
    return found != samples.end() ? percentile(found->second, 0.5) : NAN;
}

}  // namespace orb

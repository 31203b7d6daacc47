#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace orb {

/// Prints the usual table, and keeps each benchmark's times so that they can be set against each other.
class Ratios : public benchmark::ConsoleReporter {
public:
    /// A benchmark that sets this counter, in seconds, is judged by it instead of by its mean.
    static constexpr const char* kPercentile = "p99";

    Ratios() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override;
    /// The ratio of two benchmarks' medians over their repetitions; NaN if one has not run.
    double of(const std::string& name, const std::string& yardstick) const { return median(name) / median(yardstick); }
    /// In seconds.
    double median(const std::string& name) const;
    /// The same by the processor time of a frame, which for a benchmark that measures the process's takes in every
    /// thread's.
    double processorOf(const std::string& name, const std::string& yardstick) const {
        return medianOf(m_processorSeconds, name) / medianOf(m_processorSeconds, yardstick);
    }

private:
    using Samples = std::map<std::string, std::vector<double>>;
    static double medianOf(const Samples& samples, const std::string& name);

    Samples m_seconds;
    Samples m_processorSeconds;
};

/// The value that this share of the samples does not exceed.
double percentile(std::vector<double> samples, double share);

}  // namespace orb

#pragma once
#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

// The real time (or the CPU time, see RatioReporter::onCpuTime) per iteration of each benchmark of
// a run, in seconds, by name: the function name,
// then "/" and the arguments when it has any ("BM_EngineFrame/1000"). With repetitions it keeps the
// median, else the fastest of the runs; failed runs are left out.
class Times {
public:
    bool has(const std::string& name) const { return seconds_.count(name) > 0; }
    // The time of `name`, 0 when it did not run.
    double seconds(const std::string& name) const;
    void record(const std::string& name, double seconds, bool median);

private:
    std::map<std::string, double> seconds_;
    std::map<std::string, bool> fromMedian_;
};

// "61.8 us", "1.35 ms": a time in the unit that suits it.
std::string formatSeconds(double seconds);
// printf-style formatting into a string.
std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

// The console output as usual (tabular when the output is not a terminal), then, after all runs,
// one line per ratio asked for and the extra lines, in the order they were added.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter();

    // After the runs: "label: T(numerator) / T(denominator) (T(numerator) against T(denominator))",
    // when both ran.
    void ratio(std::string label, std::string numerator, std::string denominator);
    // After the runs: the line that `make` returns from the times, unless it is empty.
    void line(std::function<std::string(const Times&)> make);
    // Compares the time the benchmarks' own thread spent on a CPU rather than the time that passed,
    // for benchmarks that run on that one thread alone: on a busy machine it leaves out the time
    // that other programs took.
    void onCpuTime() { cpuTime_ = true; }

    const Times& times() const { return times_; }

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    Times times_;
    std::vector<std::function<std::string(const Times&)>> lines_;
    bool cpuTime_ = false;
};

// The program's main: runs its benchmarks (after Google Benchmark's own arguments) through
// `reporter`; returns the exit code.
int runAll(int argc, char** argv, RatioReporter& reporter);

}  // namespace bench

/*
 * Collects benchmark times in seconds and turns them into comparison lines printed below the usual
 * console output. ReportRuns() feeds the results into one shared Times object, and the closures
 * queued by ratio() and line() read it only in Finalize(), so they can be added before any
 * benchmark has run. runAll() hands the reporter to Google Benchmark, which makes both calls.
 */
#include "report/BenchReport.h"

#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <ostream>

namespace bench {

double Times::seconds(const std::string& name) const {
    auto it = seconds_.find(name);
    return it == seconds_.end() ? 0 : it->second;
}

void Times::record(const std::string& name, double seconds, bool median) {
    auto it = seconds_.find(name);
    if (it == seconds_.end()) {
        seconds_[name] = seconds;
        fromMedian_[name] = median;
        return;
    }
    // A median, once there, stands for all the repetitions.
    if (fromMedian_[name] && !median) return;
    // The first median replaces the plain time even when it is slower: after runs of 5, 4 and 6 ms
    // the 4 ms held so far becomes 5 ms.
    if (median && !fromMedian_[name]) {
        it->second = seconds;
        fromMedian_[name] = true;
        return;
    }
    // Two plain runs or two medians of one name get here; the smaller stays.
    if (seconds < it->second) it->second = seconds;
}

std::string format(const char* pattern, ...) {
    va_list args;
    va_start(args, pattern);
    va_list again;
    // The measuring pass uses up args, so the writing pass needs its own copy.
    va_copy(again, args);
    const int n = std::vsnprintf(nullptr, 0, pattern, args);
    va_end(args);
    std::string out(n > 0 ? static_cast<size_t>(n) : 0, '\0');
    // The extra byte is the terminating zero, which lands on the string's own terminator.
    if (n > 0) std::vsnprintf(out.data(), out.size() + 1, pattern, again);
    va_end(again);
    return out;
}

std::string formatSeconds(double seconds) {
    if (seconds >= 1) return format("%.2f s", seconds);
    if (seconds >= 1e-3) return format("%.2f ms", seconds * 1e3);
    if (seconds >= 1e-6) return format("%.1f us", seconds * 1e6);
    return format("%.1f ns", seconds * 1e9);
}

RatioReporter::RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

void RatioReporter::ratio(std::string label, std::string numerator, std::string denominator) {
    line([label = std::move(label), numerator = std::move(numerator),
          denominator = std::move(denominator)](const Times& t) -> std::string {
        const double a = t.seconds(numerator), b = t.seconds(denominator);
        // The empty string makes Finalize() skip the line, and b <= 0 keeps the division valid.
        if (!t.has(numerator) || !t.has(denominator) || b <= 0) return "";
        const double r = a / b;
        return format(r >= 100 ? "%s: %.0f (%s against %s)" : "%s: %.3g (%s against %s)", label.c_str(), r,
                      formatSeconds(a).c_str(), formatSeconds(b).c_str());
    });
}

void RatioReporter::line(std::function<std::string(const Times&)> make) {
    lines_.push_back(std::move(make));
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
        if (r.error_occurred) continue;
        const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
        // Drops the other aggregates, such as mean and standard deviation, and runs without
        // iterations.
        if (!median && (r.run_type != Run::RT_Iteration || r.iterations == 0)) continue;
        std::string name = r.run_name.function_name;
        if (!r.run_name.args.empty()) name += "/" + r.run_name.args;
        const double t = cpuTime_ ? r.GetAdjustedCPUTime() : r.GetAdjustedRealTime();
        // The adjusted time is in the run's own unit and the multiplier is units per second: 5 ms
        // gives 5 / 1000 = 0.005 s.
        times_.record(name, t / benchmark::GetTimeUnitMultiplier(r.time_unit), median);
    }
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    for (const auto& make : lines_) {
        const std::string text = make(times_);
        if (!text.empty()) GetOutputStream() << text << "\n";
    }
    GetOutputStream().flush();
}

int runAll(int argc, char** argv, RatioReporter& reporter) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench

#pragma once

// Prints figures of one benchmark over another after the table: what our layer costs beside the
// plainest code doing the same work. With repetitions, the median of each stands for it. The
// figures are of processor time, which a machine shared with other work disturbs least.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    struct Ratio {
        const char* what;
        std::string ours;
        std::string plain;
    };
    explicit RatioReporter(std::vector<Ratio> ratios) : ratios_(std::move(ratios)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type == Run::RT_Aggregate && !median) continue;
            std::string name = r.run_name.function_name;
            if (!r.run_name.args.empty()) name += "/" + r.run_name.args;
            // A single run stands for the benchmark until its median comes.
            if (median || !medians_.count(name)) times_[name] = r.GetAdjustedCPUTime();
            if (median) medians_[name] = true;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const Ratio& r : ratios_) {
            if (!times_.count(r.ours) || !times_.count(r.plain) || times_[r.plain] <= 0) continue;
            std::printf("%s: %.3f\n", r.what, times_[r.ours] / times_[r.plain]);
        }
    }

  private:
    std::vector<Ratio> ratios_;
    std::map<std::string, double> times_;
    std::map<std::string, bool> medians_;
};

// Runs the benchmarks with the reporter.
inline int RunWithRatios(int argc, char** argv, std::vector<RatioReporter::Ratio> ratios) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(std::move(ratios));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

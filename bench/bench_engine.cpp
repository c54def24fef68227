// Times the stack keys at a shallow and a deep stack: every key must cost the same
// whatever the depth; prints the deep/shallow ratio of each key after the table. Also
// plays a million keys of a realistic stream and reports keys per second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "calc_engine.h"
#include "key_tokens.h"
#include "realistic_tokens.h"
#include "silent_ports.h"

namespace {

constexpr int kShallow = 10;
constexpr int kDeep = 32000;
constexpr int kBatch = 64;

struct Bench {
    zentavo::SilentMessages messages;
    zentavo::NoStoredSettings settings;
    zentavo::CalcEngine engine{messages, settings};

    explicit Bench(int depth) {
        for (int i = 0; i < depth; ++i) {
            engine.run({zentavo::Op::Digit, i % 10});
            engine.run({zentavo::Op::Enter});
        }
    }
    void push(int times) {
        for (int i = 0; i < times; ++i) {
            engine.run({zentavo::Op::Digit, 7});
            engine.run({zentavo::Op::Enter});
        }
    }
    void drop(int times) {
        for (int i = 0; i < times; ++i) {
            engine.run({zentavo::Op::Drop});
        }
    }
};

// Times a batch of `kBatch` presses of `key` starting at the given depth; `before` and
// `after` move the stack into place untimed.
template <typename Before, typename Key, typename After>
void TimeBatches(benchmark::State& state, Before before, Key key, After after) {
    Bench bench(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        before(bench);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kBatch; ++i) {
            key(bench.engine);
        }
        const auto stop = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
        after(bench);
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}

void Enter(benchmark::State& state) {
    TimeBatches(
        state, [](Bench&) {}, [](zentavo::CalcEngine& e) { e.run({zentavo::Op::Enter}); },
        [](Bench& b) { b.drop(kBatch); });
}

void Drop(benchmark::State& state) {
    TimeBatches(
        state, [](Bench& b) { b.push(kBatch); },
        [](zentavo::CalcEngine& e) { e.run({zentavo::Op::Drop}); }, [](Bench&) {});
}

void Add(benchmark::State& state) {
    TimeBatches(
        state, [](Bench& b) { b.push(kBatch); },
        [](zentavo::CalcEngine& e) { e.run({zentavo::Op::Add}); }, [](Bench&) {});
}

// A million keys shaped like a user's work, each looked up in the key player's token table.
void RealisticStream(benchmark::State& state) {
    const std::vector<std::string> tokens = zentavo::bench::RealisticTokens(1'000'000);
    for (auto _ : state) {
        zentavo::SilentMessages messages;
        zentavo::NoStoredSettings settings;
        zentavo::CalcEngine engine(messages, settings);
        for (const std::string& token : tokens) {
            zentavo::keys::Play(engine, *zentavo::keys::ParseToken(token), messages);
        }
        benchmark::DoNotOptimize(engine.stackCount());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(tokens.size()));
}

BENCHMARK(RealisticStream)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Enter)->Arg(kShallow)->Arg(kDeep)->UseManualTime();
BENCHMARK(Drop)->Arg(kShallow)->Arg(kDeep)->UseManualTime();
BENCHMARK(Add)->Arg(kShallow)->Arg(kDeep)->UseManualTime();

// Keeps the time per key of every run so the ratios can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration) {
                const std::string name = run.run_name.function_name;
                const std::string depth = run.run_name.args;
                timePerKey_[name][depth] = run.GetAdjustedRealTime();
            }
        }
    }

    void printRatios() const {
        std::printf("\nDeep/shallow time per key (depth %d vs %d; target below 1.5):\n", kDeep,
                    kShallow);
        for (const auto& [name, byDepth] : timePerKey_) {
            const auto shallow = byDepth.find(std::to_string(kShallow));
            const auto deep = byDepth.find(std::to_string(kDeep));
            if (shallow != byDepth.end() && deep != byDepth.end() && shallow->second > 0) {
                std::printf("  %-6s %.2f\n", name.c_str(), deep->second / shallow->second);
            }
        }
    }

  private:
    std::map<std::string, std::map<std::string, double>> timePerKey_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}

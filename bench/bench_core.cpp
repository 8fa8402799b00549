// SPDX-License-Identifier: GPL-3.0-or-later
#include "comparison.h"
#include "equivalent_sizes.h"
#include "number_text.h"
#include "size_designation.h"
#include "tyre_marking.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

using namespace tyrecompare;

namespace {

// Keeps only the length of each text, so the measurement is the core's work.
struct CountingView : ComparisonView
{
    std::array<Position, 6> positions{};
    std::size_t length = 0;

    Position widthPosition(SizeColumn c) const override { return positions[static_cast<std::size_t>(c) * 3]; }
    Position ratioPosition(SizeColumn c) const override { return positions[static_cast<std::size_t>(c) * 3 + 1]; }
    Position wheelSizePosition(SizeColumn c) const override { return positions[static_cast<std::size_t>(c) * 3 + 2]; }
    std::string_view decimalSeparator() const override { return "."; }
    void setWidthText(SizeColumn, std::string_view t) override { length += t.size(); }
    void setRatioText(SizeColumn, std::string_view t) override { length += t.size(); }
    void setWheelSizeText(SizeColumn, std::string_view t) override { length += t.size(); }
    void setDiameterText(SizeColumn, std::string_view t) override { length += t.size(); }
    void setCircumferenceText(SizeColumn, std::string_view t) override { length += t.size(); }
    void setDifferenceText(std::string_view t) override { length += t.size(); }
};

// One full refresh: both columns and the difference, eleven texts, and the
// figures the window words as tooltips.
void fullRefresh(benchmark::State &state)
{
    const Comparison comparison{SizeTables::filled(), false};
    CountingView view;
    view.positions = {10, 7, 5, 26, 13, 14};
    for (auto _ : state) {
        benchmark::DoNotOptimize(comparison.refresh(view));
        benchmark::DoNotOptimize(view.length);
    }
}
BENCHMARK(fullRefresh);

// The baseline: the same figures with no text at all.
void figuresOnly(benchmark::State &state)
{
    const SizeTables tables = SizeTables::filled();
    for (auto _ : state) {
        const TyreFigures left = figuresOf(tables.lookUpSize(10, 7, 5));
        const TyreFigures right = figuresOf(tables.lookUpSize(26, 13, 14));
        benchmark::DoNotOptimize(compare(left, right));
    }
}
BENCHMARK(figuresOnly);

void oneText(benchmark::State &state)
{
    float value = 1905.3864f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(formatOneDecimal(value, "."));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(oneText);

// The search over all 4732 sizes for those within a tolerance of a
// reference, sorted: 205/55 R16 at 3 % (501 sizes), the table's ends at 3 %,
// and the most sizes at the widest tolerance.
void equivalentSizes(benchmark::State &state)
{
    const SizeTables tables = SizeTables::filled();
    const TyreSize reference = tables.lookUpSize(static_cast<Position>(state.range(0)),
        static_cast<Position>(state.range(1)), static_cast<Position>(state.range(2)));
    const float tolerance = static_cast<float>(state.range(3)) / 100.0f;
    std::size_t count = 0;
    for (auto _ : state) {
        const auto found = findEquivalentSizes(tables, reference, tolerance);
        count = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["sizes"] = static_cast<double>(count);
}
BENCHMARK(equivalentSizes)
    ->Args({10, 7, 6, 3})
    ->Args({1, 1, 1, 3})
    ->Args({26, 13, 14, 3})
    ->Args({10, 7, 6, 5})
    ->Unit(benchmark::kMicrosecond);

// The baseline for the search: every size's diameter and its difference
// from the reference, with nothing kept and nothing sorted.
void everyDiameterOnly(benchmark::State &state)
{
    const SizeTables tables = SizeTables::filled();
    for (auto _ : state) {
        const float reference = overallDiameter(tables.lookUpSize(10, 7, 6));
        float sum = 0;
        tables.forEachSize([&](const TyreSize &size) { sum += diameterDifference(reference, overallDiameter(size)); });
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(everyDiameterOnly)->Unit(benchmark::kMicrosecond);

// Every pair of columns: 4732 x 4732 refreshes.
void everyPair(benchmark::State &state)
{
    const Comparison comparison{SizeTables::filled(), false};
    const SizeTables &t = comparison.tables;
    std::vector<std::array<Position, 3>> columns;
    for (Position w = 1; w <= t.widths.upperBound(); ++w)
        for (Position r = 1; r <= t.ratios.upperBound(); ++r)
            for (Position s = 1; s <= t.wheelSizes.upperBound(); ++s)
                columns.push_back({w, r, s});
    CountingView view;
    for (auto _ : state) {
        for (const auto &left : columns) {
            for (const auto &right : columns) {
                view.positions = {left[0], left[1], left[2], right[0], right[1], right[2]};
                comparison.refresh(view);
            }
        }
        benchmark::DoNotOptimize(view.length);
    }
    state.counters["pairs"] = static_cast<double>(columns.size() * columns.size());
}
BENCHMARK(everyPair)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// A whole sidewall marking, against the baseline of the same reader given
// the size alone: what the parts after the size cost.
void readFullMarking(benchmark::State &state)
{
    std::string text = "225/45 ZR17 94W XL";
    for (auto _ : state) {
        benchmark::DoNotOptimize(text.data());
        benchmark::DoNotOptimize(readMarking(text));
    }
}
BENCHMARK(readFullMarking);

// The longest sidewall people type: winter marks, the tubeless mark and the
// DOT code with its plant, size and maker's codes.
void readWholeSidewall(benchmark::State &state)
{
    std::string text = "225/45 ZR17 94W XL RF M+S 3PMSF TL DOT 4B 3J 8DH 2522";
    for (auto _ : state) {
        benchmark::DoNotOptimize(text.data());
        benchmark::DoNotOptimize(readMarking(text));
    }
}
BENCHMARK(readWholeSidewall);

void readSizeAsMarking(benchmark::State &state)
{
    std::string text = "225/45 R17";
    for (auto _ : state) {
        benchmark::DoNotOptimize(text.data());
        benchmark::DoNotOptimize(readMarking(text));
    }
}
BENCHMARK(readSizeAsMarking);

// A refusal builds its sentence: the cost of a typo.
void refuseMarking(benchmark::State &state)
{
    std::string text = "205/55 R16 91\xC3\x9C";
    for (auto _ : state) {
        benchmark::DoNotOptimize(text.data());
        benchmark::DoNotOptimize(readMarking(text));
    }
}
BENCHMARK(refuseMarking);

} // namespace

BENCHMARK_MAIN();

// Encode and decode of every record kind beside a memcpy of the same size,
// the floor any codec of a fixed layout is measured against.

#include "formats/record_formats.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

void Memcpy(benchmark::State &state)
{
    const vellgard::ByteBuffer source(static_cast<std::size_t>(state.range(0)), 7);
    vellgard::ByteBuffer target(source.size());
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), source.size());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
}

template <typename Format>
void EncodeRecord(benchmark::State &state, const Format &format)
{
    const typename Format::Record record{};
    for (auto _ : state)
        benchmark::DoNotOptimize(format.encode(record, "KNIGHT"));
}

template <typename Format>
void DecodeRecord(benchmark::State &state, const typename Format::Bytes &bytes, const Format &format)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(format.decode(bytes));
}

// Registers memcpy, encode and decode of one kind under its name.
template <typename Format>
void RegisterKind(const Format &format)
{
    const std::string name(format.name);
    benchmark::RegisterBenchmark((name + "/memcpy").c_str(), Memcpy)->Arg(static_cast<int64_t>(format.size));
    benchmark::RegisterBenchmark((name + "/encode").c_str(),
                                 [&format](benchmark::State &state) { EncodeRecord(state, format); });
    const typename Format::Bytes stored = format.encode({}, "KNIGHT");
    benchmark::RegisterBenchmark((name + "/decode").c_str(),
                                 [stored, &format](benchmark::State &state) { DecodeRecord(state, stored, format); });
}

} // namespace

int main(int argc, char **argv)
{
    ForEachRecordFormat([](const auto &format) { RegisterKind(format); });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

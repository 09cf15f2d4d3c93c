/*
 * Times the parsing and serializing of JSON texts built on the spot, at two sizes ten times apart.
 * Each text is made before the timed loop, so only Parse or Serialize is measured. The element or
 * member count goes to SetComplexityN, from which Complexity() fits how the time grows with size.
 */
#include <benchmark/benchmark.h>

#include "platform/core/json.h"

namespace {

/// Server replies can be long lists, and friends' snapshots wide objects: both must read in linear time.
std::string LongList(int count) {
    std::string list = "[";
    for (int element = 0; element < count; ++element) list += R"({"id":"x","score":12},)";
    // The empty object takes up the comma left by the loop: a count of 2 gives three elements, the
    // last of them empty.
    return list + "{}]";
}

std::string WideObject(int count) {
    std::string object = "{";
    for (int member = 0; member < count; ++member) object += "\"m" + std::to_string(member) + "\":" + "1,";
    return object + "\"last\":0}";
}

void ParseLongList(benchmark::State& state) {
    const std::string text = LongList(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Json::Parse(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ParseLongList)->Arg(20'000)->Arg(200'000)->Complexity()->Unit(benchmark::kMillisecond);

void ParseWideObject(benchmark::State& state) {
    const std::string text = WideObject(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Json::Parse(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ParseWideObject)->Arg(20'000)->Arg(200'000)->Complexity()->Unit(benchmark::kMillisecond);

void SerializeWideObject(benchmark::State& state) {
    const Json object = Json::Parse(WideObject(static_cast<int>(state.range(0)))).value();
    for (auto _ : state) benchmark::DoNotOptimize(object.Serialize());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(SerializeWideObject)->Arg(20'000)->Arg(200'000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace

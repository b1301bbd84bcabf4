// The sandbox's hint and recipe-book searches on databases of 250, 500 and 2,500 sandbox
// items, every other one discovered, with two recipes for each item past the start four.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "bench/BenchContent.h"
#include "engine/core/Log.h"
#include "game/boot/BootSceneDatabase.h"
#include "game/database/WorldTable.h"
#include "tools/content/ContentParser.h"
#include "tools/content/DbWriter.h"

namespace {

namespace fs = std::filesystem;

// Each world gets the same single small level, just enough to compile; the size under test lies in
// the sandbox items and recipes.
content::SourceFiles Sources(int items) {
  std::ostringstream names;
  for (int i = 0; i < 8; ++i) names << "i" << i << " | 💧 | Item " << i << " | Rzecz " << i << "\n";
  for (int i = 0; i < items; ++i) names << "s" << i << " | 🔥 | Thing " << i << " | Coś " << i << "\n";
  content::SourceFiles files{{"items.txt", names.str()}, {"dictionary.txt", ""}};
  std::vector<game::WorldTableProblem> problems;
  for (const game::World& world : game::ParseWorldTable(bench::ShippedWorldTable(), problems))
    files[world.file] = "level 1\nitems i0 i1 i2 i3 i4 i5 [i6] [i7]\ni0, i1 -> i6\ni2, i3 -> i7\n";
  // Each later item from two earlier ones, in two ways.
  std::ostringstream recipes;
  recipes << "start s0 s1 s2 s3\n";
  // Both ingredients always have lower numbers than the result, so every item can be reached from
  // the start four. For i = 5 the recipes are s1, s0 -> s5 and s4, s3 -> s5.
  for (int i = 4; i < items; ++i) {
    recipes << "s" << (i * 7 + 1) % i << ", s" << (i * 13 + 5) % i << " -> s" << i << "\n";
    // Past i = 4, i * 3 leaves remainder 3 when divided by i - 1, so this recipe pairs the
    // previous item with s3; i = 4 gives s3, s0.
    recipes << "s" << i - 1 << ", s" << (i * 3) % (i - 1) << " -> s" << i << "\n";
  }
  files["sandbox.txt"] = recipes.str();
  files["worlds.txt"] = bench::ShippedWorldTable();
  files["safes.txt"] = "1 0 1 0 0\n";
  files["settings.txt"] = "1 1 12 1 - 100 0 0 -\n";
  return files;
}

// Builds the database, opens a working copy and marks the discoveries. The copy stays open for the
// whole run and, unlike a refresh, is not restored between passes.
struct SandboxData {
  explicit SandboxData(int items) {
    root = fs::temp_directory_path() /
           ("ta_bench_sandbox_" + std::to_string(items) + "_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "data");
    const fs::path shipped = root / "game.db";
    std::vector<content::Problem> problems;
    const content::Content parsed = content::ParseContent(Sources(items), "", problems);
    std::string error;
    // Steps run in order and stop at the first failure. The first update sets every row,
    // discovering the even Ids; the second must follow it, or start items with odd Ids would be
    // lost again.
    ok = problems.empty() && content::WriteDatabase(parsed, shipped.string(), error) &&
         db.OpenDatabase(shipped.string(), (root / "data" / "game.db").string()) &&
         db.dbManager.Execute("UPDATE StartIconsSandbox SET IsCollected = 1 - Id % 2") &&
         db.dbManager.Execute(
             "UPDATE StartIconsSandbox SET IsCollected = 1 WHERE Label IN ('s0','s1','s2','s3')");
  }
  ~SandboxData() {
    // The database is closed before its folder is deleted.
    db.dbManager.Close();
    fs::remove_all(root);
  }
  fs::path root;
  game::BootSceneDatabase db;
  bool ok = false;
};

// Search is a callable that takes the open database and returns how many results it got.
template <class Search>
void Run(benchmark::State& state, Search search) {
  engine::SetLogSink([](engine::LogLevel, std::string_view) {});
  SandboxData data(static_cast<int>(state.range(0)));
  if (!data.ok) {
    state.SkipWithError("the benchmark database could not be built");
    return;
  }
  size_t found = 0;
  // Keeps the last pass's count, reported below as "found", so a search that came back empty can
  // be told from a fast one.
  for (auto _ : state) found = search(data.db);
  state.counters["items"] = static_cast<double>(state.range(0));
  state.counters["discovered"] = static_cast<double>(data.db.DBGetSandboxCollected().size());
  state.counters["found"] = static_cast<double>(found);
  engine::SetLogSink(nullptr);
}

void BM_DBGetSandboxHint(benchmark::State& state) {
  // Counts 1 for a hint and 0 for none.
  Run(state, [](game::BootSceneDatabase& db) { return db.DBGetSandboxHint() ? size_t{1} : size_t{0}; });
}
// The stored-row lookup that ends a found hint.
void BM_DBGetSandboxHintSelected(benchmark::State& state) {
  // The same fixed pair is looked up at every size, so the figures differ by the amount of data
  // alone.
  Run(state, [](game::BootSceneDatabase& db) {
    return db.DBGetSandboxHintSelected("s0,s1") ? size_t{1} : size_t{0};
  });
}
void BM_DBGetBookResult(benchmark::State& state) {
  // Reports the number of entries in the book result.
  Run(state, [](game::BootSceneDatabase& db) { return db.DBGetBookResult().size(); });
}

// The argument is the number of sandbox items; 250 items carry 492 recipes and 2500 carry 4992.
BENCHMARK(BM_DBGetSandboxHint)->Arg(250)->Arg(500)->Arg(2500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DBGetSandboxHintSelected)->Arg(250)->Arg(500)->Arg(2500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DBGetBookResult)->Arg(250)->Arg(500)->Arg(2500)->Unit(benchmark::kMillisecond);

}  // namespace

// The refresh at start of a version-10 working copy into a newer shipped copy: 3 x 200
// levels, 500 sandbox items and 1000 collection rows at scale 1, and ten times that.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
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

constexpr int kLevelsPerWorld = 200;
constexpr int kSandboxItems = 500;
constexpr int kCollectionRows = 1000;
// The last two items of a level are the results of its two recipes; the first four are their
// ingredients.
constexpr int kItemsPerLevel = 8;

// Content sources of the given scale, as the content compiler reads them.
content::SourceFiles Sources(int scale, int version) {
  // Only the numbers of labels, sandbox items and levels grow with scale; the items per level stay
  // fixed.
  const int labels = kCollectionRows * scale;
  const int sandbox = kSandboxItems * scale;
  std::ostringstream items;
  for (int i = 0; i < labels; ++i) items << "i" << i << " | 💧 | Item " << i << " | Rzecz " << i << "\n";
  for (int i = 0; i < sandbox; ++i) items << "s" << i << " | 🔥 | Thing " << i << " | Coś " << i << "\n";
  content::SourceFiles files{{"items.txt", items.str()}, {"dictionary.txt", ""}};
  // Runs on across levels and worlds, so labels are dealt out in turn and wrap at the end. At
  // scale 1, level 1 of the first world takes i0 to i7, level 125 takes i992 to i999 and level 126
  // starts at i0 again; the second world starts at i600.
  int slot = 0;
  std::vector<game::WorldTableProblem> problems;
  for (const game::World& shipped : game::ParseWorldTable(bench::ShippedWorldTable(), problems)) {
    std::ostringstream world;
    for (int level = 1; level <= kLevelsPerWorld * scale; ++level) {
      std::string l[kItemsPerLevel];
      for (auto& label : l) label = "i" + std::to_string(slot++ % labels);
      world << "\nlevel " << level << "\nitems";
      // Writes the last two labels in brackets, as " [i6] [i7]" in the first level.
      for (int j = 0; j < kItemsPerLevel; ++j)
        world << (j >= kItemsPerLevel - 2 ? " [" + l[j] + "]" : " " + l[j]);
      world << "\n"
            << l[0] << ", " << l[1] << " -> " << l[6] << "\n"
            << l[2] << ", " << l[3] << " -> " << l[7] << "\n";
    }
    files[shipped.file] = world.str();
  }
  std::ostringstream recipes;
  recipes << "start s0 s1 s2 s3\n";
  // A chain in which each item needs the two before it: s2, s3 -> s4, then s3, s4 -> s5. At scale
  // 1 that makes 496 recipes.
  for (int i = 4; i < sandbox; ++i) recipes << "s" << i - 2 << ", s" << i - 1 << " -> s" << i << "\n";
  files["sandbox.txt"] = recipes.str();
  files["worlds.txt"] = bench::ShippedWorldTable();
  files["safes.txt"] = "1 0 1 0 0\n2 1 1 0 0\n3 2 2 0 0\n4 0 3 0 0\n5 1 2 0 0\n6 2 3 0 0\n";
  // The version is the third field; it is the one thing that differs between the two databases
  // built at a given scale.
  files["settings.txt"] = "1 1 " + std::to_string(version) + " 1 - 100 0 0 -\n";
  return files;
}

// False if the parser reports any problem, in which case no database is written, or if writing
// fails.
bool Compile(int scale, int version, const fs::path& path) {
  std::vector<content::Problem> problems;
  const content::Content parsed = content::ParseContent(Sources(scale, version), "", problems);
  std::string error;
  return problems.empty() && content::WriteDatabase(parsed, path.string(), error);
}

// A shipped database of version 12 and a version-10 working copy of the same size in
// which every other level, sandbox item and collection row carries progress.
struct RefreshData {
  explicit RefreshData(int scale) {
    // The process id keeps runs at the same time apart; a folder left under the same name is
    // cleared first.
    root = fs::temp_directory_path() / ("ta_bench_refresh_" + std::to_string(::getpid()));
    fs::remove_all(root);
    shipped = root / "shipped" / "game.db";
    working = root / "data" / "game.db";
    // This also creates root itself, where old.db is written.
    fs::create_directories(working.parent_path());
    const fs::path old = root / "old.db";
    ok = Compile(scale, 12, shipped) && Compile(scale, 10, old);
    game::DbManager progress;
    progress.SetPaths(old.string(), old.string());
    // The first failing step ends the chain and leaves ok false. The 150 coins are what Run looks
    // for after each refresh; the row updates share one transaction.
    ok = ok && progress.Open() && progress.Execute("UPDATE Settings SET Coins = 150, Lang = 'pl'") &&
         progress.BeginTransaction() && progress.Execute("UPDATE Level SET IsDone = 1 WHERE Id % 2 = 0") &&
         progress.Execute("UPDATE LevelSimply SET IsDone = 1 WHERE Id % 2 = 0") &&
         progress.Execute("UPDATE LevelEasy SET IsDone = 1, Mana = 0 WHERE Id % 2 = 0") &&
         progress.Execute("UPDATE StartIconsSandbox SET IsCollected = 1 WHERE Id % 2 = 0") &&
         progress.Execute("UPDATE Collection SET IsCollected = 1 WHERE Id % 2 = 0") && progress.Commit();
    // Closed before the file is read, so that the bytes kept in memory are those of a finished
    // database.
    progress.Close();
    std::ifstream in(old, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    oldBytes = bytes.str();
  }
  ~RefreshData() { fs::remove_all(root); }

  // Puts the old working copy back in place and opens it.
  bool Reset(game::BootSceneDatabase& db) {
    // The connection must be closed before its file is replaced. SQLite's side files go too, since
    // a journal left from the previous pass could be applied to the restored copy.
    db.dbManager.Close();
    for (const char* suffix : {"-journal", "-wal", "-shm"}) fs::remove(working.string() + suffix);
    // The temporary stream is flushed and closed at the end of this statement, before the database
    // is opened.
    std::ofstream(working, std::ios::binary | std::ios::trunc) << oldBytes;
    return db.OpenDatabase(shipped.string(), working.string());
  }

  fs::path root, shipped, working;
  std::string oldBytes;
  bool ok = false;
};

// Times only the refresh, and the collection sync if asked for. A finished pass leaves the copy at
// version 12, so every pass first restores the version-10 file with the clock stopped.
void Run(benchmark::State& state, bool withCollectionSync) {
  // Drops log messages, so that writing them is not part of the measured time.
  engine::SetLogSink([](engine::LogLevel, std::string_view) {});
  RefreshData data(static_cast<int>(state.range(0)));
  if (!data.ok) {
    state.SkipWithError("the benchmark databases could not be built");
    return;
  }
  game::BootSceneDatabase db;
  for (auto _ : state) {
    state.PauseTiming();
    if (!data.Reset(db)) {
      state.SkipWithError("the working copy could not be opened");
      break;
    }
    state.ResumeTiming();
    db.UpdateDatabase();
    if (withCollectionSync) db.UpdateCollection();
    state.PauseTiming();
    // Version 12 shows that the refresh went through, and 150 coins that the player's progress
    // survived it.
    if (db.DBGetVersion() != 12 || db.DBGetCoins() != 150) {
      state.SkipWithError("the refresh did not complete");
      break;
    }
    state.ResumeTiming();
  }
  db.dbManager.Close();
  // Levels over all worlds: with three worlds, 600 at scale 1 and 6000 at scale 10.
  state.counters["levels"] =
      static_cast<double>(db.WorldCount()) * kLevelsPerWorld * static_cast<double>(state.range(0));
  engine::SetLogSink(nullptr);
}

void BM_RefreshVersion10(benchmark::State& state) { Run(state, false); }
void BM_RefreshVersion10ThenCollectionSync(benchmark::State& state) { Run(state, true); }

// Wall-clock time is used because a refresh also waits for the disk, which CPU time would leave
// out.
BENCHMARK(BM_RefreshVersion10)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RefreshVersion10ThenCollectionSync)
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

#pragma once
// The database side of the application object: the access layer, the world table sets and
// every read and write the scenes make. BootScene derives from it.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/database/DbManager.h"
#include "game/database/model/Collection.h"
#include "game/database/model/Connections.h"
#include "game/database/model/ConnectionsSandbox.h"
#include "game/database/model/Dictionary.h"
#include "game/database/model/Level.h"
#include "game/database/model/Safe.h"
#include "game/database/model/Settings.h"
#include "game/database/model/StartIcons.h"
#include "game/database/model/StartIconsSandbox.h"

namespace game {

class BootSceneDatabase {
 public:
  DbManager dbManager;
  // Current world (a row of the world table); -1 while no world is chosen.
  int world = -1;

  virtual ~BootSceneDatabase() = default;

  // Points the access layer at the shipped database and its working copy and opens it.
  // False when no usable database exists; dbManager.LastError() then says why.
  bool OpenDatabase(const std::string& shippedPath, const std::string& workingPath);

  int GetWorld() const { return world; }
  void SetWorld(int w) { world = w; }

  // The worlds, indexed by world: each one's tables, art and safes (the world table shipped
  // beside the database; empty until it is open).
  const std::vector<World>& Worlds() const { return dbManager.Worlds(); }
  int WorldCount() const { return static_cast<int>(Worlds().size()); }

  // Table of the current world ("" with a log line while no world is chosen).
  std::string GetTableLevel() const;
  std::string GetTableConnection() const;
  std::string GetTableStartIcons() const;

  // Level table of the current world.
  std::vector<Level> DBGetLevel();
  int DBGetLevelsCount();
  // First unfinished level; the level count + 1 when every level is finished.
  int DBGetCurrentLevel();
  bool DBIsLevelDone(int id);
  void DBSetLevelDone(int id, int moves);
  int DBGetIconLevel(int level);
  int DBGetMana(int level);
  void DBSetMana(int mana, int level);
  std::vector<int> DBGetCompletedLevels();

  // Level table of an explicit world.
  int DBGetLevelDoneCount(int w);
  int DBGetLevelCount(int w);

  // Item and recipe tables of the current world; `level` is an item-set key (IconId).
  std::vector<StartIcons> DBGetStartIcons(int level, bool random);
  void DBSetIsStart(int level, const std::string& label);
  std::vector<Connections> DBConnections(int level);
  // Ingredients of the first recipe making `result`; empty when there is none.
  std::vector<std::string> DBGetConnectionsArray(int level, const std::string& result);

  std::vector<Dictionary> DBDictionary(int level, const std::string& lang);

  // The settings row.
  int DBGetVersion();
  int DBGetCoins();
  // Adds `coins` to the balance (negative spends).
  void DBSetCoins(int coins);
  void DBSetCopyCoins(int coins);
  std::string DBGetLanguage();
  void DBSetLanguage(const std::string& lang);
  bool DBGetSound();
  void DBSetSound(int sound);
  int DBGetRODO();
  void DBSetRODO(int rodo);
  int DBGetRating();
  void DBSetRated();
  int DBGetRewardDays();
  void DBSetRewardDays(int days);
  std::string DBGetRewardDate();
  void DBSetRewardDate(const std::string& date);

  // Safes.
  int DBGetCode(int id);
  void DBSetCode(int id, int code);
  // Id of the first unopened safe with this code, 0 when none.
  int DBCheckCode(int code);
  void DBSetCodeDone(int id);
  int DBGetSafeCount();
  int DBGetSafeUnlockLevel(int id);

  // Collection; `label` is the name column, "Label_en" or "Label_pl".
  void DBSetCollected(const std::vector<std::string>& labels);
  // Labels of collected items whose name starts with `letter`.
  std::vector<std::string> DBGetCollection(const std::string& label, const std::string& letter);
  // Every item whose name starts with `letter`, collected or not, ordered by that name.
  std::vector<Collection> DBGetIconsByLetter(const std::string& label, const std::string& letter);

  // Sandbox.
  std::vector<ConnectionsSandbox> DBGetConnectionsSandbox();
  std::vector<StartIconsSandbox> DBGetSandboxStartIcons();
  int DBGetSandboxCount();
  // Discovered sandbox items in name order of the interface language.
  std::vector<StartIconsSandbox> DBGetSandboxStartIconsCollected();
  int DBGetSandboxCollectedCount();
  // Marks a sandbox item discovered; an item already discovered keeps its value.
  void DBSetSandboxCollected(const std::string& result, int order);
  // Labels of the discovered sandbox items, in table order.
  std::vector<std::string> DBGetSandboxCollected();
  // The makeable recipe whose ingredients come earliest among the discovered items, if any.
  std::optional<ConnectionsSandbox> DBGetSandboxHint();
  // The first recipe stored with pair `conn` ("a,b"), if any.
  std::optional<ConnectionsSandbox> DBGetSandboxHintSelected(const std::string& conn);
  // Every makeable recipe once, in the order the hint search visits the pairs.
  std::vector<ConnectionsSandbox> DBGetBookResult();

  // Runs the writes `writes` makes as one transaction: all of them are stored or none (a
  // reward and what records it). False, with nothing stored, when one of them failed.
  bool InOneTransaction(const std::function<void()>& writes);

  // Makes the next initialisation of the access layer start from a fresh shipped copy.
  void ResetDB();
  // Carries progress into a newer shipped database (at start, before the menu). The new
  // copy replaces the working one only once all progress is in it; on any failure the
  // working copy stays as it was and the next start tries again.
  void UpdateDatabase();
  // Marks every item of every finished level, in all worlds, as collected.
  void UpdateCollection();

 private:
  // First row of a single-column read, or a default record when there is none.
  template <class T>
  T FirstRow(const std::string& sql);
};

}  // namespace game

/*
 * Holds the server database's tables as one SQL script, brings an older database up to the same
 * columns, and empties it again for tests. Create runs the script first and then looks at three
 * tables for columns that older databases lack, adding them in place so that existing rows stay.
 * Clear walks the list from Tables, so it relies on Create having run on that database. The
 * script, the column checks and the list are kept in step by hand: a change to one usually needs a
 * change to the others.
 */
#include "Schema.h"

#include "Db.h"

namespace {

// Every statement can run again on a database already in use: tables and indexes are made only
// where missing. cloud_saves may name cloud_save_history before it exists, because SQLite looks up
// a parent table only when rows change. history_id has no ON DELETE action, so with foreign keys
// enforced a history row cannot be deleted while a save still points to it. chat.uid references
// nothing, so chat lines outlive their account. NOCASE makes the usernames "Anna" and "anna"
// collide. The pair key of arena_offers allows one row for each uid and def_uid.
const char* kSchema = R"SQL(
CREATE TABLE IF NOT EXISTS accounts (
  uid INTEGER PRIMARY KEY AUTOINCREMENT,
  username TEXT NOT NULL UNIQUE COLLATE NOCASE,
  password_hash TEXT NOT NULL,
  email TEXT NOT NULL DEFAULT '',
  banned INTEGER NOT NULL DEFAULT 0,
  created TEXT NOT NULL DEFAULT ''
);
CREATE TABLE IF NOT EXISTS tokens (
  hash TEXT PRIMARY KEY,
  uid INTEGER NOT NULL REFERENCES accounts(uid) ON DELETE CASCADE,
  expiry INTEGER NOT NULL,
  revoked INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS cloud_saves (
  uid INTEGER PRIMARY KEY REFERENCES accounts(uid) ON DELETE CASCADE,
  data TEXT NOT NULL,
  device_uid TEXT NOT NULL,
  device_update TEXT NOT NULL,
  last_update TEXT NOT NULL,
  update_checksum TEXT NOT NULL,
  history_id INTEGER REFERENCES cloud_save_history(id)
);
CREATE TABLE IF NOT EXISTS cloud_save_history (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  uid INTEGER NOT NULL REFERENCES accounts(uid) ON DELETE CASCADE,
  data TEXT NOT NULL,
  device_uid TEXT NOT NULL,
  device_update TEXT NOT NULL,
  last_update TEXT NOT NULL,
  update_checksum TEXT NOT NULL,
  copy_shard INTEGER,
  copy_id INTEGER
);
CREATE TABLE IF NOT EXISTS arena (
  uid INTEGER PRIMARY KEY REFERENCES accounts(uid) ON DELETE CASCADE,
  name TEXT NOT NULL DEFAULT '',
  lvl INTEGER NOT NULL DEFAULT 0,
  data TEXT NOT NULL DEFAULT '',
  hclass INTEGER NOT NULL DEFAULT 0,
  mmr INTEGER NOT NULL DEFAULT 1000,
  win INTEGER NOT NULL DEFAULT 0,
  total INTEGER NOT NULL DEFAULT 0,
  last_match TEXT NOT NULL DEFAULT ''
);
CREATE TABLE IF NOT EXISTS matches (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  atk_uid INTEGER NOT NULL REFERENCES accounts(uid) ON DELETE CASCADE,
  def_uid INTEGER NOT NULL REFERENCES accounts(uid) ON DELETE CASCADE,
  result INTEGER NOT NULL,
  random INTEGER NOT NULL,
  atk_change INTEGER NOT NULL,
  def_change INTEGER NOT NULL,
  time TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS stats_rank (
  uid INTEGER PRIMARY KEY REFERENCES accounts(uid) ON DELETE CASCADE,
  invalid INTEGER NOT NULL DEFAULT 0,
  hp INTEGER NOT NULL DEFAULT 0,
  phys_atk INTEGER NOT NULL DEFAULT 0,
  attack_rating INTEGER NOT NULL DEFAULT 0,
  phys_def INTEGER NOT NULL DEFAULT 0,
  evasion INTEGER NOT NULL DEFAULT 0,
  attack_speed INTEGER NOT NULL DEFAULT 0,
  crit_chance INTEGER NOT NULL DEFAULT 0,
  updated TEXT NOT NULL DEFAULT ''
);
CREATE TABLE IF NOT EXISTS chat (
  n INTEGER PRIMARY KEY AUTOINCREMENT,
  uid INTEGER,
  t TEXT NOT NULL,
  s TEXT NOT NULL,
  c TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS mail (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  sender TEXT NOT NULL,
  content TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS rewards (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  uid INTEGER NOT NULL REFERENCES accounts(uid) ON DELETE CASCADE,
  title TEXT NOT NULL,
  msg TEXT NOT NULL,
  type TEXT NOT NULL,
  content TEXT NOT NULL,
  delivered INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS reward_deliveries (
  reward_id INTEGER PRIMARY KEY REFERENCES rewards(id) ON DELETE CASCADE,
  time TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS bans (
  uid INTEGER PRIMARY KEY REFERENCES accounts(uid) ON DELETE CASCADE,
  reason TEXT NOT NULL,
  time TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS config (
  key TEXT PRIMARY KEY,
  value TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS fg_accounts (
  uid INTEGER PRIMARY KEY,
  username TEXT NOT NULL UNIQUE COLLATE NOCASE,
  password_hash TEXT NOT NULL,
  name TEXT NOT NULL DEFAULT '',
  lvl INTEGER NOT NULL DEFAULT 1,
  mmr INTEGER NOT NULL DEFAULT 1000,
  win INTEGER NOT NULL DEFAULT 0,
  total INTEGER NOT NULL DEFAULT 0,
  updated INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS fg_matches (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  atk_uid INTEGER NOT NULL REFERENCES fg_accounts(uid) ON DELETE CASCADE,
  def_uid INTEGER NOT NULL REFERENCES fg_accounts(uid) ON DELETE CASCADE,
  result INTEGER NOT NULL,
  atk_change INTEGER NOT NULL,
  def_change INTEGER NOT NULL,
  cb TEXT NOT NULL,
  time TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS fg_pending_purchases (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  uid INTEGER NOT NULL,
  package TEXT NOT NULL,
  reclaimed INTEGER NOT NULL DEFAULT 0,
  time TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS arena_offers (
  uid INTEGER NOT NULL REFERENCES accounts(uid) ON DELETE CASCADE,
  def_uid INTEGER NOT NULL REFERENCES accounts(uid) ON DELETE CASCADE,
  name TEXT,
  lvl INTEGER,
  hclass INTEGER,
  data TEXT,
  PRIMARY KEY (uid, def_uid)
);
-- The size of each history copy, so that bounding the history reads no save text.
CREATE TABLE IF NOT EXISTS cloud_save_history_bytes (
  id INTEGER PRIMARY KEY REFERENCES cloud_save_history(id) ON DELETE CASCADE,
  bytes INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS cloud_save_history_by_uid ON cloud_save_history(uid, id);
CREATE INDEX IF NOT EXISTS matches_by_seed ON matches(random);
CREATE INDEX IF NOT EXISTS chat_by_sender ON chat(uid, t);
-- The request log lives in memory now; an older database's copy may hold passwords
-- that an earlier redaction missed.
DROP TABLE IF EXISTS request_log;
)SQL";

}  // namespace

// Works for a new database and an old one alike. On a new one the script already gives the tables
// their full columns, so the three checks find them and no ALTER runs.
void Schema::Create(Db& db) {
    // IF NOT EXISTS leaves an existing table exactly as it is, even when its columns differ from
    // the script. A column added to the script therefore also needs a check below.
    db.Script(kSchema);
    // One kept from before a save's text lived once, in its history row.
    bool linked = false;
    // table_info gives one row for each column. SQLite has no ADD COLUMN IF NOT EXISTS, and adding
    // a column twice is an error, so the name is looked up first.
    for (const auto& column : db.Query("PRAGMA table_info(cloud_saves)"))
        linked = linked || column["name"] == "history_id";
    // Old saves get NULL here, which SQLite requires of an added column with REFERENCES while
    // foreign keys are on. The left join in kSaveWithText then finds no history row, and kSaveText
    // falls back to the save's own data.
    if (!linked) db.Script("ALTER TABLE cloud_saves ADD COLUMN history_id INTEGER REFERENCES cloud_save_history(id)");
    // One kept from before an offer kept the hero as offered.
    bool offeredHero = false;
    // The data column stands for all four that are added together below.
    for (const auto& column : db.Query("PRAGMA table_info(arena_offers)"))
        offeredHero = offeredHero || column["name"] == "data";
    // The columns allow NULL, so offers made earlier stay valid but carry no hero: NULL in these
    // fields means the offer kept none.
    if (!offeredHero)
        db.Script(
            "ALTER TABLE arena_offers ADD COLUMN name TEXT; ALTER TABLE arena_offers ADD COLUMN lvl INTEGER; "
            "ALTER TABLE arena_offers ADD COLUMN hclass INTEGER; ALTER TABLE arena_offers ADD COLUMN data TEXT");
    // One kept from before the text was written to a copy of its own (SaveCopies).
    bool copied = false;
    for (const auto& column : db.Query("PRAGMA table_info(cloud_save_history)"))
        copied = copied || column["name"] == "copy_id";
    // Earlier history rows keep NULL in both columns, which marks their text as still being in the
    // row's own data rather than in a shard.
    if (!copied)
        db.Script(
            "ALTER TABLE cloud_save_history ADD COLUMN copy_shard INTEGER; "
            "ALTER TABLE cloud_save_history ADD COLUMN copy_id INTEGER");
}

// Clear deletes from each name given here, so a table missing from the list keeps its rows through
// a reset, and a name without a table makes the DELETE fail. The list is built once, at the first
// call, and the reference stays valid while the program runs.
const std::vector<std::string>& Schema::Tables() {
    static const std::vector<std::string> tables = {"accounts",
                                                    "tokens",
                                                    "cloud_saves",
                                                    "cloud_save_history",
                                                    "arena",
                                                    "matches",
                                                    "stats_rank",
                                                    "chat",
                                                    "mail",
                                                    "rewards",
                                                    "reward_deliveries",
                                                    "bans",
                                                    "config",
                                                    "arena_offers",
                                                    "cloud_save_history_bytes",
                                                    "fg_accounts",
                                                    "fg_matches",
                                                    "fg_pending_purchases"};
    return tables;
}

// Rows go but tables, columns and indexes stay, so Create need not run again. The save texts in
// the shards of SaveCopies are not touched here; they have a Clear of their own.
void Schema::Clear(Db& db) {
    db.Script("PRAGMA foreign_keys = OFF");
    for (const auto& table : Tables()) db.Script("DELETE FROM " + table);  // names are our own constants
    // SQLite keeps the AUTOINCREMENT counters in sqlite_sequence. Without this delete, ids after a
    // reset would go on from the old highest value instead of starting at 1.
    db.Script("DELETE FROM sqlite_sequence; PRAGMA foreign_keys = ON");
}

// __test/...: only with --test-hooks. Tests reset the server, set its clock and
// configuration, seed rows, inject faults and read tables (the request log among
// them). Hooks answer the usual envelope; table reads carry the rows as JSON text.
#include <algorithm>

#include "Crypto.h"
#include "GameServer.h"
#include "Schema.h"

namespace {

// A field that gives no number counts as def instead of being refused, so a seed hook only needs
// the fields its test cares about.
long long IntOr(const Form& form, const std::string& name, long long def) { return form.Int(name).value_or(def); }

// Tables are only part of what a test can change: the clock, the faults, the request log, the
// login cache and the secret attempts are held by the server object and are cleared one by one. A
// new piece of such state needs its own call here, or it leaks into the next test.
Reply Reset(Call& c) {
    c.server.TrimHistories();
    Schema::Clear(c.db());
    c.server.copies().Clear();
    c.server.clock().SetReal();
    c.server.faults().Clear();
    c.server.faults().Release();
    c.server.ForgetSecretAttempts();
    c.server.requestLog().Clear();
    c.server.loginCache().Forget();
    return Reply::Ok();
}

// A non-empty "fixed" wins over "offset". With neither field the offset becomes 0. The answer
// carries the time the clock now gives, so the test sees the effect of its call.
Reply SetClock(Call& c) {
    if (auto fixed = c.form.Find("fixed"); fixed && !fixed->empty()) {
        auto when = Clock::Parse(*fixed);
        // The time is parsed before the clock is touched, so a refused call leaves the clock as it
        // was.
        if (!when) return Reply::Refuse("bad time");
        c.server.clock().SetFixed(*when);
    } else {
        c.server.clock().SetOffset(IntOr(c.form, "offset", 0));
    }
    return Reply::Ok(c.server.clock().NowText());
}

Reply SetConfig(Call& c) {
    const std::string key = c.form.Get("key");
    // Only the key is checked. The value is stored as given, and a missing one is whatever Get
    // answers for it.
    if (!GameServer::KnownConfigKey(key)) return Reply::Refuse("unknown key");
    c.db().Exec("INSERT OR REPLACE INTO config (key, value) VALUES (?, ?)", {key, c.form.Get("value")});
    return Reply::Ok();
}

Reply SeedAccount(Call& c) {
    const std::string password = c.form.Get("password");
    // The password is copied out of the form first, so the work passed to Unlocked uses that local
    // copy and nothing of the call. The insert comes after it, with the finished hash.
    const std::string hash = c.Unlocked([&] { return Crypto::HashPassword(password); });
    c.db().Exec(
        "INSERT INTO accounts (username, password_hash, email, banned, created) VALUES (?, ?, ?, ?, ?)",
        {c.form.Get("username"), hash, c.form.Get("email"), IntOr(c.form, "banned", 0), c.server.clock().NowText()});
    // The new uid goes back as text, for the test to pass to the other hooks.
    return Reply::Ok(std::to_string(c.db().LastId()));
}

// Writes a whole row: seeding the same player again does not keep earlier values, and fields left
// out return to their defaults. Those are 0 for the numbers, except mmr, which starts at 1000.
Reply SeedArena(Call& c) {
    c.db().Exec(
        "INSERT OR REPLACE INTO arena (uid, name, lvl, data, hclass, mmr, win, total, last_match) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {IntOr(c.form, "uid", 0), c.form.Get("name"), IntOr(c.form, "lvl", 0), c.form.Get("data"),
         IntOr(c.form, "hclass", 0), IntOr(c.form, "mmr", 1000), IntOr(c.form, "win", 0), IntOr(c.form, "total", 0),
         c.form.Get("last_match")});
    return Reply::Ok();
}

// A plain INSERT, so calling it twice with the same fields gives the player two rewards.
Reply SeedReward(Call& c) {
    c.db().Exec(
        "INSERT INTO rewards (uid, title, msg, type, content) VALUES (?, ?, ?, ?, ?)",
        {IntOr(c.form, "uid", 0), c.form.Get("title"), c.form.Get("msg"), c.form.Get("type"), c.form.Get("content")});
    return Reply::Ok(std::to_string(c.db().LastId()));
}

// Only these two columns are given, so the others take the defaults of the table.
Reply SeedMail(Call& c) {
    c.db().Exec("INSERT INTO mail (sender, content) VALUES (?, ?)", {c.form.Get("sender"), c.form.Get("content")});
    return Reply::Ok(std::to_string(c.db().LastId()));
}

// The uid is NULL, so the line belongs to no account. Its time comes from the server's clock, so
// SetClock first is the way to date it.
Reply SeedChat(Call& c) {
    c.db().Exec("INSERT INTO chat (uid, t, s, c) VALUES (NULL, ?, ?, ?)",
                {c.server.clock().NowText(), c.form.Get("s"), c.form.Get("c")});
    return Reply::Ok(std::to_string(c.db().LastId()));
}

// Goes around the checks of the submit route, so a test can store values that route refuses, such
// as a negative stat. To show up in the ranking the uid also needs an account, as the ranking
// joins on it.
Reply SeedStats(Call& c) {
    c.db().Exec(
        "INSERT OR REPLACE INTO stats_rank (uid, invalid, hp, phys_atk, attack_rating, phys_def, evasion, "
        "attack_speed, crit_chance, updated) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {IntOr(c.form, "uid", 0), IntOr(c.form, "invalid", 0), IntOr(c.form, "hp", 0), IntOr(c.form, "phys_atk", 0),
         IntOr(c.form, "attack_rating", 0), IntOr(c.form, "phys_def", 0), IntOr(c.form, "evasion", 0),
         IntOr(c.form, "attack_speed", 0), IntOr(c.form, "crit_chance", 0), c.server.clock().NowText()});
    return Reply::Ok();
}

Reply Ban(Call& c) {
    const long long uid = IntOr(c.form, "uid", 0);
    // The flag, the ban record and the revoked tokens are committed together, so no reader finds a
    // banned account whose tokens still count.
    Transaction tx(c.db());
    c.db().Exec("UPDATE accounts SET banned = 1 WHERE uid = ?", {uid});
    c.db().Exec("INSERT OR REPLACE INTO bans (uid, reason, time) VALUES (?, ?, ?)",
                {uid, c.form.Get("reason"), c.server.clock().NowText()});
    c.db().Exec("UPDATE tokens SET revoked = 1 WHERE uid = ?", {uid});
    tx.Commit();
    return Reply::Ok();
}

// Ends the player's sessions without a ban. A uid with no tokens changes nothing and still gets
// Ok.
Reply RevokeTokens(Call& c) {
    c.db().Exec("UPDATE tokens SET revoked = 1 WHERE uid = ?", {IntOr(c.form, "uid", 0)});
    return Reply::Ok();
}

Reply ReadTable(Call& c) {
    const std::string name = c.form.Get("name");
    c.server.TrimHistories();  // what the background thread would soon have done
    // This name has to be answered before the check against the schema's tables, as its rows come
    // from the server object and not from a query.
    if (name == "request_log") return Reply::OkJson(c.server.requestLog().Rows());  // kept in memory
    const auto& tables = Schema::Tables();
    // A table name cannot be bound as a parameter and is joined into the SQL below, so only names
    // from the schema's own list may pass this point.
    if (std::find(tables.begin(), tables.end(), name) == tables.end()) return Reply::Refuse("unknown table");
    // The records and the history with their save's text, wherever it is kept.
    auto withText = [&](nlohmann::json rows) {
        for (auto& row : rows) {
            // SaveText gets the whole row, so it runs before the two columns that say where a copy
            // lies are dropped. The test then sees the same shape wherever the text is kept.
            row["data"] = c.server.SaveText(row);
            row.erase("copy_shard");
            row.erase("copy_id");
        }
        return Reply::OkJson(rows);
    };
    if (name == "cloud_saves")
        return withText(c.db().Query(std::string("SELECT s.uid, ") + Schema::kSaveText + " AS data, " +
                                     Schema::kSaveCopy +
                                     ", s.device_uid, s.device_update, s.last_update, "
                                     "s.update_checksum, s.history_id " +
                                     Schema::kSaveWithText + "ORDER BY s.rowid"));
    if (name == "cloud_save_history") return withText(c.db().Query("SELECT * FROM cloud_save_history ORDER BY rowid"));
    // Rows come in rowid order, so a test can compare them by position.
    return Reply::OkJson(c.db().Query("SELECT * FROM " + name + " ORDER BY rowid"));
}

// With only a kind and a path the fault has status 200, no delay and a count of 1.
Reply AddFault(Call& c) {
    Fault fault;
    fault.kind = c.form.Get("kind");
    if (!Faults::KnownKind(fault.kind)) return Reply::Refuse("unknown fault");
    fault.state = static_cast<int>(IntOr(c.form, "state", 0));
    fault.status = static_cast<int>(IntOr(c.form, "status", 200));
    // Both ends are allowed: 100 and 599 pass, 99 and 600 are refused. The fault is added only
    // after this, so a refused call leaves none behind.
    if (fault.status < 100 || fault.status > 599) return Reply::Refuse("bad status");
    fault.msg = c.form.Get("msg");
    fault.delayMs = static_cast<int>(IntOr(c.form, "ms", 0));
    fault.remaining = static_cast<int>(IntOr(c.form, "count", 1));
    c.server.faults().Add(c.form.Get("path"), fault);
    return Reply::Ok();
}

// Joins three checks into one text, which is "ok" only when all of them pass. Two orphaned rows in
// a sound database give "ok (2 rows without their parent)", so a test must compare the whole text
// and not just its start.
Reply Integrity(Call& c) {
    c.server.TrimHistories();
    auto rows = c.db().Query("PRAGMA integrity_check");
    std::string result = rows.empty() ? "" : rows[0].begin()->get<std::string>();
    auto orphans = c.db().Query("PRAGMA foreign_key_check");
    if (!orphans.empty()) result += " (" + std::to_string(orphans.size()) + " rows without their parent)";
    if (const std::string copies = c.server.copies().Integrity(); copies != "ok") result += "; " + copies;
    return Reply::Ok(result);
}

// The write-ahead log's limit, lowered so that a test reaches it (field "bytes").
Reply SetLogLimit(Call& c) {
    // No default here: a missing field is refused, as are zero and negative numbers.
    auto bytes = c.form.Int("bytes");
    if (!bytes || *bytes <= 0) return Reply::Refuse("bad bytes");
    c.server.SetLogRestartBytes(*bytes);
    return Reply::Ok();
}

}  // namespace

void RegisterTestHooks(GameServer& server) {
    server.AddTestHook("__test/reset", Reset);
    server.AddTestHook("__test/clock", SetClock);
    server.AddTestHook("__test/config", SetConfig);
    server.AddTestHook("__test/seed_account", SeedAccount);
    server.AddTestHook("__test/seed_arena", SeedArena);
    server.AddTestHook("__test/seed_reward", SeedReward);
    server.AddTestHook("__test/seed_mail", SeedMail);
    server.AddTestHook("__test/seed_chat", SeedChat);
    server.AddTestHook("__test/seed_stats", SeedStats);
    server.AddTestHook("__test/ban", Ban);
    server.AddTestHook("__test/revoke_tokens", RevokeTokens);
    server.AddTestHook("__test/table", ReadTable);
    server.AddTestHook("__test/fault", AddFault);
    server.AddTestHook("__test/integrity", Integrity);
    server.AddTestHook("__test/log_limit", SetLogLimit);
}

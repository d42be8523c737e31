// kestrivonre/...: the first-generation server. One form path dispatched on
// act/med/type/iap, answered with {"rs": code, "msg": text}; data payloads travel as
// JSON text inside msg. Beside it the ping (bare "1") and the news text.
#include <algorithm>
#include <cmath>

#include "Crypto.h"
#include "GameServer.h"
#include "platform/regex/Regex.h"

namespace {

// These codes travel in "rs" while the HTTP status stays 200, even for a failure. kFailed answers
// a recognised action that could not be carried out, kRefused a form that matches no action at
// all.
enum RsCode {
    kDbFailed = 1001,
    kUserExists = 1002,
    kRegistered = 1003,
    kRegisterFailed = 1004,
    kLoggedIn = 1005,
    kLoginFailed = 1006,
    kDone = 1007,
    kFailed = 1008,
    kRefused = 1009,
};

Reply Rs(int code, const std::string& msg = "") { return Reply{200, Reply::Dump({{"rs", code}, {"msg", msg}})}; }
// The payload is dumped to text, and Rs then dumps that text again as a string, so the client has
// to parse twice: {"win":3} arrives as "msg":"{\"win\":3}".
Reply Done(const nlohmann::json& payload) { return Rs(kDone, Reply::Dump(payload)); }

// Whole-text matches, as the account routes' checks.
bool ValidUserName(const std::string& text) {
    // One letter and then 4 to 14 letters or digits, so 5 to 15 characters. The pattern is static
    // and is built on the first call only.
    static const Regex pattern(R"(\A[a-zA-Z][0-9a-zA-Z]{4,14}\z)");
    return pattern.IsMatch(text);
}
bool ValidPassword(const std::string& text) {
    static const Regex pattern(R"(\A[0-9a-zA-Z]{5,15}\z)");
    return pattern.IsMatch(text);
}

// Gives null both for a missing uid and for a uid without a row, so callers need a single is_null
// test. The password hash is left out of the columns, which keeps it away from the replies built
// from this row.
nlohmann::json Account(Call& c, const std::optional<long long>& uid) {
    if (!uid) return nullptr;
    return c.db().One("SELECT uid, username, name, lvl, mmr, win, total, updated FROM fg_accounts WHERE uid = ?",
                      {*uid});
}

// Falls back to the username while no display name is set. Any query whose rows come here must
// select both name and username.
std::string NameOf(const nlohmann::json& account) {
    const std::string name = account["name"].get<std::string>();
    return name.empty() ? account["username"].get<std::string>() : name;
}

// Draws until a uid is free. The check reserves nothing, so Register calls this inside the
// transaction that also inserts the row.
long long NewUid(Call& c) {
    for (;;) {
        const long long uid = 1 + Crypto::RandomBelow(2147483647LL);  // 1..2^31-1
        if (c.db().One("SELECT uid FROM fg_accounts WHERE uid = ?", {uid}).is_null()) return uid;
    }
}

Reply Register(Call& c) {
    const std::string username = c.form.Get("un");
    const std::string password = c.form.Get("pw");
    if (!ValidUserName(username) || !ValidPassword(password)) return Rs(kRegisterFailed);
    // This early look spares a taken name the cost of the password hash. It decides nothing for
    // good, since the name is checked again after the hash.
    if (!c.db().One("SELECT uid FROM fg_accounts WHERE username = ?", {username}).is_null()) return Rs(kUserExists);
    const std::string hash = c.Unlocked([&] { return Crypto::HashPassword(password); });
    // Another registration may have taken the name (or the uid) meanwhile.
    Transaction tx(c.db());
    if (!c.db().One("SELECT uid FROM fg_accounts WHERE username = ?", {username}).is_null()) return Rs(kUserExists);
    c.db().Exec("INSERT INTO fg_accounts (uid, username, password_hash, updated) VALUES (?, ?, ?, ?)",
                {NewUid(c), username, hash, c.server.clock().Now()});
    tx.Commit();
    return Rs(kRegistered);
}

// An unknown name and a wrong password get the same kLoginFailed, so the reply does not tell which
// of the two it was.
Reply Login(Call& c) {
    const std::string username = c.form.Get("un");
    const std::string password = c.form.Get("pw");
    auto account = c.db().One("SELECT uid, password_hash FROM fg_accounts WHERE username = ?", {username});
    const std::string hash = account.is_null() ? "" : account["password_hash"].get<std::string>();
    const bool good = c.Unlocked([&] {
        if (hash.empty()) {
            // An unknown name still goes through a password verification instead of returning at
            // once, so that it is not told apart by a quick answer.
            Crypto::VerifyDummy(password);
            return false;
        }
        return Crypto::VerifyPassword(hash, password);
    });
    if (!good) return Rs(kLoginFailed);
    // The account cannot be null here: good needs a non-empty hash, and that comes only from a row
    // that was found.
    return Rs(kLoggedIn, std::to_string(account["uid"].get<long long>()));
}

// Counts the accounts ahead and adds one. Equal ratings go to the lower uid, as in the ORDER BY of
// Top10, and the two must stay in step. With ratings 1200 (uid 3), 1000 (uid 5) and 1000 (uid 9),
// uid 9 has two ahead and ranks 3.
long long RankOf(Call& c, const nlohmann::json& account) {
    auto row = c.db().One("SELECT COUNT(*) AS better FROM fg_accounts WHERE mmr > ? OR (mmr = ? AND uid < ?)",
                          {account["mmr"], account["mmr"], account["uid"]});
    return row["better"].get<long long>() + 1;
}

Reply UserData(Call& c) {
    auto account = Account(c, c.form.Int("uid"));
    if (account.is_null()) return Rs(kFailed);
    return Done({{"name", NameOf(account)},
                 {"update", account["updated"]},
                 {"total", account["total"]},
                 {"win", account["win"]},
                 {"mmr", account["mmr"]},
                 {"rank", RankOf(c, account)}});
}

Reply Top10(Call& c) {
    nlohmann::json datas = nlohmann::json::array();
    for (const auto& row :
         c.db().Query("SELECT uid, username, name, mmr FROM fg_accounts ORDER BY mmr DESC, uid ASC LIMIT ?",
                      {c.server.ConfigInt("top_count")}))
        datas.push_back({{"uid", row["uid"]}, {"name", NameOf(row)}, {"mmr", row["mmr"]}});
    return Done({{"datas", datas}});
}

// Offers up to five other accounts nearest in rating, above or below. For a player at 1000,
// ratings 990 and 1010 are equally near and the lower uid comes first. With nobody else on the
// ladder the list is empty and the reply is still kDone.
Reply Opponents(Call& c) {
    auto account = Account(c, c.form.Int("uid"));
    if (account.is_null()) return Rs(kFailed);
    nlohmann::json datas = nlohmann::json::array();
    for (const auto& row :
         c.db().Query("SELECT uid, username, name, mmr, lvl, win, total FROM fg_accounts WHERE uid <> ? "
                      "ORDER BY ABS(mmr - ?) ASC, uid ASC LIMIT 5",
                      {account["uid"], account["mmr"]}))
        datas.push_back({{"uid", row["uid"]},
                         {"mmr", row["mmr"]},
                         {"name", NameOf(row)},
                         {"level", row["lvl"]},
                         {"win", row["win"]},
                         {"total", row["total"]}});
    return Done({{"datas", datas}});
}

Reply UploadHero(Call& c) {
    auto uid = c.form.Int("uid");
    auto lvl = c.form.Int("lvl");
    if (!uid || !lvl || *lvl < 1 || *lvl > c.server.ConfigInt("max_level")) return Rs(kFailed);
    const int changed =
        c.db().Exec("UPDATE fg_accounts SET lvl = ?, updated = ? WHERE uid = ?", {*lvl, c.server.clock().Now(), *uid});
    // No changed row means that the uid has no account.
    return changed > 0 ? Rs(kDone) : Rs(kFailed);
}

// A fighter's sheet from its level alone: min damage, max damage, defense, hit points,
// attack rating, attack speed, critical chance (percent).
std::vector<int> Sheet(long long level) {
    // Clamped while still a long long, so that a huge level cannot overflow the int. Fight reads
    // the result by position, so the order of the entries must hold. Level 10 gives 24, 38, 12,
    // 270, 100, 100, 5.
    const int l = static_cast<int>(std::clamp<long long>(level, 1, 1000));
    return {4 + 2 * l, 8 + 3 * l, 2 + l, 90 + 18 * l, 60 + 4 * l, 100, 5};
}

// Alternating blows, the attacker first, until one side falls (or a turn cap, a loss
// of the attacker). Ten integers a turn: attacker, defender, turn (from 0: the game
// shows it plus one), double, regen, hit, critical, damage, damage reduced, killed (the
// side that fell, 0 while both stand).
std::vector<int> Fight(const std::vector<int>& a, const std::vector<int>& d) {
    std::vector<int> cb;
    // Slot 0 is a filler, so that sides 1 and 2 index the arrays directly with the same numbers
    // that go into the record.
    int hp[3] = {0, a[3], d[3]};
    const std::vector<int>* sheet[3] = {nullptr, &a, &d};
    for (int turn = 1; turn <= 200; ++turn) {
        const int atk = turn % 2 == 1 ? 1 : 2;
        // Turns 1 into 2 and 2 into 1.
        const int def = 3 - atk;
        const auto& s = *sheet[atk];
        const auto& t = *sheet[def];
        const bool hit = Crypto::RandomBelow(100) < 85;
        // A miss can never be critical, and it draws no second random number.
        const bool crit = hit && Crypto::RandomBelow(100) < s[6];
        int damage = 0, reduced = 0;
        if (hit) {
            // The + 1 makes the maximum damage reachable, since RandomBelow stops short of its
            // bound.
            int raw = s[0] + static_cast<int>(Crypto::RandomBelow(s[1] - s[0] + 1));
            if (crit) raw *= 2;
            // Half the defense is taken off, but a hit always costs at least 1 point. Between two
            // level 10 fighters a raw 30 loses min(29, 6) = 6 and deals 24. A raw 6 against
            // defense 102 loses min(5, 51) = 5 and deals 1.
            reduced = std::min(raw - 1, t[2] / 2);
            damage = raw - reduced;
            // Held at 0, because the test for a fallen side compares with exactly 0.
            hp[def] = std::max(0, hp[def] - damage);
        }
        const int killed = hp[def] == 0 ? def : 0;
        cb.insert(cb.end(), {atk, def, turn - 1, 0, 0, hit ? 1 : 0, crit ? 1 : 0, damage, reduced, killed});
        if (killed) break;
    }
    return cb;
}

Reply Match(Call& c) {
    // Both ratings are read inside the transaction: a match in parallel would be lost.
    Transaction tx(c.db());
    auto me = Account(c, c.form.Int("uid"));
    auto op = Account(c, c.form.Int("opid"));
    // A match against oneself is refused: both updates below would fall on the same row.
    if (me.is_null() || op.is_null() || me["uid"] == op["uid"]) return Rs(kFailed);
    const auto a = Sheet(me["lvl"].get<long long>());
    const auto d = Sheet(op["lvl"].get<long long>());
    const auto cb = Fight(a, d);
    // The last integer of the record is the killed side of the final turn. 2 means that the
    // defender fell; 0, at the turn cap, counts as a loss for the attacker. Fight plays at least
    // one turn, so the record is never empty.
    const bool won = cb.back() == 2;
    // Elo, K = 32.
    const double ra = me["mmr"].get<double>(), rb = op["mmr"].get<double>();
    // Equal ratings expect 0.5, so a win moves 16 points. At 1000 against 1400 the attacker
    // expects about 0.09: a win brings 29 points, a loss costs 3.
    const double expected = 1.0 / (1.0 + std::pow(10.0, (rb - ra) / 400.0));
    long long delta = std::llround(32.0 * ((won ? 1.0 : 0.0) - expected));
    const long long myMmr = std::max(0LL, me["mmr"].get<long long>() + delta);
    const long long opMmr = std::max(0LL, op["mmr"].get<long long>() - delta);
    // Taken from the stored ratings and not from delta, because of the floor at 0: a player at 5
    // who loses 16 points ends at 0 with a change of -5, while the other side still gains 16.
    const long long myChange = myMmr - me["mmr"].get<long long>();
    const long long opChange = opMmr - op["mmr"].get<long long>();
    const long long now = c.server.clock().Now();
    c.db().Exec("UPDATE fg_accounts SET mmr = ?, total = total + 1, win = win + ?, updated = ? WHERE uid = ?",
                {myMmr, won ? 1 : 0, now, me["uid"]});
    c.db().Exec("UPDATE fg_accounts SET mmr = ?, total = total + 1, win = win + ?, updated = ? WHERE uid = ?",
                {opMmr, won ? 0 : 1, now, op["uid"]});
    // The result is 1 when the attacker won and 2 when the defender did. The turns are stored as
    // the JSON text of the same list that the reply carries.
    c.db().Exec(
        "INSERT INTO fg_matches (atk_uid, def_uid, result, atk_change, def_change, cb, time) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)",
        {me["uid"], op["uid"], won ? 1 : 2, myChange, opChange, Reply::Dump(cb), c.server.clock().NowText()});
    tx.Commit();
    auto hero = [](const nlohmann::json& account, const std::vector<int>& sheet) {
        return nlohmann::json{{"hname", NameOf(account)}, {"ilvl", account["lvl"]}, {"inf", sheet}};
    };
    return Done({{"atk", hero(me, a)}, {"def", hero(op, d)}, {"cb", cb}, {"mymmr", myChange}, {"opmmr", opChange}});
}

// Only reads, so asking again gives the same receipts until they are reclaimed. Having none is
// answered with kFailed, not with an empty list.
Reply CheckPurchases(Call& c) {
    auto uid = c.form.Int("uid");
    if (!uid) return Rs(kFailed);
    auto rows =
        c.db().Query("SELECT package FROM fg_pending_purchases WHERE uid = ? AND reclaimed = 0 ORDER BY id", {*uid});
    if (rows.empty()) return Rs(kFailed);
    nlohmann::json receipts = nlohmann::json::array();
    for (const auto& row : rows) receipts.push_back({{"package", row["package"]}});
    return Done({{"receipts", receipts}});
}

// Marks the pending purchases reclaimed in the same transaction that answers them, so a
// second device (or a second press) gets nothing.
Reply ReclaimPurchases(Call& c) {
    auto uid = c.form.Int("uid");
    if (!uid) return Rs(kFailed);
    Transaction tx(c.db());
    // The test for reclaimed = 0 sits in the update itself, so a repeated call changes no row and
    // ends in kFailed.
    const int changed =
        c.db().Exec("UPDATE fg_pending_purchases SET reclaimed = 1 WHERE uid = ? AND reclaimed = 0", {*uid});
    tx.Commit();
    return changed > 0 ? Rs(kDone) : Rs(kFailed);
}

// The account actions are told apart by med, the other act values by type. The iap field counts
// only while act is empty: act=match with iap=check never reaches CheckPurchases.
Reply Connection(Call& c) {
    const std::string act = c.form.Get("act");
    const std::string med = c.form.Get("med");
    const std::string type = c.form.Get("type");
    const std::string iap = c.form.Get("iap");
    if (act == "acc" && med == "reg") return Register(c);
    if (act == "acc" && med == "log") return Login(c);
    if (act == "data" && type == "udata") return UserData(c);
    if (act == "data" && type == "top10") return Top10(c);
    if (act == "data" && type == "mmr") return Opponents(c);
    if (act == "updata" && type == "hdata") return UploadHero(c);
    if (act == "match" && type == "mmr") return Match(c);
    if (act.empty() && iap == "check") return CheckPurchases(c);
    if (act.empty() && iap == "reclaim") return ReclaimPurchases(c);
    return Rs(kRefused);
}

long long IntOr(const Form& form, const std::string& name, long long def) { return form.Int(name).value_or(def); }

// __test/seed_fg_account: an account with its ladder fields; answers the uid.
Reply SeedAccount(Call& c) {
    const std::string password = c.form.Get("password");
    const std::string hash = c.Unlocked([&] { return Crypto::HashPassword(password); });
    const long long uid = c.form.Has("uid") ? IntOr(c.form, "uid", 0) : NewUid(c);
    c.db().Exec(
        "INSERT INTO fg_accounts (uid, username, password_hash, name, lvl, mmr, win, total, updated) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {uid, c.form.Get("username"), hash, c.form.Get("name"), IntOr(c.form, "lvl", 1), IntOr(c.form, "mmr", 1000),
         IntOr(c.form, "win", 0), IntOr(c.form, "total", 0), c.server.clock().Now()});
    return Reply::Ok(std::to_string(uid));
}

// The row starts with reclaimed = 0, so CheckPurchases lists it at once. The answer is the id of
// the new row.
Reply SeedPurchase(Call& c) {
    c.db().Exec("INSERT INTO fg_pending_purchases (uid, package, reclaimed, time) VALUES (?, ?, 0, ?)",
                {IntOr(c.form, "uid", 0), c.form.Get("package"), c.server.clock().NowText()});
    return Reply::Ok(std::to_string(c.db().LastId()));
}

}  // namespace

void RegisterLegacyRoutes(GameServer& server) {
    server.Add(ServerRoutes::ClassicPing, [](Call&) { return Reply::Text("1"); });
    // One path serves every action, so all of them are marked slow for the sake of Register and
    // Login, which hash passwords.
    server.Add(ServerRoutes::ClassicConnection, Connection, Work::Slow);
    server.Add(ServerRoutes::News, [](Call& c) { return Reply::Text(c.server.Config("news")); });
    if (server.testHooks()) {
        server.AddTestHook("__test/seed_fg_account", SeedAccount);
        server.AddTestHook("__test/seed_fg_purchase", SeedPurchase);
    }
}

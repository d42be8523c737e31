// ksv/...: the arena record, rankings, opponents and matches.
#include <cmath>
#include <cstdio>
#include <sstream>

#include "ArenaGuard.h"
#include "GameServer.h"

namespace {

constexpr size_t kMaxSnapshotBytes = 64u * 1024u;
// Counted in UTF-8 bytes after normalising: 32 plain Latin letters fit, but only ten characters of
// three bytes each.
constexpr size_t kMaxNameBytes = 32;
constexpr long long kRandomBound = 2147483647LL;  // seeds are in [0, 2^31 - 1)
// The scale of a rating change: a match between equal ratings moves each by 16, half of this.
constexpr double kEloK = 32.0;
constexpr const char* kTooManyPoints = "Invalid hero data: more attribute points than the level gives";
constexpr const char* kNotTheFight = "Result does not match the fight";

// A published hero as the referee rebuilds it.
ArenaReferee::Hero StoredHero(const nlohmann::json& row) {
    // Works on an arena row and on an offer row alike, because both queries in Match give the same
    // four column names.
    return {row["name"].get<std::string>(), static_cast<int>(row["lvl"].get<long long>()),
            static_cast<int>(row["hclass"].get<long long>()), row["data"].get<std::string>()};
}

// Leaves an existing record as it is, so routes can call it each time before they read or update
// the row.
void EnsureRecord(Db& db, long long uid) { db.Exec("INSERT OR IGNORE INTO arena (uid) VALUES (?)", {uid}); }

bool KnownClass(GameServer& server, long long id) {
    std::stringstream list(server.Config("classes"));
    std::string item;
    // Items are compared whole and as text: "1,2,3" knows 2, while "1, 2" does not, since the
    // space stays in the item.
    while (std::getline(list, item, ','))
        if (item == std::to_string(id)) return true;
    return false;
}

// A hero snapshot: equipment "#" skills "#" attributes, nine equipment slots joined
// by "|", five attribute counters.
bool SnapshotShape(const std::string& data) {
    std::vector<std::string> sections;
    std::stringstream in(data);
    std::string part;
    while (std::getline(in, part, '#')) sections.push_back(part);
    // getline yields no empty piece after a final separator: "a#b#" gives two parts, and this adds
    // the empty third one.
    if (!data.empty() && data.back() == '#') sections.push_back("");
    // An empty text has no sections and is refused here, so UpdateInfo cannot blank a published
    // snapshot.
    if (sections.size() != 3) return false;
    size_t bars = 0;
    for (char ch : sections[0]) bars += ch == '|';
    size_t commas = 0;
    for (char ch : sections[2]) {
        // Only the attribute section is limited to digits, minus signs and commas; the text of the
        // skills section is not looked at.
        if (ch == ',')
            ++commas;
        else if (!(ch >= '0' && ch <= '9') && ch != '-')
            return false;
    }
    // Eight bars separate nine slots, and four commas five counters.
    return bars == 8 && commas == 4;
}

// The arena name: the record's, or the account's user name.
const char* kNameColumn = "CASE WHEN r.name = '' THEN a.username ELSE r.name END";

Reply CreateId(Call& c) {
    auto uid = c.TokenUid();
    EnsureRecord(c.db(), *uid);
    return Reply::Ok(std::to_string(*uid));
}

Reply UpdateInfo(Call& c) {
    auto uid = c.TokenUid();
    // An empty optional means the field was not sent, and its stored value stays. All fields are
    // checked before the first write, so one bad field leaves the whole record unchanged.
    std::optional<long long> lvl, hclass;
    if (c.form.Has("lvl")) {
        lvl = c.form.Int("lvl");
        if (!lvl || *lvl < 1 || *lvl > c.server.ConfigInt("max_level")) return Reply::Refuse("Invalid level");
    }
    if (c.form.Has("class")) {
        hclass = c.form.Int("class");
        if (!hclass || !KnownClass(c.server, *hclass)) return Reply::Refuse("Invalid class");
    }
    std::optional<std::string> name;
    if (auto sent = c.form.Find("name")) {
        name = ArenaGuard::NormalName(*sent);
        // Measured on the normalised name, the one that is stored, because normalising can change
        // the length: a single ligature may become several letters.
        if (!name || name->empty() || name->size() > kMaxNameBytes) return Reply::Refuse("Invalid name");
    }
    auto data = c.form.Find("data");
    if (data && (data->size() > kMaxSnapshotBytes || !SnapshotShape(*data))) return Reply::Refuse("Invalid hero data");
    // The hero as it will stand, the fields sent over the stored ones: its attribute
    // points must fit its level.
    if (lvl || data || hclass) {
        // With only data sent and a stored level of 10, the new snapshot is checked against level
        // 10. Without a record the missing fields count as level 1, class 0 and no data.
        const auto stored = c.db().One("SELECT lvl, hclass, data FROM arena WHERE uid = ?", {*uid});
        ArenaReferee::Hero hero;
        hero.level = static_cast<int>(lvl ? *lvl : stored.is_null() ? 1 : stored["lvl"].get<long long>());
        hero.hclass = static_cast<int>(hclass ? *hclass : stored.is_null() ? 0 : stored["hclass"].get<long long>());
        hero.data = data ? *data : stored.is_null() ? "" : stored["data"].get<std::string>();
        // Refusal waits for the referee's thread, so the wait is done in Unlocked. It comes before
        // the transaction, which then covers only the writes.
        if (auto why = c.Unlocked([&] { return c.server.referee().Refusal(hero); })) {
            // The exact reason goes to the log, the client gets the fixed text.
            std::fprintf(stderr, "arena: refused hero of %lld: %s\n", *uid, why->c_str());
            return Reply::Refuse(kTooManyPoints);
        }
    }

    Transaction tx(c.db());
    // Creates the row the updates below need; for a new account they would otherwise match
    // nothing.
    EnsureRecord(c.db(), *uid);
    if (lvl) c.db().Exec("UPDATE arena SET lvl = ? WHERE uid = ?", {*lvl, *uid});
    if (name) c.db().Exec("UPDATE arena SET name = ? WHERE uid = ?", {*name, *uid});
    if (data) c.db().Exec("UPDATE arena SET data = ? WHERE uid = ?", {*data, *uid});
    if (hclass) c.db().Exec("UPDATE arena SET hclass = ? WHERE uid = ?", {*hclass, *uid});
    tx.Commit();
    return Reply::Ok();
}

Reply GetInfo(Call& c) {
    auto uid = c.TokenUid();
    EnsureRecord(c.db(), *uid);
    // The rank is one more than the number of unbanned players ahead, equal ratings going to the
    // lower uid. With uid 5 and uid 9 both at 1200 and uid 2 at 1100, the ranks are 1, 2 and 3.
    auto row =
        c.db().One(std::string("SELECT ") + kNameColumn +
                       " AS name, r.win, r.total, r.mmr, "
                       "(SELECT COUNT(*) FROM arena o JOIN accounts oa ON oa.uid = o.uid WHERE oa.banned = 0 AND "
                       "(o.mmr > r.mmr OR (o.mmr = r.mmr AND o.uid < r.uid))) + 1 "
                       "AS rank FROM arena r JOIN accounts a ON a.uid = r.uid WHERE r.uid = ?",
                   {*uid});
    return Reply::OkJson(row);
}

Reply Top10(Call& c) {
    auto uid = c.TokenUid();
    // Uses the same order as the rank in GetInfo, rating first and then the lower uid, so list
    // positions and ranks agree. Change both together.
    auto rows = c.db().Query(std::string("SELECT CAST(r.uid AS TEXT) AS uid, ") + kNameColumn +
                                 " AS name, r.lvl, r.mmr, r.last_match, r.hclass FROM arena r "
                                 "JOIN accounts a ON a.uid = r.uid WHERE a.banned = 0 "
                                 "ORDER BY r.mmr DESC, r.uid ASC LIMIT ?",
                             {c.server.ConfigInt("top_count")});
    // Sent as text, like the uid in each row, so the two can be compared directly.
    return Reply::OkJson({{"list", rows}, {"user_id", std::to_string(*uid)}});
}

Reply Opponents(Call& c) {
    auto uid = c.TokenUid();
    // Covers both reading the list and remembering it, so the offers on record are the ones sent.
    Transaction tx(c.db());
    EnsureRecord(c.db(), *uid);
    auto own = c.db().One("SELECT lvl, mmr FROM arena WHERE uid = ?", {*uid});
    // Nearest ratings come first: for a player at 1000, rivals at 1050, 980 and 1300 come as 980,
    // 1050, 1300. Despite its name absmmr keeps its sign, own minus theirs, so 1050 gives -50.
    // Records without a published hero are left out.
    auto rows = c.db().Query(std::string("SELECT CAST(r.uid AS TEXT) AS uid, r.mmr, ") + kNameColumn +
                                 " AS name, r.lvl AS level, r.win, r.total, ? - r.lvl AS diffLvl, "
                                 "? - r.mmr AS absmmr, r.data, r.hclass FROM arena r "
                                 "JOIN accounts a ON a.uid = r.uid "
                                 "WHERE r.uid <> ? AND a.banned = 0 AND r.data <> '' AND r.hclass > 0 "
                                 "ORDER BY ABS(r.mmr - ?) ASC, r.uid ASC LIMIT ?",
                             {own["lvl"], own["mmr"], *uid, own["mmr"], c.server.ConfigInt("opponent_count")});
    // A match is accepted only against one of these.
    ArenaGuard::RememberOffer(c.db(), *uid, rows);
    tx.Commit();
    return Reply::OkJson({{"list", rows}});
}

Reply Match(Call& c) {
    auto uid = c.TokenUid();
    // Every refusal goes to the server's log.
    const auto refuse = [&](const std::string& why) {
        // Logs the texts as posted, since the refusal may be that they did not parse.
        ArenaGuard::LogRefusedMatch(*uid, c.form.Get("def_uid"), c.form.Get("random"), c.form.Get("result"), why);
        return Reply::Refuse(why);
    };
    auto defUid = c.form.Int("def_uid");
    auto random = c.form.Int("random");
    auto result = c.form.Int("result");
    // The bound also makes the later cast to int exact: the largest seed accepted is 2147483646.
    if (!random || *random < 0 || *random >= kRandomBound) return refuse("Invalid match");
    if (!result || (*result != 1 && *result != 2)) return refuse("Invalid match");
    if (!defUid || *defUid == *uid) return refuse("Invalid opponent");

    // The match is fought again from both published heroes, outside any transaction;
    // a result other than the fight's is refused.
    const std::string heroSql = std::string("SELECT ") + kNameColumn +
                                " AS name, r.lvl, r.hclass, r.data FROM arena r JOIN accounts a ON a.uid = r.uid "
                                "WHERE r.uid = ? AND a.banned = 0";
    if (c.db().One(heroSql, {*defUid}).is_null()) return refuse("Player not found");
    // This first check spares a fight whose post would be refused anyway. It does not settle the
    // matter, as the tables can change during the fight, so it is repeated inside the transaction.
    if (auto why = ArenaGuard::MatchRefusal(c.db(), *uid, *defUid, *random)) return refuse(*why);
    // The defender as it was offered (the game fought that one), the attacker as it
    // stands (the game publishes its hero before it fights).
    const std::string offeredSql =
        "SELECT o.name, o.lvl, o.hclass, o.data FROM arena_offers o WHERE o.uid = ? AND o.def_uid = ? "
        "AND o.data IS NOT NULL";
    auto defHero = c.db().One(offeredSql, {*uid, *defUid});
    if (defHero.is_null()) defHero = c.db().One(heroSql, {*defUid});  // an offer kept from before
    const auto atkHero = c.db().One(heroSql, {*uid});
    // Other calls may write while the fight runs in Unlocked; atkHero and defHero are kept to be
    // compared with the rows afterwards.
    const int fought = c.Unlocked(
        [&] { return c.server.referee().Fight(StoredHero(atkHero), StoredHero(defHero), static_cast<int>(*random)); });
    // A fight that could not be held gives 0, which never equals a posted 1 or 2, so it is refused
    // here as well.
    if (fought != *result) {
        std::fprintf(stderr, "arena: match of %lld against %lld (random %lld): posted %lld, the fight gives %s\n", *uid,
                     *defUid, *random, *result,
                     fought == 0 ? "no result (a hero cannot be rebuilt)" : std::to_string(fought).c_str());
        return refuse(kNotTheFight);
    }

    // Both ratings and the guard's checks are read inside the transaction: a match in
    // parallel would be lost, or the same seed counted twice.
    Transaction tx(c.db());
    auto def = c.db().One("SELECT r.mmr FROM arena r JOIN accounts a ON a.uid = r.uid WHERE r.uid = ? AND a.banned = 0",
                          {*defUid});
    if (def.is_null()) return refuse("Player not found");
    if (auto why = ArenaGuard::MatchRefusal(c.db(), *uid, *defUid, *random)) return refuse(*why);
    // A hero published (or offered) again meanwhile is not the one fought.
    auto defNow = c.db().One(offeredSql, {*uid, *defUid});
    // Repeats the same two-step lookup as before the fight, so that an offer is compared with an
    // offer and an arena row with an arena row.
    if (defNow.is_null()) defNow = c.db().One(heroSql, {*defUid});
    // Compares the whole rows, so a change of name alone also asks for a new post.
    if (c.db().One(heroSql, {*uid}) != atkHero || defNow != defHero)
        return refuse("A hero changed during the fight: post it again");
    const long long atkOld = c.db().One("SELECT mmr FROM arena WHERE uid = ?", {*uid})["mmr"].get<long long>();
    const long long defOld = def["mmr"].get<long long>();
    // The attacker's expected score by the Elo formula: 0.5 for equal ratings, and about 0.24 for
    // 1000 against 1200.
    const double expected = 1.0 / (1.0 + std::pow(10.0, static_cast<double>(defOld - atkOld) / 400.0));
    const bool won = fought == 1;  // the re-fought result, which the post matched
    // The less expected the result, the larger the change. At 1000 against 1200, a win moves 32 *
    // 0.76, rounded to 24, and a loss 32 * 0.24, rounded to 8.
    const long long d = std::llround(kEloK * (won ? 1.0 - expected : expected));
    // Ratings stop at zero, so the two changes need not cancel out: a loser at 5 facing a change
    // of 16 drops by 5 while the winner still gains 16.
    const long long atkNew = std::max(0LL, won ? atkOld + d : atkOld - d);
    const long long defNew = std::max(0LL, won ? defOld - d : defOld + d);
    const std::string now = c.server.clock().NowText();
    c.db().Exec("UPDATE arena SET mmr = ?, total = total + 1, win = win + ?, last_match = ? WHERE uid = ?",
                {atkNew, won ? 1 : 0, now, *uid});
    // The defender's row mirrors the attacker's: a win is counted here when the attacker lost.
    c.db().Exec("UPDATE arena SET mmr = ?, total = total + 1, win = win + ?, last_match = ? WHERE uid = ?",
                {defNew, won ? 0 : 1, now, *defUid});
    // This row is what MatchRefusal finds when the same seed is posted again for the pair, so it
    // has to be committed together with the ratings. The changes are stored as applied, after the
    // stop at zero.
    c.db().Exec(
        "INSERT INTO matches (atk_uid, def_uid, result, random, atk_change, def_change, time) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)",
        {*uid, *defUid, fought, *random, atkNew - atkOld, defNew - defOld, now});
    tx.Commit();
    // Both numbers are sizes without a sign; the direction follows from who won.
    return Reply::OkJson({{"atk_mmr", std::llabs(atkNew - atkOld)}, {"def_mmr", std::llabs(defNew - defOld)}});
}

Reply HeroInfo(Call& c) {
    auto target = c.form.Int("uid");
    if (!target) return Reply::Refuse("Player not found");
    // Reads the hero of the posted uid, not the caller's. A banned account gives no row and so
    // gets the same answer as an unknown one.
    auto row = c.db().One(std::string("SELECT CAST(r.uid AS TEXT) AS uid, ") + kNameColumn +
                              " AS hname, r.data AS hdata, r.lvl AS hlvl, r.hclass FROM arena r "
                              "JOIN accounts a ON a.uid = r.uid WHERE r.uid = ? AND a.banned = 0",
                          {*target});
    if (row.is_null()) return Reply::Refuse("Player not found");
    return Reply::OkJson(row);
}

Reply Combat(Call& c) {
    auto uid = c.TokenUid();
    auto def = c.form.Int("def");
    if (!def || *def == *uid) return Reply::Refuse("Player not found");
    // Only the caller's record is created; an opponent without one is reported as not found.
    EnsureRecord(c.db(), *uid);
    const std::string sql = std::string("SELECT ") + kNameColumn +
                            " AS name, r.lvl, r.mmr FROM arena r JOIN accounts a ON a.uid = r.uid "
                            "WHERE r.uid = ? AND a.banned = 0";
    auto atk = c.db().One(sql, {*uid});
    auto other = c.db().One(sql, {*def});
    if (other.is_null()) return Reply::Refuse("Player not found");
    const long long atkLvl = atk["lvl"].get<long long>();
    const long long defLvl = other["lvl"].get<long long>();
    // Decided by level alone, with a tie going to the caller: 12 against 12 is won by the
    // attacker. No rating or match row is written.
    const std::string winner = atkLvl >= defLvl ? atk["name"].get<std::string>() : other["name"].get<std::string>();
    return Reply::Ok(atk["name"].get<std::string>() + " (level " + std::to_string(atkLvl) + ") fought " +
                     other["name"].get<std::string>() + " (level " + std::to_string(defLvl) + "): " + winner + " won");
}

}  // namespace

// None of these is given a Work kind; UpdateInfo and Match, which wait for the referee, do so
// inside Unlocked.
void RegisterArenaRoutes(GameServer& server) {
    server.Add(ServerRoutes::CreateID, CreateId);
    server.Add(ServerRoutes::UpdateMMRInfo, UpdateInfo);
    server.Add(ServerRoutes::GetMMRInfo, GetInfo);
    server.Add(ServerRoutes::GetTop10, Top10);
    server.Add(ServerRoutes::GetMMROpponents, Opponents);
    server.Add(ServerRoutes::UpdateMatchInfo, Match);
    server.Add(ServerRoutes::GetHeroInfo, HeroInfo);
    server.Add(ServerRoutes::Combat, Combat);
}

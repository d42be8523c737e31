// ksv/...: the stats ranking.
#include <set>

#include "GameServer.h"

namespace {

// Built once on the first call and read by both routes. Its order is the order of the stat columns
// in the INSERT of Submit, because the values are bound by position: moving a name here without
// moving the column would store one stat under another.
const std::vector<std::string>& StatFields() {
    static const std::vector<std::string> fields = {"hp",      "phys_atk",     "attack_rating", "phys_def",
                                                    "evasion", "attack_speed", "crit_chance"};
    return fields;
}

// Each field is checked before the single write, so a form with one bad stat leaves the stored row
// as it was.
Reply Submit(Call& c) {
    auto uid = c.TokenUid();
    auto invalid = c.form.Int("invalid");
    if (!invalid || (*invalid != 0 && *invalid != 1)) return Reply::Refuse("Invalid stats");
    Db::Params params = {*uid, *invalid};
    for (const auto& field : StatFields()) {
        auto value = c.form.Int(field);
        // The range is that of a non-negative signed 32-bit number: 2147483647 is accepted,
        // 2147483648 is refused.
        if (!value || *value < 0 || *value > 2147483647LL) return Reply::Refuse("Invalid stats");
        params.push_back(*value);
    }
    params.push_back(c.server.clock().NowText());
    c.db().Exec(
        "INSERT OR REPLACE INTO stats_rank (uid, invalid, hp, phys_atk, attack_rating, phys_def, evasion, "
        "attack_speed, crit_chance, updated) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        params);
    return Reply::Ok();
}

Reply Ranking(Call& c) {
    std::string column = c.server.Config("stats_column");
    bool known = false;
    for (const auto& field : StatFields()) known = known || field == column;
    if (!known) column = "phys_atk";  // the column name goes into the SQL: only our own names
    // The LEFT JOIN keeps a player who has no arena row: level and class become 0 and the
    // account's username stands in for the name. Equal values are ordered by the lower uid, so the
    // ten rows come in a fixed order.
    auto rows = c.db().Query(
        "SELECT CAST(s.uid AS TEXT) AS uid, COALESCE(r.lvl, 0) AS hlvl, "
        "CASE WHEN COALESCE(r.name, '') = '' THEN a.username ELSE r.name END AS hname, "
        "COALESCE(r.hclass, 0) AS hclass, s." +
        column +
        " AS val FROM stats_rank s JOIN accounts a ON a.uid = s.uid LEFT JOIN arena r ON r.uid = s.uid "
        "WHERE s.invalid = 0 AND a.banned = 0 ORDER BY s." +
        column + " DESC, s.uid ASC LIMIT 10");
    return Reply::OkJson({{"ranks", rows}});
}

}  // namespace

void RegisterStatsRoutes(GameServer& server) {
    server.Add(ServerRoutes::SubmitStatsRank, Submit);
    server.Add(ServerRoutes::GetStatsRank, Ranking);
}

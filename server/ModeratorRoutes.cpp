// index.php/admin/...: the moderator API. Its replies carry no envelope: the secret
// check and the ban answer the bare body "1" or "0", the lookups the bare record
// {uid, hname, hdata, hlvl, hclass} or an empty body.
#include <algorithm>

#include "ArenaGuard.h"
#include "GameServer.h"

namespace {

// The hero record of one player, banned ones included unless asked otherwise.
const char* kHeroColumns =
    "SELECT CAST(r.uid AS TEXT) AS uid, CASE WHEN r.name = '' THEN a.username ELSE r.name END AS hname, "
    "r.data AS hdata, r.lvl AS hlvl, r.hclass FROM arena r JOIN accounts a ON a.uid = r.uid ";

Reply Bare(const std::string& body) { return Reply::Text(body); }

Reply Record(const nlohmann::json& row) {
    if (row.is_null()) return Bare("");
    return Reply{200, Reply::Dump(row)};
}

SecretGuard::Verdict Secret(Call& c) { return c.server.ModeratorSecret(c.form.Get("secret"), c.peer); }

// A sender slowed by its wrong guesses is told at once how long to wait; its attempt
// was not compared.
Reply Slowed(const SecretGuard::Verdict& verdict) {
    Reply reply = Reply::Text("0", 429);
    const long long seconds = (verdict.wait.count() + 999) / 1000;
    reply.headers.push_back({"Retry-After", std::to_string(std::max(1LL, seconds))});
    return reply;
}

Reply CheckSecret(Call& c) {
    const auto verdict = Secret(c);
    if (verdict.Slowed()) return Slowed(verdict);
    return Bare(verdict.right ? "1" : "0");
}

Reply InfoByUid(Call& c) {
    auto uid = c.form.Int("uid");
    if (!uid) return Bare("");
    return Record(c.db().One(std::string(kHeroColumns) + "WHERE r.uid = ?", {*uid}));
}

Reply InfoByName(Call& c) {
    // Names are kept normalised: the name typed is looked up in the same form.
    const std::string name = ArenaGuard::NormalName(c.form.Get("name")).value_or("");
    if (name.empty()) return Bare("");
    return Record(c.db().One(std::string(kHeroColumns) +
                                 "WHERE a.banned = 0 AND (CASE WHEN r.name = '' THEN a.username ELSE r.name END) = ? "
                                 "ORDER BY r.uid ASC LIMIT 1",
                             {name}));
}

Reply BanUid(Call& c) {
    // The secret first: a wrong one learns nothing about which uids exist.
    const auto verdict = Secret(c);
    if (verdict.Slowed()) return Slowed(verdict);
    if (!verdict.right) return Bare("0");
    auto uid = c.form.Int("uid");
    if (!uid || c.db().One("SELECT uid FROM accounts WHERE uid = ?", {*uid}).is_null()) return Bare("0");
    Transaction tx(c.db());
    c.db().Exec("UPDATE accounts SET banned = 1 WHERE uid = ?", {*uid});
    c.db().Exec("INSERT OR REPLACE INTO bans (uid, reason, time) VALUES (?, ?, ?)",
                {*uid, c.form.Get("reason"), c.server.clock().NowText()});
    c.db().Exec("UPDATE tokens SET revoked = 1 WHERE uid = ?", {*uid});
    tx.Commit();
    return Bare("1");
}

}  // namespace

void RegisterModeratorRoutes(GameServer& server) {
    server.Add(ServerRoutes::CheckSecret, CheckSecret);
    server.Add(ServerRoutes::PlayerInfoByUid, InfoByUid);
    server.Add(ServerRoutes::PlayerInfoByName, InfoByName);
    server.Add(ServerRoutes::BanPlayerUid, BanUid);
}

// ksv/...: world chat, global mail and server rewards.
#include <cstdio>
#include <mutex>
#include <set>

#include "GameServer.h"
#include "GrowthLimits.h"

namespace {

constexpr size_t kMaxChatChars = 200;
constexpr int kChatPage = 50;

std::string Trim(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return "";
    size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

size_t Utf8Length(const std::string& text) {
    size_t n = 0;
    for (unsigned char ch : text) n += (ch & 0xC0) != 0x80;
    return n;
}

Reply SendChat(Call& c) {
    auto uid = c.TokenUid();
    if (!uid) return Reply::Refuse(GameServer::kBadToken);
    const std::string text = Trim(c.form.Get("chat"));
    if (text.empty() || Utf8Length(text) > kMaxChatChars) return Reply::Refuse("Chat must be 1-200 characters");
    const std::string now = c.server.clock().NowText();
    Transaction tx(c.db());
    // A flood would push everyone else's lines out of the page a poll reads.
    if (GrowthLimits::ChatFull(c.db(), *uid, now)) return Reply::Refuse(GrowthLimits::kChatTooFast);
    auto account = c.db().One("SELECT username FROM accounts WHERE uid = ?", {*uid});
    c.db().Exec("INSERT INTO chat (uid, t, s, c) VALUES (?, ?, ?, ?)", {*uid, now, account["username"], text});
    tx.Commit();
    return Reply::Ok();
}

Reply GetChat(Call& c) {
    long long from = c.form.Int("from_line").value_or(0);
    auto rows = c.db().Query("SELECT n, t, s, c FROM chat WHERE n >= ? ORDER BY n ASC LIMIT ?", {from, kChatPage});
    nlohmann::json chats = nlohmann::json::array();
    for (const auto& row : rows) chats.push_back(Reply::Dump(row));  // each line is itself a JSON text
    return Reply::OkJson({{"chats", chats}});
}

Reply GetMail(Call& c) {
    long long latest = c.form.Int("latest_id").value_or(0);
    auto rows = c.db().Query("SELECT sender, content FROM mail WHERE id > ? ORDER BY id ASC", {latest});
    return Reply::OkJson({{"mails", rows}});
}

// Rewards in a reply still being written: a second call meanwhile leaves them out,
// so each goes out at most once.
class RewardsInFlight {
public:
    // The ids not taken by another reply, now taken by this one.
    std::set<long long> Take(const std::set<long long>& ids) {
        std::lock_guard<std::mutex> lock(mutex_);
        std::set<long long> taken;
        for (long long id : ids)
            if (taken_.insert(id).second) taken.insert(id);
        return taken;
    }
    void Release(const std::set<long long>& ids) {
        std::lock_guard<std::mutex> lock(mutex_);
        for (long long id : ids) taken_.erase(id);
    }

private:
    std::mutex mutex_;
    std::set<long long> taken_;
};

RewardsInFlight& InFlight() {
    static RewardsInFlight rewards;
    return rewards;
}

Reply GetRewards(Call& c) {
    auto uid = c.TokenUid();
    // The game sends no acknowledgement: a reward is marked delivered once its reply
    // has been written out, and a reply that never got out keeps it for the next call.
    auto rows = c.db().Query(
        "SELECT id, title, msg, type, content FROM rewards WHERE uid = ? AND delivered = 0 ORDER BY id ASC", {*uid});
    std::set<long long> pending;
    for (const auto& row : rows) pending.insert(row["id"].get<long long>());
    const std::set<long long> ids = InFlight().Take(pending);
    nlohmann::json rewards = nlohmann::json::array();
    for (auto& row : rows) {
        if (!ids.count(row["id"].get<long long>())) continue;
        row.erase("id");
        rewards.push_back(row);
    }
    Reply reply = Reply::OkJson({{"rewards", rewards}});
    if (ids.empty()) return reply;
    GameServer* server = &c.server;
    reply.onWritten = [server, ids](bool written) {
        try {
            if (written) {
                Db& db = server->db();
                Transaction tx(db);
                const std::string now = server->clock().NowText();
                for (long long id : ids) {
                    db.Exec("UPDATE rewards SET delivered = 1 WHERE id = ?", {id});
                    db.Exec("INSERT OR IGNORE INTO reward_deliveries (reward_id, time) VALUES (?, ?)", {id, now});
                }
                tx.Commit();
            }
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", ServerRoutes::GetRewards.path, e.what());
        }
        InFlight().Release(ids);
    };
    return reply;
}

}  // namespace

void RegisterSocialRoutes(GameServer& server) {
    server.Add(ServerRoutes::SendChat, SendChat);
    server.Add(ServerRoutes::GetChat, GetChat);
    server.Add(ServerRoutes::GetMail, GetMail);
    server.Add(ServerRoutes::GetRewards, GetRewards);
}

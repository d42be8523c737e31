// ksv/...: world chat, global mail and server rewards.
#include "GameServer.h"
#include "GrowthLimits.h"

namespace {

// Counted in code points after trimming, not in bytes: 200 three-byte characters take 600 bytes
// and still pass.
constexpr size_t kMaxChatChars = 200;
constexpr int kChatPage = 50;

std::string Trim(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t\r\n");
    // Text of whitespace alone gives "", which SendChat refuses. Without this return, substr would
    // get npos as its start and throw.
    if (begin == std::string::npos) return "";
    size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx). A two-byte character such as
// C3 A9 adds one, for C3 alone.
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
    // Opened ahead of the flood check, so that the check and the insert belong to one transaction.
    Transaction tx(c.db());
    // A flood would push everyone else's lines out of the page a poll reads.
    if (GrowthLimits::ChatFull(c.db(), *uid, now)) return Reply::Refuse(GrowthLimits::kChatTooFast);
    // The name is stored with the line, so GetChat reads one table and old lines keep the name
    // they were sent under.
    auto account = c.db().One("SELECT username FROM accounts WHERE uid = ?", {*uid});
    c.db().Exec("INSERT INTO chat (uid, t, s, c) VALUES (?, ?, ?, ?)", {*uid, now, account["username"], text});
    tx.Commit();
    return Reply::Ok();
}

// from_line is inclusive: after a page that ends at n = 120, asking from 121 avoids a repeat.
// Oldest lines come first, so a reader 120 lines behind needs three polls.
Reply GetChat(Call& c) {
    long long from = c.form.Int("from_line").value_or(0);
    auto rows = c.db().Query("SELECT n, t, s, c FROM chat WHERE n >= ? ORDER BY n ASC LIMIT ?", {from, kChatPage});
    nlohmann::json chats = nlohmann::json::array();
    for (const auto& row : rows) chats.push_back(Reply::Dump(row));  // each line is itself a JSON text
    return Reply::OkJson({{"chats", chats}});
}

Reply GetMail(Call& c) {
    long long latest = c.form.Int("latest_id").value_or(0);
    // Exclusive, unlike from_line: latest_id 7 starts with mail 8.
    auto rows = c.db().Query("SELECT sender, content FROM mail WHERE id > ? ORDER BY id ASC", {latest});
    return Reply::OkJson({{"mails", rows}});
}

Reply GetRewards(Call& c) {
    auto uid = c.TokenUid();
    if (!uid) return Reply::Refuse(GameServer::kBadToken);
    // Delivered in the same transaction: the game sends no acknowledgement, so each
    // reward goes out at most once.
    Transaction tx(c.db());
    auto rows = c.db().Query(
        "SELECT id, title, msg, type, content FROM rewards WHERE uid = ? AND delivered = 0 ORDER BY id ASC", {*uid});
    nlohmann::json rewards = nlohmann::json::array();
    const std::string now = c.server.clock().NowText();
    for (auto& row : rows) {
        c.db().Exec("UPDATE rewards SET delivered = 1 WHERE id = ?", {row["id"]});
        c.db().Exec("INSERT INTO reward_deliveries (reward_id, time) VALUES (?, ?)", {row["id"], now});
        // Both writes above need the id, so it is dropped only now, before the row goes into the
        // reply.
        row.erase("id");
        rewards.push_back(row);
    }
    tx.Commit();
    return Reply::OkJson({{"rewards", rewards}});
}

}  // namespace

// The handlers have internal linkage, so a new one can be reached only once it is added here.
void RegisterSocialRoutes(GameServer& server) {
    server.Add("ksv/send_chat", SendChat);
    server.Add("ksv/get_chat", GetChat);
    server.Add("ksv/get_mail", GetMail);
    server.Add("ksv/get_rewards", GetRewards);
}

// vexa/...: accounts and the server clock; the ping and the version number beside them.
#include "Crypto.h"
#include "GameServer.h"
#include "GrowthLimits.h"
#include "platform/regex/Regex.h"

namespace {

// Whole-text matches (\A...\z: a line break at the end is refused too). The engine's
// expressions, not the standard library's, which cost a route file seconds to compile.
bool ValidCredential(const std::string& text) {
    static const Regex pattern(R"(\A[A-Za-z0-9_-]{4,16}\z)");
    return pattern.IsMatch(text);
}

bool PlausibleEmail(const std::string& text) {
    static const Regex pattern(R"(\A[A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(\.[A-Za-z0-9-]+)*\.[A-Za-z]{2,}\z)");
    // The length is tested first, so an overlong text never reaches the expression.
    return text.size() <= 254 && pattern.IsMatch(text);
}

Reply Register(Call& c) {
    const std::string username = c.form.Get("username");
    const std::string password = c.form.Get("password");
    const std::string email = c.form.Get("email");
    if (!ValidCredential(username) || !ValidCredential(password))
        return Reply::Refuse("Username and password are limited to 4-16 characters");
    if (!PlausibleEmail(email)) return Reply::Refuse("Please enter a valid email");
    // Asked before hashing, so a name already taken does not cost the slow hash.
    if (!c.db().One("SELECT uid FROM accounts WHERE username = ?", {username}).is_null())
        return Reply::Refuse("Username already exists");
    const std::string hash = c.Unlocked([&] { return Crypto::HashPassword(password); });
    // Another registration may have taken the name while the hash was computed.
    Transaction tx(c.db());
    if (!c.db().One("SELECT uid FROM accounts WHERE username = ?", {username}).is_null())
        return Reply::Refuse("Username already exists");
    c.db().Exec("INSERT INTO accounts (username, password_hash, email, created) VALUES (?, ?, ?, ?)",
                {username, hash, email, c.server.clock().NowText()});
    tx.Commit();
    return Reply::Ok();
}

Reply Login(Call& c) {
    const std::string username = c.form.Get("username");
    const std::string password = c.form.Get("password");
    if (c.form.Get("code") != c.server.Config("game_code")) return Reply::Refuse("Invalid game code");
    auto account = c.db().One("SELECT uid, password_hash, banned FROM accounts WHERE username = ?", {username});
    // An unknown name goes on with an empty hash and uid 0 instead of returning here; both stand
    // for "no account" below.
    const std::string hash = account.is_null() ? "" : account["password_hash"].get<std::string>();
    const long long uid = account.is_null() ? 0 : account["uid"].get<long long>();
    const long long now = c.server.clock().Now();
    LoginCache& verified = c.server.loginCache();
    // The cache is asked first, and only for an existing account; a hit skips the slow password
    // check, which otherwise runs in Unlocked.
    const bool good = (!hash.empty() && verified.Knows(uid, hash, password, now)) || c.Unlocked([&] {
        if (hash.empty()) {
            // An unknown name still goes through a verification call and then fails with the same
            // message as a wrong password, so the reply's text does not tell the two apart.
            Crypto::VerifyDummy(password);
            return false;
        }
        if (!Crypto::VerifyPassword(hash, password)) return false;
        verified.Remember(uid, hash, password, now);
        return true;
    });
    if (!good) return Reply::Refuse("Invalid username or password");
    // Tested only after the password was accepted, so the ban is told only to someone who knows
    // it. The account row is not null here, since a null one cannot make good true.
    if (account["banned"].get<long long>() != 0) return Reply::Refuse("Your account has been banned");
    const std::string token = Crypto::NewToken();
    Transaction tx(c.db());
    // The table holds the token's hash and the client gets the token itself, so every lookup has
    // to hash the posted token first, as Authenticate does.
    c.db().Exec("INSERT INTO tokens (hash, uid, expiry) VALUES (?, ?, ?)",
                {Crypto::TokenHash(token), uid, now + GameServer::kTokenLifetime});
    // Shares the insert's transaction, so the new token and the trimming are committed together.
    GrowthLimits::TrimTokens(c.db(), uid, now);
    tx.Commit();
    return Reply::Ok(token);
}

Reply Authenticate(Call& c) {
    auto uid = c.TokenUid();
    if (!uid) return Reply::Refuse("Session expired, please login again");
    const std::string token = c.form.Get("access_token");
    // The expiry slides: each successful call sets it to a full lifetime from now, while the token
    // stays the same.
    c.db().Exec("UPDATE tokens SET expiry = ? WHERE hash = ?",
                {c.server.clock().Now() + GameServer::kTokenLifetime, Crypto::TokenHash(token)});
    return Reply::Ok(token);
}

}  // namespace

void RegisterAccountRoutes(GameServer& server) {
    // Register and Login are marked slow because both may compute a password hash; Authenticate
    // only hashes a token.
    server.Add(ServerRoutes::Register, Register, Work::Slow);
    server.Add(ServerRoutes::Login, Login, Work::Slow);
    server.Add(ServerRoutes::Authenticate, Authenticate);
    server.Add(ServerRoutes::GetServerTime, [](Call& c) { return Reply::Ok(c.server.clock().NowText()); });
    server.Add(ServerRoutes::Ping, [](Call&) { return Reply::Text("1"); });
    server.Add(ServerRoutes::GetGameVersionNumb, [](Call& c) { return Reply::Ok(c.server.Config("version_numb")); });
}

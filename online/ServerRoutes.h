#pragma once
// The route table: every request the game's clients send and the local server
// (server/) answers, one row each. The game-server client (VexaManager), the
// first-generation client (ConnectAPI) and the moderator tool (GM_Editor) send by row;
// the local server registers its handlers by row and will not start with a row left
// without one; `kestrivon-tools server routes` prints the table. A path is written here
// and nowhere else.
//
// Columns of a row:
//   name    ServerRoutes::<name>, after the client operation that sends it
//   path    relative to the host's address
//   method  Get or Post (the server takes a post of a Get route as well)
//   token   None: no access token is sent. Sent: the stored token goes out even when
//           empty, and the handler judges it. Required: the client refuses at once,
//           sending nothing, when no token is stored; the server answers a bad one
//           "Error! Please login again!" before the handler runs.
//   host    Game (the game server), Classic (the first-generation server), News,
//           Moderator (the moderator API); one local server plays all four
//   reply   the record the reply is read into (NetworkMsg itself for a reply of the
//           game server that carries no payload)
//   log     Yes when the client may write the reply's body to its log; No for replies
//           that carry a token, and for gets
//
// Adding a route to the game server takes four files, five when its reply carries a
// payload:
//   1. its row below, in its area;
//   2. (a payload) its reply record in online/messages/NetworkMsg_<Area>.h, with
//      `payload` naming the field a success reply's msg is read into: a text, an
//      integer or a JSON record;
//   3. its operation, declared in online/VexaManager.h and defined in
//      online/api/VexaManager_<Area>.cpp: the form, then Send(ServerRoutes::<name>, ...);
//   4. its handler in server/<Area>Routes.cpp: server.Add(ServerRoutes::<name>, Handler),
//      with Work::Slow when it may hold its thread for long (a password hash), or
//      Work::Bulk when it keeps a processor busy for a millisecond or more (a large
//      save written).
//   Its test goes beside its area's in tests/online/server/; the server answers every
//   row or does not start.
#include <cstddef>
#include <string_view>

// clang-format off
//      name                 path                          method token     host  reply                           log
#define KESTRIVON_SERVER_ROUTES(ROW)                                                                                   \
    /* Accounts, the clock and the version: online/api/VexaManager_Account.cpp, server/AccountRoutes.cpp */            \
    ROW(Login,               "vexa/login",                 Post,  None,     Game, NetworkMsg_Login,               No)  \
    ROW(Authenticate,        "vexa/authenticate",          Post,  Sent,     Game, NetworkMsg_Authenticate,        No)  \
    ROW(Register,            "vexa/register",              Post,  None,     Game, NetworkMsg_Register,            Yes) \
    ROW(GetServerTime,       "vexa/get_server_time",       Get,   None,     Game, NetworkMsg_GetServerTime,       No)  \
    ROW(Ping,                "vexa/ping",                  Get,   None,     Game, PingReply,                      No)  \
    ROW(GetGameVersionNumb,  "ksv/get_game_version_numb",  Get,   None,     Game, NetworkMsg_GetGameVersionNumb,  No)  \
    /* The arena: online/api/VexaManager_Arena.cpp, server/ArenaRoutes.cpp */                                          \
    ROW(CreateID,            "ksv/create_id",              Post,  Required, Game, NetworkMsg_CreateID,            Yes) \
    ROW(GetMMRInfo,          "ksv/get_mmr_info",           Post,  Required, Game, NetworkMsg_GetMMRInfo,          Yes) \
    ROW(GetTop10,            "ksv/get_top_10",             Post,  Required, Game, NetworkMsg_GetTop10,            Yes) \
    ROW(GetMMROpponents,     "ksv/get_mmr_opponents",      Post,  Required, Game, NetworkMsg_GetMMROpponents,     Yes) \
    ROW(UpdateMMRInfo,       "ksv/update_mmr_info",        Post,  Required, Game, NetworkMsg_UpdateMMRInfo,       Yes) \
    ROW(UpdateMatchInfo,     "ksv/update_match_info",      Post,  Required, Game, NetworkMsg_UpdateMatchInfo,     Yes) \
    ROW(GetHeroInfo,         "ksv/get_hero_info",          Post,  Required, Game, NetworkMsg_GetHeroInfo,         Yes) \
    ROW(Combat,              "ksv/combat",                 Post,  Required, Game, NetworkMsg_Combat,              Yes) \
    /* The cloud save: online/api/VexaManager_Cloud.cpp, server/CloudRoutes.cpp */                                     \
    ROW(UploadData,          "ksv/upload_data",            Post,  Required, Game, NetworkMsg_UploadData,          Yes) \
    ROW(DownloadData,        "ksv/download_data",          Post,  Required, Game, NetworkMsg_GetDownloadData,     Yes) \
    ROW(GetLatestUploadInfo, "ksv/get_latest_upload_info", Post,  Required, Game, NetworkMsg_GetLatestUploadInfo, Yes) \
    /* Chat, mail and rewards: online/api/VexaManager_Social.cpp, server/SocialRoutes.cpp */                           \
    ROW(SendChat,            "ksv/send_chat",              Post,  Sent,     Game, NetworkMsg_SendChat,            Yes) \
    ROW(GetChat,             "ksv/get_chat",               Post,  None,     Game, NetworkMsg_GetChat,             Yes) \
    ROW(GetMail,             "ksv/get_mail",               Post,  None,     Game, NetworkMsg_GetMail,             Yes) \
    ROW(GetRewards,          "ksv/get_rewards",            Post,  Required, Game, NetworkMsg_GetRewards,          Yes) \
    /* The stats ranking: online/api/VexaManager_Stats.cpp, server/StatsRoutes.cpp */                                  \
    ROW(SubmitStatsRank,     "ksv/submit_stats_rank",      Post,  Required, Game, NetworkMsg_SubmitStatsRank,     Yes) \
    ROW(GetStatsRank,        "ksv/get_stats_rank",         Post,  Required, Game, NetworkMsg_GetStatsRank,        Yes) \
    /* The first-generation server and its news: legacy/online/ConnectAPI.cpp, server/LegacyRoutes.cpp */              \
    ROW(ClassicPing,       "kestrivonre/services/api/ping.php", Get,   None, Classic, PingReply,       Yes)            \
    ROW(ClassicConnection, "kestrivonre/connection.php",        Post,  None, Classic, ConnectResponse, Yes)            \
    ROW(News,              "index.php/news",                    Get,   None, News,    TextReply,       Yes)            \
    /* The moderator API: tools/moderator/GM_Editor.cpp, server/ModeratorRoutes.cpp */                                 \
    ROW(CheckSecret,      "index.php/admin/check_secret",                    Post,  None, Moderator, TextReply,   Yes) \
    ROW(PlayerInfoByUid,  "index.php/admin/get_player_info_uid",             Post,  None, Moderator, GM_HeroInfo, Yes) \
    ROW(PlayerInfoByName, "index.php/admin/get_player_info_name_not_banned", Post,  None, Moderator, GM_HeroInfo, Yes) \
    ROW(BanPlayerUid,     "index.php/admin/ban_player_uid",                  Post,  None, Moderator, TextReply,   Yes)
// clang-format on

// The reply records, defined by the clients that read them; two of them only name a
// body without an envelope: PingReply, a bare integer (1: the server is up), and
// TextReply, a bare text.
#define KESTRIVON_ROUTE_RECORD(name, path, method, token, host, record, log) struct record;
KESTRIVON_SERVER_ROUTES(KESTRIVON_ROUTE_RECORD)
#undef KESTRIVON_ROUTE_RECORD

namespace ServerRoutes {

enum class Method { Get, Post };
enum class Token { None, Sent, Required };
enum class Host { Game, Classic, News, Moderator };
enum class Logged { No, Yes };

struct Row {
    const char* name;
    const char* path;
    Method method;
    Token token;
    Host host;
    const char* reply;  // the reply record's name
    Logged log;
};

// A row and the type of its reply record.
template <class Record>
struct Route : Row {
    using Reply = Record;
};

#define KESTRIVON_ROUTE_ROW(name, path, method, token, host, record, log) \
    inline constexpr Route<::record> name{                                \
        {#name, path, Method::method, Token::token, Host::host, #record, Logged::log}};
KESTRIVON_SERVER_ROUTES(KESTRIVON_ROUTE_ROW)
#undef KESTRIVON_ROUTE_ROW

// Every row, in the table's order.
#define KESTRIVON_ROUTE_ENTRY(name, path, method, token, host, record, log) &name,
inline constexpr const Row* kAll[] = {KESTRIVON_SERVER_ROUTES(KESTRIVON_ROUTE_ENTRY)};
#undef KESTRIVON_ROUTE_ENTRY

constexpr const char* MethodName(Method method) { return method == Method::Get ? "GET" : "POST"; }

namespace detail {

// By index: the sanitizers' builds do not take two rows' addresses as constants to compare.
constexpr bool PathsDiffer() {
    constexpr std::size_t count = sizeof(kAll) / sizeof(kAll[0]);
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t j = i + 1; j < count; ++j)
            if (std::string_view(kAll[i]->path) == kAll[j]->path) return false;
    return true;
}

constexpr bool NoTokenInAUrl() {
    for (const Row* row : kAll)
        if (row->method == Method::Get && row->token != Token::None) return false;
    return true;
}

}  // namespace detail

static_assert(detail::PathsDiffer(), "two rows of the route table share a path");
// A get carries its fields in the address, which servers and proxies log.
static_assert(detail::NoTokenInAUrl(), "a route that carries the access token must be a post");

}  // namespace ServerRoutes

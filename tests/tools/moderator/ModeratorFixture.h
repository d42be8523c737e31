#pragma once
// The moderator tool against the local game server: a GM_Editor with its four input
// fields, the shipped game data for its hero validation, and a server seeded with
// thirty arena players, six of whom break one rule each.
#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/utils/UtilsCenter.h"
#include "model/data/GameDataTables.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/ui/InputField.h"
#include "scenes/GameUtilities.h"
#include "server/LocalServerTest.h"
#include "tools/moderator/GM_Editor.h"

class ModeratorTest : public LocalServerTest {
protected:
    static constexpr int kPlayers = 30;

    void SetUp() override {
        LocalServerTest::SetUp();
        RegisterGameUtilities();
        std::string why;
        ASSERT_TRUE(GameDataTables::Load(&why)) << why;
        // The game's utilities start once, with a warning of their own.
        UtilsCenter::Instance();
        lines.clear();
        NewEditor();
    }

    // A tool as it starts: nothing banned yet, the secret typed.
    void NewEditor() {
        if (editor) Destroy(editor->gameObject());
        GameObject* host = GameObject::Create("Moderator");
        editor = host->AddComponent<GM_Editor>();
        editor->serverUrl = server->Url();
        editor->text_from = from = Field(host, "From");
        editor->text_to = to = Field(host, "To");
        editor->text_secret = secret = Field(host, "Secret");
        editor->text_name = name = Field(host, "Name");
        secret->SetText(server->ModeratorSecret());
    }

    static InputField* Field(GameObject* host, const char* n) {
        return GameObject::Create(n, host)->AddComponent<InputField>();
    }

    static std::string Snapshot(const std::string& skills, const std::string& attributes) {
        return "||||||||#" + skills + "#" + attributes;
    }
    static std::string PlayerName(int uid) { return "Hero" + std::string(uid < 10 ? "0" : "") + std::to_string(uid); }
    static std::string Account(int uid) { return "player" + std::string(uid < 10 ? "0" : "") + std::to_string(uid); }

    // Uids 1..30; the players not listed are clean. Clean heroes also sit on the edges
    // of the rules (all points of level 10 spent, a skill at its maximum, the top level,
    // a hero that never uploaded).
    struct Seed {
        int uid;
        int level;         // 0: 5 + uid
        int hclass;        // 0: 1 or 2
        const char* data;  // null: a clean snapshot
    };
    void SeedPlayers() {
        static const Seed kSpecial[] = {
            {1, 1, 0, ""},
            {4, -1, 0, nullptr},                                // level below 1 (seeded as 0)
            {9, 76, 0, nullptr},                                // above the maximum
            {13, 0, 3, nullptr},                                // no such class
            {18, 0, 0, "||||#;0;0;0;0#0,0,0,0,0"},              // four equipment fields
            {22, 10, 0, "||||||||#;0;0;0;0#20,10,10,5,1"},      // 46 points of 45
            {23, 10, 0, "||||||||#;0;0;0;0#20,10,10,5,0"},      // 45 of 45
            {27, 0, 0, "||||||||#101,21;101;0;0;0#0,0,0,0,0"},  // level 21 of 20
            {28, 0, 0, "||||||||#101,20,117,1;101;0;0;0#0,0,0,0,0"},
            {30, 75, 0, nullptr},
        };
        for (int uid = 1; uid <= kPlayers; ++uid) {
            ASSERT_EQ(server->SeedAccount(Account(uid), "pass-word"), uid);
            int level = 5 + uid;
            int hclass = 1 + uid % 2;
            std::string data = Snapshot("101,2;101;0;0;0", "5,5,5,5,0");
            for (const Seed& s : kSpecial) {
                if (s.uid != uid) continue;
                if (s.level != 0) level = s.level < 0 ? 0 : s.level;
                if (s.hclass != 0) hclass = s.hclass;
                if (s.data) data = s.data;
            }
            server->Hook("seed_arena", {{"uid", std::to_string(uid)},
                                        {"name", PlayerName(uid)},
                                        {"lvl", std::to_string(level)},
                                        {"hclass", std::to_string(hclass)},
                                        {"data", data},
                                        {"mmr", std::to_string(1000 + uid)}});
        }
    }
    static std::set<long long> RuleBreakers() { return {4, 9, 13, 18, 22, 27}; }

    // Frames until the tool has nothing running (bounded in real time).
    bool RunUntilIdle(double limitSeconds = 60.0) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
        do {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Engine::Step(1.0f / 32.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } while (editor->Busy());
        return true;
    }
    void ScanIds(const std::string& first, const std::string& last) {
        from->SetText(first);
        to->SetText(last);
        editor->ScanID();
        ASSERT_TRUE(RunUntilIdle()) << "the scan did not end";
    }

    std::set<long long> Bans() {
        std::set<long long> uids;
        for (const auto& row : server->Table("bans")) uids.insert(row["uid"].get<long long>());
        return uids;
    }
    // The uids the lookups asked for, in the order the server received them.
    std::vector<long long> LookedUp() {
        std::vector<long long> uids;
        for (const auto& r : Requests(ServerRoutes::PlayerInfoByUid.path))
            uids.push_back(std::stoll(GameServerProcess::FieldValue(r, "uid")));
        return uids;
    }
    int MostInFlight() {
        int most = 0;
        for (const auto& row : server->Table("request_log")) most = std::max(most, row["in_flight"].get<int>());
        return most;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& l : lines) out.push_back(l.text);
        return out;
    }
    int Count(const std::string& text) const {
        int n = 0;
        for (const auto& l : lines) n += l.text == text;
        return n;
    }

    GM_Editor* editor = nullptr;
    InputField* from = nullptr;
    InputField* to = nullptr;
    InputField* secret = nullptr;
    InputField* name = nullptr;
};

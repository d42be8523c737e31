#include "legacy/online/TabForgottenTowerLeaderboard.h"

#include "core/ui/PopupDialog_Old.h"
#include "core/ui/UISystem.h"
#include "legacy/NetworkSystem.h"
#include "legacy/online/ConnectAPI.h"
#include "legacy/online/PanelForgottenTower.h"
#include "platform/scene/Ref.h"
#include "platform/text/TextFormat.h"
#include "platform/time/Time.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace {

std::string PadLeft(std::string s, size_t width) {
    return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}
std::string PadRight(std::string s, size_t width) {
    return s.size() >= width ? s : s + std::string(width - s.size(), ' ');
}

std::string Line(int place, const std::string& name, int mmr) {
    return PadLeft(std::to_string(place), 2) + ". " + EscapeRichText(PadRight(name, 20)) + " " + std::to_string(mmr) +
           "p";
}
std::string Highlighted(const std::string& line) {
    return "<color=#9AEF3F>" + line + "</color>";
}

}  // namespace

std::string TabForgottenTowerLeaderboard::BuildText(const MMRRankAPI& rank, int ownUid, const UserBattleData* own) {
    std::string text;
    bool listed = false;
    int place = 0;
    for (const auto& e : rank.datas) {
        std::string line = Line(++place, e.name, e.mmr);
        if (e.uid == ownUid) {
            line = Highlighted(line);
            listed = true;
        }
        text += line + "\n";
    }
    if (rank.datas.size() >= 10 && !listed && own) {
        text += "...\n";
        text += Highlighted(Line(own->rank, own->name, own->mmr)) + "\n";
    }
    return text;
}

void TabForgottenTowerLeaderboard::Init() {
    Tab::Init();
    lastUpdateTime = -minUpdateTime;
}

void TabForgottenTowerLeaderboard::Open() {
    Tab::Open();
    RefreshLeaderboard();
}

void TabForgottenTowerLeaderboard::RefreshLeaderboard() {
    const float t = Time::time();
    if (t - lastUpdateTime > minUpdateTime) {
        lbText->SetText(Statement::RETRIEVING);
        lastUpdateTime = t;
        Ref<TabForgottenTowerLeaderboard> self(this);
        if (auto* api = NetworkSystem::API())
            api->GetTop10MMR([self](int code) {
                if (self) self->OnGetTop10MMRCallback(code);
            });
        return;
    }
    const int wait = static_cast<int>(minUpdateTime - (t - lastUpdateTime));
    if (auto* dialog = UISystem::ShowPopup<PopupDialog_Old>())
        dialog->ShowMessageDialog("Leaderboard", Str::Format("Need to wait {0}s to refresh leaderboard", wait));
}

void TabForgottenTowerLeaderboard::OnGetTop10MMRCallback(int code) {
    auto* data = NetworkSystem::UserData();
    if (code != ConnectCode::EXECUTE_SUCCESS || !data || !data->rankData) {
        lbText->SetText(Statement::FAIL_TO_RETRIEVE);
        return;
    }
    lbText->SetText(BuildText(*data->rankData, data->connectData.uid, data->battleData.get()));
}

void TabForgottenTowerLeaderboard::GoToMyInfo() {
    PanelForgottenTower::Goto(PanelForgottenTower::kAccountTab);
}
void TabForgottenTowerLeaderboard::GoToMMRBattle() {
    PanelForgottenTower::Goto(PanelForgottenTower::kBattleTab);
}

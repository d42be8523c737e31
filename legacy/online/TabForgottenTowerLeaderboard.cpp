/*
 * Fetches the top list and lays it out as two parallel texts, one for places and names and one for
 * points. Opening the tab calls RefreshLeaderboard, which either sends a request or tells the
 * player how long to wait. The answer callback reads the result from the shared user data, not
 * from its argument, which carries only a status code. BuildColumns then turns that data into text
 * without touching the widgets.
 */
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

// The size test comes first because the subtraction is unsigned and would wrap for a longer
// string. With width 2, "7" becomes " 7" and "10" stays as it is.
std::string PadLeft(std::string s, size_t width) {
    return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}

std::string Highlighted(const std::string& line) { return "<color=#9AEF3F>" + line + "</color>"; }

// Adds exactly one line to each column, which keeps names and points level. The name is escaped
// before the colour tags go round it, so markup in a player's name is not read as tags while the
// highlight still is.
void AddLine(TabForgottenTowerLeaderboard::Columns& c, int place, const std::string& name, int mmr, bool own) {
    const std::string left = PadLeft(std::to_string(place), 2) + ". " + EscapeRichText(name);
    const std::string right = std::to_string(mmr) + "p";
    c.names += (own ? Highlighted(left) : left) + "\n";
    c.points += (own ? Highlighted(right) : right) + "\n";
}

}  // namespace

TabForgottenTowerLeaderboard::Columns TabForgottenTowerLeaderboard::BuildColumns(const MMRRankAPI& rank, int ownUid,
                                                                                 const UserBattleData* own) {
    Columns columns;
    bool listed = false;
    int place = 0;
    for (const auto& e : rank.datas) {
        const bool mine = e.uid == ownUid;
        listed = listed || mine;
        AddLine(columns, ++place, e.name, e.mmr, mine);
    }
    // A list shorter than ten is taken as complete, so the extra line needs a full one. With ten
    // others listed and an own rank of 37, the columns end in "..." and "37. name", with an empty
    // line beside the dots to keep the points aligned.
    if (rank.datas.size() >= 10 && !listed && own) {
        columns.names += "...\n";
        columns.points += "\n";
        AddLine(columns, own->rank, own->name, own->mmr, true);
    }
    return columns;
}

void TabForgottenTowerLeaderboard::Init() {
    Tab::Init();
    // Puts the last update one full interval in the past, so the first Open does not have to wait
    // once the clock is above zero.
    lastUpdateTime = -minUpdateTime;
}

void TabForgottenTowerLeaderboard::Open() {
    Tab::Open();
    RefreshLeaderboard();
}

void TabForgottenTowerLeaderboard::RefreshLeaderboard() {
    const float t = Time::time();
    if (t - lastUpdateTime > minUpdateTime) {
        SetLabel(lbText, Statement::RETRIEVING);
        SetLabel(pointsText, "");
        // Stamped when the request goes out, not when it is answered, so the interval also runs
        // while an answer is pending.
        lastUpdateTime = t;
        Ref<TabForgottenTowerLeaderboard> self(this);
        if (auto* api = NetworkSystem::API())
            api->GetTop10MMR([self](int code) {
                if (self) self->OnGetTop10MMRCallback(code);
            });
        return;
    }
    // The cast drops the fraction: with an interval of 60, a last update at 100 and a current time
    // of 130.5, the dialog says 29.
    const int wait = static_cast<int>(minUpdateTime - (t - lastUpdateTime));
    if (auto* dialog = UISystem::ShowPopup<PopupDialog_Old>())
        dialog->ShowMessageDialog("Leaderboard", Str::Format("Need to wait {0}s to refresh leaderboard", wait));
}

void TabForgottenTowerLeaderboard::OnGetTop10MMRCallback(int code) {
    auto* data = NetworkSystem::UserData();
    if (code != ConnectCode::EXECUTE_SUCCESS || !data || !data->rankData) {
        SetLabel(lbText, Statement::FAIL_TO_RETRIEVE);
        SetLabel(pointsText, "");
        return;
    }
    // battleData may be null here; BuildColumns then leaves out the extra own line.
    Columns columns = BuildColumns(*data->rankData, data->connectData.uid, data->battleData.get());
    SetLabel(lbText, std::move(columns.names));
    SetLabel(pointsText, std::move(columns.points));
}

void TabForgottenTowerLeaderboard::GoToMyInfo() { PanelForgottenTower::Goto(PanelForgottenTower::kAccountTab); }
void TabForgottenTowerLeaderboard::GoToMMRBattle() { PanelForgottenTower::Goto(PanelForgottenTower::kBattleTab); }

#include "model/hero/quests/Quest.h"

#include "model/data/quests/QuestData.h"
#include "model/hero/quests/QuestSaves.h"
#include "model/records/UserManager.h"
#include "platform/log/Log.h"

void Quest::SetData(QuestData* value) {
    data = value;
    dataId = value ? value->Id() : 0;
}

int Quest::CurrentValue() const { return data ? data->GetCurrentValue(*this) : currentValue; }

void Quest::Init(int heroLevel) {
    if (!data) {
        Log::Error("Quest: cannot set up a quest without a definition");
        return;
    }
    data->CreateQuest(*this, heroLevel);
}

std::string Quest::GetQuestName() const { return data ? data->QuestName(*this) : std::string(); }

void Quest::CompleteQuest() {
    UserManager* user = UserManager::Current();
    if (!user || !user->Wallet() || !user->Stats()) {
        Log::Error("Quest: no user record to pay a quest into");
        return;
    }
    HeroWallet* wallet = user->Wallet();
    wallet->AddGold(goldReward);
    wallet->AddGem(gemReward);
    wallet->AddSoul(soulReward);
    user->Stats()->AddExp(expReward);
    if (data) data->OnCompleteQuest(*this);
    QuestSaves::SaveUser();
}

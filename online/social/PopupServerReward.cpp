/*
 * Converts a list of server messages, credits what reads and shows it page by page. SetRewards
 * sorts the messages into readable rewards and refused ones, which KeepAside stores; it then sets
 * up the pager and calls ConsumeReward, so crediting does not wait for the player to turn pages.
 * The dialog about refused rewards comes last, after the saves. The pager's action is ShowReward,
 * which reads the rewards member, so that list must be filled before the pager is set.
 */
#include "online/social/PopupServerReward.h"

#include "core/managers/Managers.h"
#include "core/ui/NavigationPage.h"
#include "core/ui/PopupDialog.h"
#include "core/ui/PopupDialog_Confirmation.h"
#include "core/ui/UISystem.h"
#include "model/hero/HeroWallet.h"
#include "model/items/InventoryManager.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/store/KeyValueStore.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "screens/hub/HubRecords.h"
#include "screens/hub/items/ItemDrawer.h"

void PopupServerReward_RewardUI::Load(const ServerReward& reward) {
    if (text_title) text_title->SetText(EscapeRichText(reward.title));
    if (text_content) text_content->SetText(EscapeRichText(reward.msg));
    const bool item = reward.IsItem();
    if (object_currency) object_currency->SetActive(!item);
    if (object_item) object_item->SetActive(item);
    if (item) {
        if (reward.shownItem) {
            if (ItemDrawer* drawer = ItemDrawer::Current()) drawer->DrawItemIconElement(reward.shownItem.get(), *this);
        }
        // An item page ends here, so the amount and currency sprite below belong to currency
        // rewards only.
        return;
    }
    if (text_currency) text_currency->SetText(Str::Format("x{0}", reward.currency_Value));
    if (image_currency) {
        // Gem is the fallback: a currency type other than gold or soul gets the gem sprite.
        image_currency->SetSprite(reward.rewardType == CURRENCY_GOLD   ? sprite_gold
                                  : reward.rewardType == CURRENCY_SOUL ? sprite_soul
                                                                       : sprite_gem);
    }
}

void PopupServerReward::OnPostInit() {
    if (navigation) navigation->SetAction([this] { ShowReward(); });
    converter = std::make_unique<ServerRewardConverter>();
}

void PopupServerReward::SetRewards(const std::vector<ServerRewardMsg>& list) {
    if (list.empty()) {
        ForceClose();
        return;
    }
    // Normally OnPostInit has made the converter; this covers a list handed over before that.
    if (!converter) converter = std::make_unique<ServerRewardConverter>();
    // The server marks the whole page delivered: every reward that reads is credited,
    // and each one that does not is kept aside on the device, never dropped.
    std::vector<ServerReward> readable;
    std::vector<std::string> notReceived;
    for (size_t i = 0; i < list.size(); ++i) {
        ServerReward reward = converter->GetServerReward(list[i]);
        if (reward.IsReadable()) {
            readable.push_back(std::move(reward));
            continue;
        }
        // KeepAside only sets the value. Writing it to the device is left to the saves further
        // down, so each path out of this method has to reach one of them.
        const std::string key = KeepAside(list[i]);
        Log::Error("Server reward " + std::to_string(i + 1) + " of " + std::to_string(list.size()) + " (" +
                   list[i].type + ") is refused: " + reward.error + "; kept under " + key);
        // A message without a title is named by its place in the server's list, counted from 1,
        // the same number the log line gives.
        notReceived.push_back(list[i].title.empty() ? "Reward " + std::to_string(i + 1) : list[i].title);
    }
    // The page count and ShowReward work on this member, so it is replaced before the pager is
    // touched.
    rewards = std::move(readable);
    if (rewards.empty()) {
        ForceClose();
        // Nothing is credited on this path, so ConsumeReward and its save do not run and the kept
        // messages need a save of their own.
        if (!KeyValueStore::Save()) Log::Error("Server rewards: the refused rewards could not be saved");
    } else {
        if (navigation) {
            navigation->SetMaximumPage(static_cast<int>(rewards.size()));
            navigation->SetToDefault();
        } else {
            ShowReward();
        }
        // One save: the credits and the rewards kept aside.
        if (!ConsumeReward(rewards) && !notReceived.empty() && !KeyValueStore::Save())
            Log::Error("Server rewards: the refused rewards could not be saved");
    }
    if (notReceived.empty()) return;
    // A few names, so that the dialog holds them all.
    std::string names;
    // With the limit at 3, three refused rewards are all named. Five give two names "and 3 more":
    // one place is given up for the remainder, so the count after "and" is at least 2.
    const size_t listed = notReceived.size() > NOT_RECEIVED_NAMED ? NOT_RECEIVED_NAMED - 1 : notReceived.size();
    for (size_t i = 0; i < listed; ++i) names += (i == 0 ? "\"" : ", \"") + EscapeRichText(notReceived[i]) + "\"";
    if (listed < notReceived.size())
        names += Str::Format(" and {0} more", static_cast<int>(notReceived.size() - listed));
    if (auto* dialog = UISystem::ShowPopup<PopupDialog>(); dialog && dialog->confirm) {
        dialog->ShowConfirmationDialog()
            .SetTitle(NOT_RECEIVED_TITLE)
            .SetContent(Str::Format(NOT_RECEIVED_CONTENT, names))
            .SetConfirmText("Ok");
    }
}

std::string PopupServerReward::KeepAside(const ServerRewardMsg& msg) {
    std::string key;
    // Keys already in the store are never overwritten. If numbers 1 and 2 are taken, by earlier
    // lists or by this one, the message goes under 3.
    for (int n = 1;; ++n) {
        key = Str::Format(UNREAD_KEY_FORMAT, n);
        if (!KeyValueStore::HasKey(key)) break;
    }
    nlohmann::json record;
    record["title"] = msg.title;
    record["msg"] = msg.msg;
    record["type"] = msg.type;
    record["content"] = msg.content;
    KeyValueStore::SetString(key, Json::Dump(record));
    return key;
}

bool PopupServerReward::ConsumeReward(std::vector<ServerReward>& list) {
    HeroWallet* wallet = HubRecords::Wallet();
    InventoryManager* inventory = HubRecords::Inventory();
    Managers* managers = HubRecords::Registry();
    // This test comes before the loop, so without the records no reward is marked consumed and a
    // later call with the same list can still credit it.
    if (!wallet || !inventory || !managers) {
        Log::Error("Server rewards: the player's records are not loaded; nothing credited");
        return false;
    }
    bool any = false;
    for (ServerReward& reward : list) {
        if (reward.consumed || !reward.IsReadable()) continue;
        // Marked before crediting, so a second call on the same list skips it and cannot pay
        // twice. An item the inventory refuses stays marked as well.
        reward.consumed = true;
        any = true;
        switch (reward.rewardType) {
            case CURRENCY_GEM: wallet->AddGem(reward.currency_Value); break;
            case CURRENCY_GOLD: wallet->AddGold(reward.currency_Value); break;
            case CURRENCY_SOUL: wallet->AddSoul(reward.currency_Value); break;
            case ITEM_EQUIPMENT:
            case ITEM_STONE:
            case ITEM_PROP:
                if (!reward.item) break;
                // The server's item text carries an id of its own; one the bag already
                // holds would make the inventory refuse the reward.
                if (inventory->ContainsId(reward.item->id)) reward.item->id = inventory->GenerateId();
                if (!inventory->AddItem(reward.item)) Log::Error("Server reward item \"" + reward.title + "\" refused");
                break;
        }
    }
    // One save after the loop covers all the credits; when everything was already consumed there
    // is nothing to write.
    if (any && !managers->SaveData()) Log::Error("Server rewards credited but the save failed");
    return any;
}

// Pages count from 1, so page 1 shows rewards[0]. Without a pager only the first reward is shown;
// a page outside the list leaves the display as it was.
void PopupServerReward::ShowReward() {
    if (!rewardUI || !navigation) {
        if (rewardUI && !rewards.empty()) rewardUI->Load(rewards.front());
        return;
    }
    const int page = navigation->CurrentPage();
    if (page >= 1 && page <= static_cast<int>(rewards.size())) rewardUI->Load(rewards[page - 1]);
}

// Takes the same path as a real list, so the test rewards are really credited and saved.
void PopupServerReward::Test() {
    OnPostInit();
    Popup::Show();
    SetRewards(testRewards);
}

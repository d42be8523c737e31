#pragma once
// The server rewards waiting for the player, handed over by the arena's info tab:
//
//     if (auto* popup = UISystem::ShowPopup<PopupServerReward>()) popup->SetRewards(list);
//
// Every reward of the list that reads is credited at once (wallet or inventory) and
// saved, before the player pages through them. A reward that does not read is kept
// aside under a key of its own (UNREAD_KEY_FORMAT, its message as JSON), logged, and
// named to the player in a dialog; the same save writes it. An empty list closes the
// popup at once, and so does a list of which nothing reads.
#include <memory>
#include <vector>

#include "core/ui/Popup.h"
#include "online/messages/NetworkMsg_Social.h"
#include "online/social/ServerReward.h"
#include "online/social/ServerRewardConverter.h"
#include "screens/hub/items/IItemIconUI.h"

class GameObject;
class Image;
class NavigationPage;
class Text;

class PopupServerReward_RewardUI : public Component, public IItemIconUI {
public:
    Text* text_title = nullptr;
    Text* text_content = nullptr;
    GameObject* object_currency = nullptr;
    Image* image_currency = nullptr;
    Text* text_currency = nullptr;
    std::string sprite_gold;
    std::string sprite_gem;
    std::string sprite_soul;
    GameObject* object_item = nullptr;
    Image* image_background = nullptr;
    Image* image_border = nullptr;
    Image* image_icon = nullptr;
    Text* text_property = nullptr;

    Image* Image_background() const override { return image_background; }
    Image* Image_border() const override { return image_border; }
    Image* Image_icon() const override { return image_icon; }
    Text* Text_property() const override { return text_property; }
    GameObject* Object_lock() const override { return nullptr; }

    void Load(const ServerReward& reward);
};

class PopupServerReward : public Popup {
public:
    static constexpr const char* NOT_RECEIVED_TITLE = "Rewards not received";
    static constexpr const char* NOT_RECEIVED_CONTENT =
        "These rewards could not be read and were not received: {0}. They are kept on this device.";
    // More refused rewards than this are named in part ("... and 3 more").
    static constexpr size_t NOT_RECEIVED_NAMED = 3;
    // The first free number from 1.
    static constexpr const char* UNREAD_KEY_FORMAT = "__SERVER_REWARD_UNREAD_{0}__";

    PopupServerReward_RewardUI* rewardUI = nullptr;
    NavigationPage* navigation = nullptr;
    std::vector<ServerReward> rewards;
    std::unique_ptr<ServerRewardConverter> converter;
    std::vector<ServerRewardMsg> testRewards;

    void OnPostInit() override;
    void SetRewards(const std::vector<ServerRewardMsg>& list);
    // Credits every reward not yet consumed, then saves once; false when nothing was
    // consumed.
    bool ConsumeReward(std::vector<ServerReward>& list);
    void ShowReward();
    // Developer operation: the scene's test list, as if the server had sent it.
    void Test();

private:
    // Stores the message under the first free UNREAD_KEY_FORMAT key (not yet saved);
    // the key.
    static std::string KeepAside(const ServerRewardMsg& msg);
};

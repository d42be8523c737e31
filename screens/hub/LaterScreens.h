#pragma once
// The screens the hub and its bottom bar open that are not built yet. When one of them
// is built, its class moves to its own header and its line here goes; a screen whose
// header already exists is taken from there (and its stand-in is not built).
#include "screens/hub/ComingSoon.h"
#include "screens/hub/achievements/PopupAchievement.h"
#include "screens/hub/alchemy/PanelAlchemy.h"
#include "screens/hub/inventory/PanelInventory.h"
#include "screens/hub/quests/PopupQuest.h"

#if __has_include("screens/adventure/PanelAdventure.h")
#include "screens/adventure/PanelAdventure.h"
#define HUB_HAS_PANEL_ADVENTURE 1
#else
class PanelAdventure : public ComingSoonPanel {};
#endif
#if __has_include("screens/adventure/PanelInstance.h")
#include "screens/adventure/PanelInstance.h"
#define HUB_HAS_PANEL_INSTANCE 1
#else
class PanelInstance : public ComingSoonPanel {};
#endif
#include "screens/adventure/shop/PanelShop.h"
class PanelWorldChat : public ComingSoonPanel {};
class PanelArena : public ComingSoonPanel {};

#include "screens/adventure/chest/PopupChest.h"
class PopupInbox : public ComingSoonPopup {};
#include "screens/adventure/gemstore/PopupIAPShop.h"

// The account popup.
#include "online/cloud/PopupCloud.h"

// The hero screens, and the first-generation hub the news panel returns to.
#include "screens/hub/hero/PopupHeroInformation.h"
#include "screens/hub/settings/PopupAboutUs.h"
#include "screens/hub/settings/PopupSettings.h"
#include "screens/hub/skills/PanelSkill.h"
#include "legacy/screens/PanelMain_Old.h"

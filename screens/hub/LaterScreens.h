#pragma once
// The screens the hub and its bottom bar open that are not built yet. When one of them
// is built, its class moves to its own header and its line here goes; a screen whose
// header already exists is taken from there (and its stand-in is not built).
#include "screens/hub/ComingSoon.h"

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
class PanelAlchemy : public ComingSoonPanel {};
#include "screens/adventure/shop/PanelShop.h"
class PanelWorldChat : public ComingSoonPanel {};
class PanelArena : public ComingSoonPanel {};
class PanelInventory : public ComingSoonPanel {};
class PanelSkill : public ComingSoonPanel {};

class PopupAchievement : public ComingSoonPopup {};
class PopupQuest : public ComingSoonPopup {};
#include "screens/adventure/chest/PopupChest.h"
class PopupInbox : public ComingSoonPopup {};
class PopupSettings : public ComingSoonPopup {};
class PopupAboutUs : public ComingSoonPopup {};
class PopupHeroInformation : public ComingSoonPopup {};
#include "screens/adventure/gemstore/PopupIAPShop.h"
class PopupCloud : public ComingSoonPopup {};

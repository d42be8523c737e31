#pragma once
// The screens the hub and its bottom bar open that are not built yet. When one of them
// is built, its class moves to its own header and its line here goes.
#include "screens/hub/ComingSoon.h"

class PanelAdventure : public ComingSoonPanel {};
class PanelAlchemy : public ComingSoonPanel {};
class PanelShop : public ComingSoonPanel {};
class PanelWorldChat : public ComingSoonPanel {};
class PanelInstance : public ComingSoonPanel {};
class PanelArena : public ComingSoonPanel {};
class PanelInventory : public ComingSoonPanel {};
class PanelSkill : public ComingSoonPanel {};

class PopupAchievement : public ComingSoonPopup {};
class PopupQuest : public ComingSoonPopup {};
class PopupChest : public ComingSoonPopup {};
class PopupInbox : public ComingSoonPopup {};
class PopupSettings : public ComingSoonPopup {};
class PopupAboutUs : public ComingSoonPopup {};
class PopupHeroInformation : public ComingSoonPopup {};
class PopupIAPShop : public ComingSoonPopup {};
class PopupCloud : public ComingSoonPopup {};

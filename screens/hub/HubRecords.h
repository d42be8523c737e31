#pragma once
// The player's records as the hub screens reach them: through the game system's
// manager registry (null when the managers are not running).
class HeroStats;
class HeroWallet;
class HeroTracking;
class HeroInventory;
class InventoryManager;
class Managers;
class UserManager;

namespace HubRecords {
Managers* Registry();
UserManager* User();
InventoryManager* Inventory();
HeroStats* Stats();
HeroWallet* Wallet();
HeroTracking* Tracking();
HeroInventory* Worn();
}  // namespace HubRecords

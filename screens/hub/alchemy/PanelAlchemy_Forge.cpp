/*
 * Shows what enhancing the selected item would give and cost, then carries the enhance out.
 * OnSelect stores the item in equip, and RefreshEnhance draws its gains and passes the cost to
 * LoadRequirement. A press on the button only opens the progress popup; the payment and the roll
 * happen in OnWaitingForEnhance, which the popup calls when its bar is full. CheckRequirement is
 * the one rule for both the button and the payment, so the two cannot disagree on what is enough.
 */
#include "screens/hub/alchemy/PanelAlchemy_Forge.h"

#include <string>

#include "core/config/GlobalConfiguration.h"
#include "core/data/Datas.h"
#include "core/managers/Managers.h"
#include "core/systems/ThirdPartySystem.h"
#include "core/ui/ExtensionClass.h"
#include "core/ui/UISystem.h"
#include "model/data/forge/ForgeItemDataDictionary.h"
#include "model/data/items/EquipmentData.h"
#include "model/data/items/EquipmentType.h"
#include "model/data/items/ItemData.h"
#include "model/data/items/ItemDataDictionary.h"
#include "model/hero/HeroTracking.h"
#include "model/hero/HeroWallet.h"
#include "model/hero/quests/HeroQuest.h"
#include "model/items/Equipment.h"
#include "model/items/InventoryManager.h"
#include "model/items/ItemForging.h"
#include "model/records/UserManager.h"
#include "platform/log/Log.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/adventure/services/Analytics.h"
#include "screens/hub/HubRecords.h"
#include "screens/hub/alchemy/PanelAlchemy.h"
#include "screens/hub/alchemy/PanelAlchemy_EquipmentList.h"
#include "screens/hub/alchemy/PanelAlchemy_Forge_MaterialUI.h"
#include "screens/hub/alchemy/PopupForgeItemProgress.h"
#include "screens/hub/items/ItemDrawer.h"

namespace {

// The forge cost of the item, or none when the forge table is not loaded.
const ForgeRequire* RequirementOf(const Equipment& equipment) {
    // GetForgeItemRequire returns a reference to a record that later lookups refill, so a caller
    // that needs the values for longer must copy them.
    auto* forge = Datas::TryGetDict<ForgeItemDataDictionary>();
    return forge ? &forge->GetForgeItemRequire(equipment) : nullptr;
}

void LogAlchemy(const std::string& action, const std::string& label, int value) {
    if (auto* analytics = ThirdPartySystem::Get<Analytics>()) analytics->LogEvent("Alchemy", action, label, value);
}

}  // namespace

void PanelAlchemy_Forge::Init() {
    Tab::Init();
    // The text buffer is a member and is cleared rather than recreated, so its reserved space can
    // serve each refresh.
    builder.clear();
    builder.reserve(512);
}

void PanelAlchemy_Forge::Open() {
    Tab::Open();
    // The page starts with no item, so an item left from an earlier visit cannot be enhanced
    // without being selected again.
    OnSelect(nullptr);
}

void PanelAlchemy_Forge::OnSelect(Equipment* equipment) {
    equip = equipment;
    ExtensionClass::SetActiveSelf(object_noSelection, equip == nullptr);
    if (equip) {
        ExtensionClass::SetActiveSelf(object_itemInfo, true);
        ExtensionClass::SetActiveSelf(object_enhanceInfo, true);
        RefreshEnhance();
        return;
    }
    // With no item the details are hidden, the cost reads 0 and the button is off. OnClick_Enhance
    // and RefreshEnhance also return early on a null equip.
    ExtensionClass::SetActiveSelf(object_itemInfo, false);
    ExtensionClass::SetActiveSelf(object_enhanceInfo, false);
    SetLabel(text_gold, "0");
    if (button_enhance) button_enhance->SetInteractable(false);
}

void PanelAlchemy_Forge::HideMaterials() {
    for (PanelAlchemy_Forge_MaterialUI* cell : materialUIs)
        if (cell) cell->SetEnable(false);
}

void PanelAlchemy_Forge::RefreshEnhance() {
    if (!equip) return;
    ItemDrawer* drawer = ItemDrawer::Current();
    SetLabel(text_itemName, drawer ? drawer->GetItemName(*equip) : std::string());
    // A finished item has no next level to preview or pay for, so the materials, cost and button
    // are cleared here and the requirement is not looked up.
    if (ItemForging::IsEquipmentMaxLevel(*equip)) {
        SetLabel(text_itemInfo, "Already max level");
        HideMaterials();
        SetLabel(text_gold, "0");
        if (button_enhance) button_enhance->SetInteractable(false);
        return;
    }
    builder.clear();
    const EquipmentData* data = equip->Data();
    // An item without a grade is previewed as grade 0.
    const int grade = equip->Grade() ? equip->Grade()->GradeValue() : 0;
    const auto& base = equip->BaseProperties();
    for (std::size_t i = 0; i < base.size(); ++i) {
        const ItemProperty* property = base[i].Property();
        if (!property) continue;
        const int v = base[i].Value();
        // Without matching item data the range stays at the current value, so the line shows no
        // gain.
        int low = v, high = v;
        // Rolled properties and their data are matched by position. A value of 10 with a per-grade
        // minimum of 2 and maximum of 4 is shown as 10 -> 12 - 14.
        if (data && i < data->BaseProperties().size()) {
            low = v + data->BaseProperties()[i].GetMinPerGrade(grade);
            high = v + data->BaseProperties()[i].GetMaxPerGrade(grade);
        }
        if (!builder.empty()) builder += '\n';
        builder += Str::Format("<#F8F8F8>{0}</color> -> <color=green>{1} - {2}</color>",
                               property->GetPropertyShortDescription(v), property->FormatValue(low),
                               property->FormatValue(high));
    }
    // Extra properties are listed with their current value only, without a gain range.
    for (const ItemPropertyValue& extra : equip->ExtraProperties()) {
        if (!extra.Property()) continue;
        if (!builder.empty()) builder += '\n';
        builder += Str::Format("<#5F60D2>{0}</color>", extra.Property()->GetPropertyShortDescription(extra.Value()));
    }
    if (!builder.empty()) builder += '\n';
    // The chance is already in percent: 45.5 is printed as 45.50%.
    builder += Str::Format("Chance : {0:F2}%", ItemForging::GetItemEnhanceChance(*equip));
    SetLabel(text_itemInfo, builder);
    if (const ForgeRequire* requirement = RequirementOf(*equip)) LoadRequirement(*requirement, *equip);
}

void PanelAlchemy_Forge::LoadRequirement(const ForgeRequire& requirement, const Equipment& equipment) {
    // An invalid requirement is logged and still drawn: no material cells, a disabled button and a
    // cost of 0.
    if (!requirement.isValid) Log::Error("Invalid?");
    InventoryManager* inventory = HubRecords::Inventory();
    auto* items = Datas::TryGetDict<ItemDataDictionary>();
    std::size_t cell = 0;
    if (requirement.isValid) {
        for (const ForgeItemRequire& line : requirement.itemRequires) {
            // Invalid lines take no cell, so the used cells stay packed at the front. Lines beyond
            // the number of cells are not drawn, though CheckRequirement still counts them.
            if (!line.isValid || cell >= materialUIs.size()) continue;
            PanelAlchemy_Forge_MaterialUI* ui = materialUIs[cell++];
            if (!ui) continue;
            ui->SetEnable(true);
            const ItemData* stone = items ? items->GetItemData(line.id) : nullptr;
            ui->SetIcon(stone && !stone->Icons().empty() ? stone->Icons().front() : std::string());
            ui->SetAmount(inventory ? inventory->CountStoneWithId(line.id) : 0, line.amount);
        }
    }
    // Hides what an earlier item may have left showing: with 4 cells and 2 valid lines, cells 2
    // and 3 go off.
    for (; cell < materialUIs.size(); ++cell)
        if (materialUIs[cell]) materialUIs[cell]->SetEnable(false);
    if (button_enhance) button_enhance->SetInteractable(CheckRequirement(requirement, equipment));
    if (!requirement.isValid) {
        SetLabel(text_gold, "0");
        return;
    }
    // A cost the wallet does not cover is drawn as not met, as a short material is.
    HeroWallet* wallet = HubRecords::Wallet();
    const bool affordable = wallet && wallet->Gold() >= requirement.gold;
    const std::string cost = std::to_string(requirement.gold);
    SetLabel(text_gold, affordable ? cost : "<color=red>" + cost + "</color>");
}

// Answers whether the enhance may be paid for now, and changes nothing. A missing inventory fails
// any valid material line, and a missing wallet fails even a cost of 0. Holding exactly the needed
// amount is enough.
bool PanelAlchemy_Forge::CheckRequirement(const ForgeRequire& info, const Equipment& equipment) {
    if (!info.isValid) return false;
    if (equipment.Level() >= GlobalConfiguration::Alchemy().MAX_ENHANCE_LEVEL()) return false;
    InventoryManager* inventory = HubRecords::Inventory();
    for (const ForgeItemRequire& line : info.itemRequires)
        if (line.isValid && (!inventory || inventory->CountStoneWithId(line.id) < line.amount)) return false;
    HeroWallet* wallet = HubRecords::Wallet();
    return wallet && wallet->Gold() >= info.gold;
}

void PanelAlchemy_Forge::OnClick_Enhance() {
    if (!equip) return;
    auto* progress = UISystem::ShowPopup<PopupForgeItemProgress>();
    if (!progress) {
        Log::Error("Alchemy: the forge progress popup is missing");
        return;
    }
    // Set after ShowPopup, because the popup's OnPostShow clears its callback; set earlier, it
    // would be lost.
    progress->SetCallback([this] { OnWaitingForEnhance(); });
}

void PanelAlchemy_Forge::OnWaitingForEnhance() {
    auto* progress = UISystem::GetPopup<PopupForgeItemProgress>();
    // The selection may have been cleared while the bar filled; then nothing is paid or rolled.
    if (!equip) return;
    // Read before the roll, since a success changes the item. The log entries below use it: from
    // level 4 both outcomes name 5 as the target and carry 4 as the value.
    const int before = equip->GetILevel();
    const ForgeRequire* found = RequirementOf(*equip);
    // The cost is checked again at the moment it is paid: what the button showed may
    // have changed while the bar filled.
    if (!found || !CheckRequirement(*found, *equip)) {
        if (progress) progress->SetMessage("<color=red>Not enough materials</color>");
        RefreshEnhance();
        return;
    }
    const ForgeRequire requirement = *found;  // the shared record is refilled by later lookups
    InventoryManager* inventory = HubRecords::Inventory();
    // Stones and gold are taken before the roll, so a failed enhance costs the same as a
    // successful one.
    for (const ForgeItemRequire& line : requirement.itemRequires)
        if (line.isValid && inventory) inventory->RemoveStone(line.id, line.amount);
    // Widened to 64 bits before the sign is turned, so the negation cannot overflow a narrower
    // type.
    if (HeroWallet* wallet = HubRecords::Wallet()) wallet->AddGold(-static_cast<int64_t>(requirement.gold));

    ItemForging* forging = ItemForging::Get();
    const bool ok = forging && forging->EnhanceEquipment(*equip);
    UserManager* user = HubRecords::User();
    HeroQuest* quests = user ? user->Quest() : nullptr;
    // The quest is told of failures too, with the outcome as its argument.
    if (quests) quests->QuestCallback_ForgeItem(ok);
    if (ok) {
        if (HeroTracking* tracking = HubRecords::Tracking())
            tracking->SetValue(HeroTracking::TK_FORGE_MAX, equip->Level(), true);
        LogAlchemy("Enhance Item", "Enhance Item Success to " + std::to_string(before + 1), before);
        const EquipmentType* type = equip->Data() ? equip->Data()->GetEquipmentType() : nullptr;
        LogAlchemy("Enhance Item Type", "Item Type " + (type ? type->Name() : std::string()), before);
    } else {
        LogAlchemy("Enhance Item", "Enhance Item Fail to " + std::to_string(before + 1), before);
    }
    if (progress) progress->SetResult(ok);
    // Redraws the selected cell in the list, which keeps its highlight.
    if (auto* panel = UISystem::GetPanel<PanelAlchemy>(); panel && panel->EquipmentList())
        panel->EquipmentList()->RefreshCurrentSelectedElement();
    // The stones and gold have changed, and perhaps the level, so the gains, cost and button are
    // worked out afresh.
    RefreshEnhance();
    // Saved last, so the payment, the item, the quest and the tracking go into the same save.
    if (Managers* managers = HubRecords::Registry()) managers->SaveData();
}

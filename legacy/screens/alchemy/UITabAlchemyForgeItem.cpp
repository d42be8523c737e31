/*
 * Shows the owned equipment, previews the next forge step of the selected item and pays for and
 * runs that step. Open fills the cells; a click goes through SelectItem to Load, which writes the
 * preview and lets LoadRequirement draw the cost and decide whether the button can be pressed.
 * Both buttons follow the same order: Pay, roll, log, notice, save, RefreshItem. The item pointers
 * are shared between the cells, the two lists and the selection, and Open resets them together.
 */
#include "legacy/screens/alchemy/UITabAlchemyForgeItem.h"

#include <algorithm>

#include "core/config/GlobalConfiguration.h"
#include "core/data/Datas.h"
#include "core/systems/ThirdPartySystem.h"
#include "core/ui/HoverTextFactory.h"
#include "core/ui/UISystem.h"
#include "model/data/forge/ForgeItemDataDictionary.h"
#include "model/data/items/EquipmentData.h"
#include "model/data/items/EquipmentType.h"
#include "model/data/items/ItemData.h"
#include "model/data/items/ItemDataDictionary.h"
#include "model/data/items/ItemGrade.h"
#include "model/data/items/ItemProperty.h"
#include "model/data/items/ItemPropertyGen.h"
#include "model/data/items/ItemRarity.h"
#include "model/hero/HeroWallet.h"
#include "model/items/Equipment.h"
#include "model/items/InventoryManager.h"
#include "model/items/ItemForging.h"
#include "model/records/UserManager.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/adventure/services/Analytics.h"
#include "screens/hub/HubRecords.h"

namespace {
void ShowObject(GameObject* o, bool show) {
    if (o && o->activeSelf() != show) o->SetActive(show);
}
void ShowButton(Button* b, bool show) {
    if (b) ShowObject(b->gameObject(), show);
}
// An item without a grade counts as grade 0, both in the text and in the comparison with the
// maximum.
int GradeOf(const Equipment& e) { return e.Grade() ? e.Grade()->GradeValue() : 0; }
int MaxGrade() { return GlobalConfiguration::Alchemy().MAX_GRADE(); }
void LogAlchemy(const std::string& action, const std::string& label, int value) {
    if (auto* analytics = ThirdPartySystem::Get<Analytics>()) analytics->LogEvent("Alchemy", action, label, value);
}
// The pointer leads into a record the dictionary reuses, so read it before the next lookup or copy
// it, as Pay does. Null means that the forge table is not available.
const ForgeRequire* RequirementOf(const Equipment& e) {
    auto* forge = Datas::TryGetDict<ForgeItemDataDictionary>();
    return forge ? &forge->GetForgeItemRequire(e) : nullptr;
}
}  // namespace

void ItemAlchemyIconUI::LoadItem(Equipment* item, bool isEquipped) {
    gameObject()->SetActive(true);
    data = item;
    if (!item) return;
    if (item->Data() && item->Grade() && itemIcon)
        itemIcon->SetSprite(item->Data()->GetItemIconAtGrade(*item->Grade()));
    if (item->Rarity() && itemFg) itemFg->SetSprite(item->Rarity()->Border());
    if (item->Grade() && itemBg) itemBg->SetSprite(item->Grade()->GradeBG());
    // At the top grade the word replaces the level, matching Load, which offers no further step
    // there.
    if (addition)
        addition->SetText(GradeOf(*item) < MaxGrade() ? Str::Format("+{0}", item->Level()) : std::string("Max"));
    // Loading a cell always removes its selection mark, so a caller that reloads the selected cell
    // has to select it again.
    ShowObject(selection, false);
    ShowObject(equipObj, isEquipped);
    // A worn item shows only the worn mark, even when it is also locked.
    ShowObject(lockObj, !isEquipped && item->IsLocked());
}
void ItemAlchemyIconUI::OnClick() {
    if (rootUI) rootUI->SelectItem(this);
}
void ItemAlchemyIconUI::Select() { ShowObject(selection, true); }
void ItemAlchemyIconUI::UnSelect() { ShowObject(selection, false); }

void ItemRequirementIconUI::LoadRequireItem(const ItemData* data, int already, int needed) {
    templateData = data;
    if (icon) icon->SetSprite(data && !data->Icons().empty() ? data->Icons().front() : std::string());
    // Only the held number turns red when it is short: 2 of 5 gives a red 2 and a green /5, while
    // 5 of 5 is wholly green.
    if (require)
        require->SetText(already < needed
                             ? Str::Format("<color=#f64000>{0}</color><color=#01ff13>/{1}</color>", already, needed)
                             : Str::Format("<color=#01ff13>{0}/{1}</color>", already, needed));
}
void ItemRequirementIconUI::SetActive(bool active) { ShowObject(gameObject(), active); }

void UITabAlchemyForgeItem::Open() {
    Tab::Open();
    ShowObject(infoObj, false);
    ShowButton(upgradeButton, false);
    ShowButton(enhanceButton, false);
    // All cells are hidden first and LoadItem shows the ones it fills, so cells left over from a
    // longer list do not stay visible.
    for (ItemAlchemyIconUI* cell : cells)
        if (cell) ShowObject(cell->gameObject(), false);
    // The selection is dropped before the lists are fetched again, so it cannot keep pointing at
    // an item from the previous visit.
    item = nullptr;
    selectedUI = nullptr;
    equippedList.clear();
    inventoryEquipments.clear();
    if (InventoryManager* inventory = HubRecords::Inventory()) {
        inventory->FetchHeroEquippedItem(equippedList);
        inventory->FetchListItems(inventoryEquipments);
    }
    size_t next = 0;
    // Takes the next cell in order for each item; once the cells are used up, further items are
    // not shown. The cell learns its tab here, which OnClick needs to report a selection.
    auto place = [&](Equipment* e, bool worn) {
        if (next >= cells.size() || !cells[next]) return;
        cells[next]->SetCallback(this);
        cells[next]->LoadItem(e, worn);
        ++next;
    };
    for (Equipment* e : equippedList) place(e, true);
    for (Equipment* e : inventoryEquipments) place(e, false);
}

void UITabAlchemyForgeItem::SelectItem(ItemAlchemyIconUI* cell) {
    // The old cell is unmarked before the new one is marked. RefreshItem selects the same cell
    // again, and the reverse order would leave it unmarked.
    if (selectedUI) selectedUI->UnSelect();
    selectedUI = cell;
    if (!cell) return;
    Load(cell->Data());
    cell->Select();
}

// Builds the whole information text for the item and sets the buttons to match. Below the top
// grade exactly one of the two steps applies: upgrade at level 10, enhance at any other level.
// LoadRequirement reads the member item, so that has to be set before it is called.
void UITabAlchemyForgeItem::Load(Equipment* selected) {
    ShowObject(infoObj, true);
    item = selected;
    if (!item) return;
    std::string text;
    for (const ItemPropertyValue& extra : item->ExtraProperties())
        if (extra.Property() && !extra.Property()->Name().empty())
            text += extra.Property()->GetAffix(extra.Value()) + " ";
    text += item->Data() ? item->Data()->BaseName() : std::string();
    text += "\n";
    const int grade = GradeOf(*item);
    if (grade < MaxGrade()) {
        // At level 10 the next step starts the level again and raises the grade: an item of grade
        // 2 previews level 10 -> 1 and grade 2 -> 3. An item at level 7 previews 7 -> 8 and keeps
        // its grade.
        const bool atTen = item->Level() == 10;
        if (atTen) {
            text += Str::Format("Level : <color=green>{0}</color> -> <color=red>{1}</color>\n", 10, 1);
            text += Str::Format("Grade : <color=yellow>{0}</color> -> <color=green>{1}</color>\n", grade, grade + 1);
        } else {
            text += Str::Format("Level : <color=green>{0}</color> -> <color=green>{1}</color>\n", item->Level(),
                                item->Level() + 1);
            text += Str::Format("Grade : <color=yellow>{0}</color>\n", grade);
        }
        if (item->Rarity())
            text += Str::Format("<color={0}>{1}</color>\n", item->Rarity()->HexColor(), item->Rarity()->Name());
        text += "\n";
        // When the item has no data, the const reference keeps the temporary empty vector alive to
        // the end of this block.
        const auto& gens = item->Data() ? item->Data()->BaseProperties() : std::vector<ItemPropertyValueGen>();
        for (size_t i = 0; i < item->BaseProperties().size(); ++i) {
            const ItemPropertyValue& v = item->BaseProperties()[i];
            // Rolled properties and their per-level ranges are matched by index. A value of 20
            // with a range of 1 to 3 previews as +21 to +23; a property with no matching range
            // gains 0 and shows its present value twice.
            const int minUp = i < gens.size() ? gens[i].minPerLevel : 0;
            const int maxUp = i < gens.size() ? gens[i].maxPerLevel : 0;
            text += Str::Format("{0}->(<color=green>+{1}</color> - <color=green>+{2}</color>)\n",
                                v.Property() ? v.Property()->GetPropertyDescription(v.Value()) : std::string(),
                                v.Value() + minUp, v.Value() + maxUp);
        }
        if (atTen) text += "\nChance to get new extra option.";
        // This call also draws the icons and the cost, so it is needed even where the result would
        // not be.
        const bool affordable = LoadRequirement();
        ShowButton(upgradeButton, atTen);
        ShowButton(enhanceButton, !atTen);
        if (upgradeButton) upgradeButton->SetInteractable(affordable);
        if (enhanceButton) enhanceButton->SetInteractable(affordable);
    } else {
        text += "Item is already at max level";
        ShowButton(upgradeButton, false);
        ShowButton(enhanceButton, false);
        // LoadRequirement is not run at the top grade, so the icons and cost of the previously
        // selected item are cleared here.
        for (ItemRequirementIconUI* r : itemRequirementUIs)
            if (r) r->SetActive(false);
        if (alchemyCost) alchemyCost->SetText("0");
    }
    if (itemInfoText) itemInfoText->SetText(text);
}

bool UITabAlchemyForgeItem::LoadRequirement() {
    const ForgeRequire* found = item ? RequirementOf(*item) : nullptr;
    InventoryManager* inventory = HubRecords::Inventory();
    auto* items = Datas::TryGetDict<ItemDataDictionary>();
    // Starts false when there is no valid requirement, so an unknown cost never counts as
    // affordable.
    bool enough = found && found->isValid;
    size_t shown = 0;
    if (found && found->isValid)
        for (const ForgeItemRequire& line : found->itemRequires) {
            if (!line.isValid) continue;
            const int held = inventory ? inventory->CountStoneWithId(line.id) : 0;
            // A shortage does not end the loop, because the remaining stones still have to be
            // drawn with their counts.
            if (held < line.amount) enough = false;
            if (shown < itemRequirementUIs.size() && itemRequirementUIs[shown]) {
                itemRequirementUIs[shown]->SetActive(true);
                itemRequirementUIs[shown]->LoadRequireItem(items ? items->GetItemData(line.id) : nullptr, held,
                                                           line.amount);
            }
            // Counted even when no icon is free: a stone without an icon still takes part in the
            // check above, and the loop below hides only the icons past this count.
            ++shown;
        }
    for (size_t i = shown; i < itemRequirementUIs.size(); ++i)
        if (itemRequirementUIs[i]) itemRequirementUIs[i]->SetActive(false);
    const int gold = found && found->isValid ? found->gold : 0;
    if (alchemyCost) alchemyCost->SetText(std::to_string(gold));
    HeroWallet* wallet = HubRecords::Wallet();
    // Gold equal to the cost is enough. Without a wallet the answer is false, even for a cost of
    // 0.
    return enough && wallet && wallet->Gold() >= gold;
}

bool UITabAlchemyForgeItem::Pay() {
    // The check is made again on the stones and gold held now, not on the state the button was
    // drawn with. A true result also means that a requirement was found for this item, which the
    // dereference below relies on.
    if (!item || !LoadRequirement()) return false;
    const ForgeRequire requirement = *RequirementOf(*item);  // the shared record is refilled by later lookups
    InventoryManager* inventory = HubRecords::Inventory();
    for (const ForgeItemRequire& line : requirement.itemRequires)
        if (line.isValid && inventory) inventory->RemoveStone(line.id, line.amount);
    // The cost is widened to 64 bits before the sign is changed, and goes through the same call
    // that adds gold.
    if (HeroWallet* wallet = HubRecords::Wallet()) wallet->AddGold(-static_cast<int64_t>(requirement.gold));
    return true;
}

// Redraws the selected cell and then selects it again, which restores the mark LoadItem removed
// and rebuilds the text, cost and buttons for the item's new state.
void UITabAlchemyForgeItem::RefreshItem() {
    if (!selectedUI || !item) return;
    // Whether the item is worn comes from the list fetched by Open, since the cell does not keep
    // that flag.
    const bool worn = std::find(equippedList.begin(), equippedList.end(), item) != equippedList.end();
    selectedUI->LoadItem(item, worn);
    SelectItem(selectedUI);
}

void UITabAlchemyForgeItem::Notice(const std::string& text, bool success) {
    if (auto* hover = UISystem::GetHelper<HoverTextFactory>())
        hover->SpawnText(text, success ? HoverTextFactory::COLOR_GREEN : HoverTextFactory::COLOR_RED);
}

namespace {
// The roll changed the item and took its cost: both records are written at once.
void SaveForgeResult() {
    if (InventoryManager* inventory = HubRecords::Inventory()) inventory->Save();
    if (UserManager* user = HubRecords::User()) user->Save();
}
}  // namespace

void UITabAlchemyForgeItem::ButtonEnhance() {
    // A refused payment still redraws, so the counts and buttons show what is held at that moment.
    if (!item || !Pay()) return RefreshItem();
    // Read before the roll, so that the logged values refer to the item as it was when the player
    // pressed the button.
    const int before = item->GetILevel();
    ItemForging* forging = ItemForging::Get();
    const bool ok = forging && forging->EnhanceEquipment(*item);
    if (ok) {
        LogAlchemy("Enhance Item", "Enhance Item Success to " + std::to_string(before + 1), before);
        EquipmentType* type = item->Data() ? item->Data()->GetEquipmentType() : nullptr;
        LogAlchemy("Enhance Item Type", "Item Type " + (type ? type->Name() : std::string()), before);
    } else {
        LogAlchemy("Enhance Item", "Enhance Item Fail to " + std::to_string(before + 1), before);
    }
    Notice(ok ? "Enhanced item success" : "Enhanced item fail", ok);
    // Saved after a failed roll as well, because the stones and gold are already gone by then.
    SaveForgeResult();
    RefreshItem();
}

void UITabAlchemyForgeItem::ButtonUpgrade() {
    if (!item || !Pay()) return RefreshItem();
    ItemForging* forging = ItemForging::Get();
    const bool ok = forging && forging->UpgradeEquipment(*item);
    const int grade = GradeOf(*item);
    LogAlchemy("Upgrade Item", (ok ? "Upgrade Item Success to " : "Upgrade Item Fail to ") + std::to_string(grade + 1),
               grade);
    // The item's type is logged for successful upgrades only; the entry above is written for both
    // results.
    if (ok) {
        EquipmentType* type = item->Data() ? item->Data()->GetEquipmentType() : nullptr;
        LogAlchemy("Upgraded Item Type", "Item Type " + (type ? type->Name() : std::string()), grade);
    }
    Notice(ok ? "Upgrade item success" : "Upgrade item failed", ok);
    SaveForgeResult();
    RefreshItem();
}

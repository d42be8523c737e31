/*
 * Fills a pooled cell from a piece of equipment or from a stack, and remembers the item in data.
 * Equipment brings its own grade background, rarity border and level text, while stones and props
 * go through one shared template that shows a quantity. A row that is missing leaves the matching
 * picture as it was, so a reused cell can keep an earlier one.
 */
#include "screens/hub/items/ItemEquipmentUI.h"

#include "core/config/GlobalConfiguration.h"
#include "core/data/Datas.h"
#include "model/data/items/ItemGrade.h"
#include "model/data/items/ItemRarity.h"
#include "model/items/Equipment.h"
#include "model/items/Prop.h"
#include "model/items/Stone.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// SetActive is called only when the state really changes, and a missing object is ignored.
void Show(GameObject* object, bool show) {
    if (object && object->activeSelf() != show) object->SetActive(show);
}

void SetSprite(Image* image, const std::string& sprite) {
    if (image) image->SetSprite(sprite);
}

// Stacks always show the first grade's background and the first rarity's border.
template <class T>
void LoadStack(ItemEquipmentUI& cell, T* item) {
    Show(cell.gameObject(), true);
    if (!item) return;
    auto* data = item->Data();
    SetSprite(cell.itemImg, data && !data->Icons().empty() ? data->Icons().front() : std::string());
    if (auto* grades = Datas::TryGetDict<ItemGradeDictionary>())
        if (ItemGrade* g = grades->Get(1)) SetSprite(cell.backgroundImg, g->GradeBG());
    if (auto* rarities = Datas::TryGetDict<ItemRarityDictionary>())
        if (ItemRarity* r = rarities->Get(1)) SetSprite(cell.borderImg, r->Border());
    if (cell.descriptionText) cell.descriptionText->SetText(std::to_string(item->Quantity()));
    cell.data = item;
    Show(cell.lockIcon, item->IsLocked());
}

}  // namespace

void ItemEquipmentUI::LoadItem(Equipment* equip) {
    if (!equip) {
        Show(gameObject(), false);
        return;
    }
    // An earlier null load may have hidden this reused cell, so it is shown again before it is
    // filled.
    Show(gameObject(), true);
    if (equip->Data() && equip->Grade()) SetSprite(itemImg, equip->Data()->GetItemIconAtGrade(*equip->Grade()));
    if (equip->Grade()) SetSprite(backgroundImg, equip->Grade()->GradeBG());
    if (equip->Rarity()) SetSprite(borderImg, equip->Rarity()->Border());
    // A missing grade counts as 0. With a maximum grade of 5, an item of grade 4 and level 9 shows
    // +9, and one of grade 5 shows Max.
    const int grade = equip->Grade() ? equip->Grade()->GradeValue() : 0;
    if (descriptionText)
        descriptionText->SetText(grade < GlobalConfiguration::Alchemy().MAX_GRADE()
                                     ? Str::Format("+{0}", equip->Level())
                                     : std::string("Max"));
    data = equip;
    Show(lockIcon, equip->IsLocked());
}

void ItemEquipmentUI::LoadItem(Stone* stone) { LoadStack(*this, stone); }
void ItemEquipmentUI::LoadItem(Prop* prop) { LoadStack(*this, prop); }

void ItemEquipmentUI::ResetInstance() {
    // Only the scale is restored here; pictures, text and lock mark stay until the next LoadItem
    // writes them.
    if (auto* rect = GetComponent<RectTransform>()) rect->scale = {1.0f, 1.0f};
}

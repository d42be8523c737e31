/*
 * Turns items into display text and fills icon cells and full cards with it. The overloads taking
 * a plain Item find the concrete kind by dynamic_cast and forward to the typed code, while
 * equipment has its own path because its look depends on grade, level and property lists. Stones,
 * props and shards share the small stack templates. The longer texts are appended in one member
 * string, so a method that uses it must clear it first and must not call another user of it
 * halfway through.
 */
#include "screens/hub/items/ItemDrawer.h"

#include <memory>

#include "core/config/GlobalConfiguration.h"
#include "core/data/Datas.h"
#include "core/utils/UtilsCenter.h"
#include "core/utils/UtilsId.h"
#include "model/data/items/EquipmentType.h"
#include "model/data/items/ItemGrade.h"
#include "model/data/items/ItemRarity.h"
#include "model/data/items/ItemType.h"
#include "model/items/Equipment.h"
#include "model/items/ItemPrice.h"
#include "model/items/Prop.h"
#include "model/items/Shard.h"
#include "model/items/Stone.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/hub/items/IItemUI.h"

namespace {

// Supplies the background for stacks, which are drawn without a grade of their own. The result can
// be null, and callers then leave the background as it is.
ItemGrade* FirstGradeRow() {
    auto* grades = Datas::TryGetDict<ItemGradeDictionary>();
    return grades ? grades->Get(1) : nullptr;
}

void SetSprite(Image* image, const std::string& sprite) {
    if (image) image->SetSprite(sprite);
}

// Without a rarity the border keeps the sprite and colour it already has.
void SetBorder(IItemIconUI& element, const ItemRarity* rarity) {
    Image* border = element.Image_border();
    if (!border || !rarity) return;
    border->SetSprite(rarity->Border());
    border->SetColor(rarity->BorderColor());
}

void ShowLock(IItemIconUI& element, const Item& item) {
    if (GameObject* lock = element.Object_lock()) {
        if (lock->activeSelf() != item.IsLocked()) lock->SetActive(item.IsLocked());
    }
}

// The definition and its icon list are both checked first, since front() on an empty list is
// undefined.
template <class T>
std::string FirstIcon(const StackableItem<T>& item) {
    return item.Data() && !item.Data()->Icons().empty() ? item.Data()->Icons().front() : std::string();
}

template <class T>
const ItemRarity* StackRarity(const StackableItem<T>& item) {
    return item.Data() ? item.Data()->Rarity() : nullptr;
}

template <class T>
std::string TypeName(const StackableItem<T>& item) {
    ItemType* type = item.Data() ? item.Data()->GetItemType() : nullptr;
    return type ? type->Name() : std::string();
}

// A null rarity still gives a complete line: colour and rarity name are blank, and the space
// before the type name remains.
std::string RarityTypeLine(const ItemRarity* rarity, const std::string& typeName) {
    return Str::Format("<color={0}>{1} {2}</color>", rarity ? rarity->HexColor() : std::string(),
                       rarity ? rarity->Name() : std::string(), typeName);
}

}  // namespace

// Clearing a string normally keeps its capacity, so texts of up to 256 characters are built
// without a new allocation.
ItemDrawer::ItemDrawer() { builder.reserve(256); }

void ItemDrawer::Register() {
    // Creators are wiring: they survive engine resets, so once is enough.
    static bool registered = false;
    if (registered) return;
    registered = true;
    UtilsCenter::SetCreator<ItemDrawer>(UtilsId::ITEM_DRAWER);
}

ItemDrawer* ItemDrawer::Current() {
    // Registering here means that a caller need not have called Register beforehand.
    Register();
    return UtilsCenter::Get<ItemDrawer>(UtilsId::ITEM_DRAWER);
}

// The builder keeps its contents after this, which is why each method that appends to it begins
// with clear().
std::string ItemDrawer::Take() { return builder; }

// Puts the affixes of the extra properties, in list order, before the base name. Extras with the
// affixes Sharp and Swift on a Sword give Sharp Swift Sword between the colour tags.
std::string ItemDrawer::GetItemName(const Equipment& equip) {
    builder.clear();
    builder += "<";
    builder += equip.Rarity() ? equip.Rarity()->HexColor() : std::string();
    builder += ">";
    for (const ItemPropertyValue& extra : equip.ExtraProperties()) {
        // A property without a row or with an empty affix adds neither a word nor a space, so no
        // double spaces appear.
        if (!extra.Property()) continue;
        const std::string& affix = extra.Property()->GetAffix(extra.Value());
        if (affix.empty()) continue;
        builder += affix;
        builder += " ";
    }
    if (equip.Data()) builder += equip.Data()->BaseName();
    builder += "</color>";
    return Take();
}

std::string ItemDrawer::GetItemName(const Stone& stone) { return stone.Data() ? stone.Data()->BaseName() : ""; }
std::string ItemDrawer::GetItemName(const Prop& prop) { return prop.Data() ? prop.Data()->BaseName() : ""; }

// A dynamic_cast of null yields null, so a null item fails every test and gets the empty name, as
// a shard does.
std::string ItemDrawer::GetItemName(const Item* item) {
    if (auto* e = dynamic_cast<const Equipment*>(item)) return GetItemName(*e);
    if (auto* s = dynamic_cast<const Stone*>(item)) return GetItemName(*s);
    if (auto* p = dynamic_cast<const Prop*>(item)) return GetItemName(*p);
    return "";
}

std::string ItemDrawer::GetTextWithRarityColor(const std::string& text, const ItemRarity* rarity) {
    return Str::Format("<color={0}>{1}</color>", rarity ? rarity->HexColor() : std::string(), text);
}

std::string ItemDrawer::GetRarityTextTypeWithColor(const Equipment& equip) {
    EquipmentType* type = equip.Data() ? equip.Data()->GetEquipmentType() : nullptr;
    return RarityTypeLine(equip.Rarity(), type ? type->Name() : std::string());
}

std::string ItemDrawer::GetRarityTextTypeWithColor(const Stone& stone) {
    return RarityTypeLine(StackRarity(stone), TypeName(stone));
}

std::string ItemDrawer::GetRarityTextTypeWithColor(const Prop& prop) {
    return RarityTypeLine(StackRarity(prop), TypeName(prop));
}

std::string ItemDrawer::GetItemLevelText(const Equipment& equip) {
    // A missing grade counts as 0. With a maximum grade of 7, an item of grade 6 and level 3 reads
    // +3, and one of grade 7 reads Max at whatever level.
    const int grade = equip.Grade() ? equip.Grade()->GradeValue() : 0;
    if (grade >= GlobalConfiguration::Alchemy().MAX_GRADE()) return "Max";
    return Str::Format("+{0}", equip.Level());
}

std::string ItemDrawer::GetBasicInfo(const Equipment& equip) {
    // Fetched before the builder is cleared, so the text stays whole even if that helper comes to
    // use the builder as well.
    std::string line = GetRarityTextTypeWithColor(equip);
    builder.clear();
    builder += line;
    builder += "\n";
    builder += "Grade ";
    builder += std::to_string(equip.Grade() ? equip.Grade()->GradeValue() : 0);
    return Take();
}

// Equipment gets two lines, rarity with type and then the grade; stones and props get the first
// line only, and shards just their type name.
std::string ItemDrawer::GetBasicInfo(const Item* item) {
    if (auto* e = dynamic_cast<const Equipment*>(item)) return GetBasicInfo(*e);
    if (auto* s = dynamic_cast<const Stone*>(item)) return GetRarityTextTypeWithColor(*s);
    if (auto* p = dynamic_cast<const Prop*>(item)) return GetRarityTextTypeWithColor(*p);
    if (auto* sh = dynamic_cast<const Shard*>(item)) return TypeName(*sh);
    return "";
}

std::string ItemDrawer::GetItemInformation(const Equipment& equip, bool shortInfo) {
    builder.clear();
    // Writes one property list as a coloured block. An empty list adds nothing, not even tags;
    // otherwise each entry ends in a newline, also when its property row is missing, so a list of
    // three always adds three line ends.
    auto group = [&](const Equipment::Properties& list, const char* colour) {
        if (list.empty()) return;
        builder += colour;
        for (const ItemPropertyValue& v : list) {
            if (v.Property())
                builder += shortInfo ? v.Property()->GetPropertyShortDescription(v.Value())
                                     : v.Property()->GetPropertyDescription(v.Value());
            builder += "\n";
        }
        builder += "</color>";
    };
    // The order of these calls is the order on the card: base, enchant, then extra properties.
    group(equip.BaseProperties(), "<color=#F8F8F8>");
    group(equip.EnchantProperties(), "<color=#61D24A>");
    group(equip.ExtraProperties(), "<color=#5F60D2>");
    return Take();
}

// Equipment is not handled here and gives the empty text; its property list comes from the
// overload that takes shortInfo.
std::string ItemDrawer::GetItemInformation(const Item* item) {
    if (auto* s = dynamic_cast<const Stone*>(item)) return s->Data() ? s->Data()->Description() : "";
    if (auto* sh = dynamic_cast<const Shard*>(item)) return sh->Data() ? sh->Data()->Description() : "";
    if (auto* p = dynamic_cast<const Prop*>(item)) return GetItemInformation(*p);
    return "";
}

std::string ItemDrawer::GetItemInformation(const Prop& prop) { return prop.Data() ? prop.Data()->Description() : ""; }

int ItemDrawer::GetItemPrice(const Equipment& equip) { return ItemPrice::Sale(&equip); }
int ItemDrawer::GetItemPrice(const Stone& stone) { return ItemPrice::Sale(&stone); }
int ItemDrawer::GetItemPrice(const Prop& prop) { return ItemPrice::Sale(&prop); }
int ItemDrawer::GetItemPrice(const Item* item) { return ItemPrice::Sale(item); }

// Each picture is set only when the rows it needs exist, and the icon needs both definition and
// grade because it is chosen by grade. The label shows the level even at the maximum grade, unlike
// GetItemLevelText.
void ItemDrawer::DrawIconPart(const Equipment& equip, IItemIconUI& element) {
    if (equip.Grade()) SetSprite(element.Image_background(), equip.Grade()->GradeBG());
    SetBorder(element, equip.Rarity());
    if (equip.Data() && equip.Grade())
        SetSprite(element.Image_icon(), equip.Data()->GetItemIconAtGrade(*equip.Grade()));
    SetLabel(element.Text_property(), Str::Format("+{0}", equip.Level()));
}

// Picks the drawing by concrete kind: equipment shows a level such as +3, stacks a quantity such
// as x12.
void ItemDrawer::DrawItemIconElement(const Item* item, IItemIconUI& element) {
    if (!item) {
        Log::Warning("Item drawer: no item to draw");
        return;
    }
    if (auto* e = dynamic_cast<const Equipment*>(item)) {
        DrawIconPart(*e, element);
    } else if (auto* s = dynamic_cast<const Stone*>(item)) {
        if (ItemGrade* g = FirstGradeRow()) SetSprite(element.Image_background(), g->GradeBG());
        SetBorder(element, StackRarity(*s));
        SetSprite(element.Image_icon(), FirstIcon(*s));
        SetLabel(element.Text_property(), Str::Format("x{0}", s->Quantity()));
    } else if (auto* p = dynamic_cast<const Prop*>(item)) {
        if (ItemGrade* g = FirstGradeRow()) SetSprite(element.Image_background(), g->GradeBG());
        SetBorder(element, StackRarity(*p));
        SetSprite(element.Image_icon(), FirstIcon(*p));
        SetLabel(element.Text_property(), Str::Format("x{0}", p->Quantity()));
    } else if (auto* sh = dynamic_cast<const Shard*>(item)) {
        // In a small cell a shard takes the border of the table's default rarity, whereas
        // DrawItemElement uses the rarity of the shard's definition. The background is left as it
        // was.
        auto* rarities = Datas::TryGetDict<ItemRarityDictionary>();
        SetBorder(element, rarities ? rarities->DefaultRarity() : nullptr);
        SetSprite(element.Image_icon(), FirstIcon(*sh));
        SetLabel(element.Text_property(), Str::Format("x{0}", sh->Quantity()));
    }
    // Done once after the branches, since the lock state belongs to the base Item and applies to
    // every kind.
    ShowLock(element, *item);
}

// Uses DrawIconPart directly because the kind is already known; simpleDraw selects the short
// property descriptions.
void ItemDrawer::DrawEquipmentElement(IItemUI& element, const Equipment& equip, bool simpleDraw) {
    DrawIconPart(equip, element);
    ShowLock(element, equip);
    // Each getter returns its own copy before the next one clears the builder, so these labels can
    // be set in any order.
    SetLabel(element.Text_Name(), GetItemName(equip));
    SetLabel(element.Text_BasicInfo(), GetBasicInfo(equip));
    SetLabel(element.Text_ItemProperties(), GetItemInformation(equip, simpleDraw));
    SetLabel(element.Text_GoldPrice(), std::to_string(GetItemPrice(equip)));
}

void ItemDrawer::DrawItemElement(IItemUI& element, const Item& item) {
    // The branches only collect what differs between the kinds; the drawing below is then the same
    // for all three.
    const ItemRarity* rarity = nullptr;
    std::string icon;
    int quantity = 0;
    if (auto* s = dynamic_cast<const Stone*>(&item)) {
        rarity = StackRarity(*s), icon = FirstIcon(*s), quantity = s->Quantity();
    } else if (auto* p = dynamic_cast<const Prop*>(&item)) {
        rarity = StackRarity(*p), icon = FirstIcon(*p), quantity = p->Quantity();
    } else if (auto* sh = dynamic_cast<const Shard*>(&item)) {
        rarity = StackRarity(*sh), icon = FirstIcon(*sh), quantity = sh->Quantity();
    } else {
        // Returns before any view is touched, so equipment passed here leaves the card as it was.
        Log::Warning("Item drawer: a full card of this kind is drawn by DrawEquipmentElement");
        return;
    }
    if (ItemGrade* g = FirstGradeRow()) SetSprite(element.Image_background(), g->GradeBG());
    SetBorder(element, rarity);
    SetSprite(element.Image_icon(), icon);
    SetLabel(element.Text_property(), Str::Format("x{0}", quantity));
    ShowLock(element, item);
    // The names of stacks come back without colour, so it is added here; an equipment name already
    // carries its own tags.
    SetLabel(element.Text_Name(), GetTextWithRarityColor(GetItemName(&item), rarity));
    SetLabel(element.Text_BasicInfo(), GetBasicInfo(&item));
    SetLabel(element.Text_ItemProperties(), GetItemInformation(&item));
    SetLabel(element.Text_GoldPrice(), std::to_string(GetItemPrice(&item)));
}

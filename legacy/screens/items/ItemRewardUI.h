#pragma once
// One prize cell of the first-generation chest cards: icon, rarity border, grade
// background and a caption.
#include <string>

#include "core/ui/FactoryInstance.h"

class Image;
class Item;
class Text;

class ItemRewardUI : public FactoryInstance {
public:
    Image* icon = nullptr;
    Image* fg = nullptr;
    Image* bg = nullptr;
    Text* desc = nullptr;

    void Load(const std::string& iconImg, const std::string& fgImg, const std::string& bgImg, const std::string& text);
    void SetActive(bool active);
    // The pictures and caption of a prize: equipment at its grade with "+level", a
    // stack with the first grade and rarity and its quantity. Null shows an empty cell.
    void LoadPrize(const Item* item);
};

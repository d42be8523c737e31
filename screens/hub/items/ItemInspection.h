#pragma once
// How screens outside the hub show an item read-only ("info only", without commands):
// the item inspector plugs itself in when its screen is built; until one is plugged in
// the item is only logged. Cleared between tests.
#include <functional>

class Item;

namespace ItemInspection {
void SetInfoOnlyOpener(std::function<void(const Item*)> opener);
void ShowItemInfoOnly(const Item* item);
}  // namespace ItemInspection

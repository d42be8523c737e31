#include "platform/ui/UIRoles.h"

#include <typeinfo>
#include <unordered_map>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

const UIRoles& UIRolesOf(const Component* c) {
    // Keyed by the type's type_info object: the same type could in theory have two,
    // which only costs a second entry with the same answers.
    static std::unordered_map<const std::type_info*, UIRoles> known;
    const std::type_info* type = &typeid(*c);
    auto it = known.find(type);
    if (it != known.end()) return it->second;
    UIRoles r;
    r.rectTransform = dynamic_cast<const RectTransform*>(c) != nullptr;
    r.selectable = dynamic_cast<const Selectable*>(c) != nullptr;
    r.canvasGroup = dynamic_cast<const CanvasGroup*>(c) != nullptr;
    r.clipsChildren = dynamic_cast<const RectMask*>(c) != nullptr || dynamic_cast<const ScrollRect*>(c) != nullptr;
    r.image = dynamic_cast<const Image*>(c) != nullptr;
    r.text = dynamic_cast<const Text*>(c) != nullptr;
    return known.emplace(type, r).first->second;
}

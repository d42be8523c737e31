/*
 * Builds and owns the shared utilities, one per byte id. The first call of Instance walks the
 * creation order and takes for each id the creator that was set, or else the built-in one.
 * Creators sit in a static map outside the center, which is why they outlast the engine reset that
 * destroys the center with its utilities.
 */
#include "core/utils/UtilsCenter.h"

#include "core/utils/GameplayTimer.h"
#include "core/utils/TimeConverter.h"
#include "core/utils/UtilsId.h"
#include "core/utils/UtilsTimer.h"
#include "platform/EngineHooks.h"
#include "platform/log/Log.h"

namespace {

std::map<uint8_t, UtilsCenter::Creator>& Creators() {
    static std::map<uint8_t, UtilsCenter::Creator> creators;
    return creators;
}

UtilsCenter::Creator BuiltIn(uint8_t id) {
    switch (id) {
        case UtilsId::TIME_CONVERTER: return [] { return std::unique_ptr<IUtils>(std::make_unique<TimeConverter>()); };
        case UtilsId::GAMEPLAY_TIMER: return [] { return std::unique_ptr<IUtils>(std::make_unique<GameplayTimer>()); };
        case UtilsId::TIMER: return [] { return std::unique_ptr<IUtils>(std::make_unique<UtilsTimer>()); };
        default: return nullptr;
    }
}

// A creator that was set wins over the built-in one, so a built-in utility can be replaced without
// touching the switch.
UtilsCenter::Creator CreatorOf(uint8_t id) {
    auto it = Creators().find(id);
    if (it != Creators().end()) return it->second;
    return BuiltIn(id);
}

std::unique_ptr<UtilsCenter>& Slot() {
    static std::unique_ptr<UtilsCenter> slot;
    return slot;
}

}  // namespace

// An id that is not in this list is not made by the first use of the center, even when it has a
// creator.
const std::vector<uint8_t>& UtilsCenter::CreationOrder() {
    static const std::vector<uint8_t> order = {
        UtilsId::ITEM_SERIALIZER,   UtilsId::ITEM_CREATOR,      UtilsId::USER_SERIALIZER, UtilsId::ITEM_DRAWER,
        UtilsId::ITEM_FORGING,      UtilsId::ITEM_GENERATOR,    UtilsId::HERO_SERIALIZER, UtilsId::UNIT_PROPERTY_DRAWER,
        UtilsId::TIME_CONVERTER,    UtilsId::GAMEPLAY_TIMER,    UtilsId::QUEST_CREATOR,   UtilsId::GLOBAL_SERIALIZER,
        UtilsId::HERO_INFO_BUILDER, UtilsId::GENERAL_UTILITIES, UtilsId::TIMER,           UtilsId::VERSION_CHECKING,
    };
    return order;
}

// An id that already has a utility keeps it; the new creator then takes effect when the center is
// next built, after a reset.
void UtilsCenter::SetCreator(uint8_t id, Creator creator) {
    if (!creator) {
        RemoveCreator(id);
        return;
    }
    Creators()[id] = creator;
    UtilsCenter* center = Slot().get();
    if (center && !center->Find(id)) center->Create(id, creator);
}

void UtilsCenter::RemoveCreator(uint8_t id) { Creators().erase(id); }

UtilsCenter& UtilsCenter::Instance() {
    auto& slot = Slot();
    if (!slot) {
        // Registered before the utilities exist, so the reset runs before the reset of
        // anything they use (resets run newest first).
        EngineHooks::AddResetHook([] { Slot().reset(); });
        // The slot is filled before any utility is made, so a creator that calls Instance gets
        // this center, holding the utilities made so far, instead of starting a second build.
        slot.reset(new UtilsCenter());
        std::string missing;
        for (uint8_t id : CreationOrder()) {
            if (Creator creator = CreatorOf(id)) {
                slot->Create(id, creator);
            } else {
                // Ids are gathered so that a single warning names them all.
                missing += (missing.empty() ? "" : ", ") + std::to_string(id);
            }
        }
        if (!missing.empty()) Log::Warning("UtilsCenter: no creator for utility ids " + missing);
    }
    return *slot;
}

UtilsCenter::UtilsCenter() = default;

// The map knows ids, not creation order, so the entries are erased one by one along the recorded
// list.
UtilsCenter::~UtilsCenter() {
    // Newest first: later utilities may use earlier ones.
    for (auto it = created.rbegin(); it != created.rend(); ++it) dicts.erase(*it);
}

// A creator that returns null leaves the id out of both the map and the list, so Find answers null
// for it.
void UtilsCenter::Create(uint8_t id, const Creator& creator) {
    std::unique_ptr<IUtils> utility = creator();
    if (!utility) {
        Log::Error("UtilsCenter: the creator of utility " + std::to_string(id) + " made nothing");
        return;
    }
    dicts[id] = std::move(utility);
    created.push_back(id);
}

IUtils* UtilsCenter::Find(uint8_t id) const {
    auto it = dicts.find(id);
    return it == dicts.end() ? nullptr : it->second.get();
}

void UtilsCenter::ReportWrongType(uint8_t id, const char* type) {
    Log::Error("UtilsCenter: utility " + std::to_string(id) + " is not a " + type);
}

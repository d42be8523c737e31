#pragma once
// The registry of shared utilities by byte id (UtilsId). The first use creates every
// utility at once, in a fixed order (serializers and item tools first, the game clock
// and the version check last), and they live for the process.
//
// Each utility's owner plugs in its creator before the registry is first used:
//     UtilsCenter::SetCreator<ItemSerializer>(UtilsId::ITEM_SERIALIZER);
// The time converter, the play-time timer and the game clock are built in. A creator
// set after the registry exists creates its utility at once. Creators are wiring, not
// state: they survive the reset between tests; the utilities do not.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/utils/IUtils.h"

class UtilsCenter {
public:
    using Creator = std::function<std::unique_ptr<IUtils>()>;

    // The ids in creation order.
    static const std::vector<uint8_t>& CreationOrder();

    static void SetCreator(uint8_t id, Creator creator);
    template <class T>
    static void SetCreator(uint8_t id) {
        SetCreator(id, [] { return std::unique_ptr<IUtils>(std::make_unique<T>()); });
    }
    // Back to the built-in creator (or none) for that id.
    static void RemoveCreator(uint8_t id);

    static UtilsCenter& Instance();
    static void Init() { Instance()._Init(); }

    // The utility under id as T; null when none is registered there. A utility of
    // another class is a programming error: logged, and null.
    template <class T>
    static T* Get(uint8_t id) {
        IUtils* utility = Instance().Find(id);
        if (!utility) return nullptr;
        T* typed = dynamic_cast<T*>(utility);
        if (!typed) ReportWrongType(id, typeid(T).name());
        return typed;
    }

    IUtils* Find(uint8_t id) const;
    // Ids of the utilities created so far, in the order they were made.
    const std::vector<uint8_t>& CreatedIds() const { return created; }

    ~UtilsCenter();

private:
    UtilsCenter();
    void _Init() {}
    void Create(uint8_t id, const Creator& creator);
    static void ReportWrongType(uint8_t id, const char* type);

    std::map<uint8_t, std::unique_ptr<IUtils>> dicts;
    std::vector<uint8_t> created;
};

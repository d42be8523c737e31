/*
 * Keeps the table registry in one process-wide state, created on first use and dropped by an
 * engine reset hook. AddDict appends an entry and Find walks the entries comparing exact types.
 * The filled flag is separate from the instance, so a registry can exist and take tables before it
 * counts as filled.
 */
#include "core/data/Datas.h"

#include <memory>
#include <vector>

#include "core/data/BaseDataDictionary.h"
#include "core/data/TypeName.h"
#include "platform/EngineHooks.h"
#include "platform/log/Log.h"

namespace {

struct RegistryState {
    std::unique_ptr<Datas> instance;
    bool inited = false;
    bool hooked = false;
};

RegistryState& State() {
    static RegistryState state;
    if (!state.hooked) {
        state.hooked = true;
        EngineHooks::AddResetHook([] {
            State().instance.reset();
            State().inited = false;
            // Cleared last: each State() call above would otherwise see the flag off and add the
            // hook again. The next use after a reset adds it anew.
            State().hooked = false;
        });
    }
    return state;
}

}  // namespace

Datas& Datas::Instance() {
    auto& s = State();
    if (!s.instance) s.instance.reset(new Datas());
    return *s.instance;
}

bool Datas::IsInited() { return State().inited; }

void Datas::Init() {
    auto& s = State();
    // An instance already created by Instance() or AddDict makes this return with inited still
    // false; MarkInited sets the flag in that case.
    if (s.inited || s.instance) return;
    s.instance.reset(new Datas());
    s.inited = true;
}

void Datas::MarkInited() {
    Instance();
    State().inited = true;
}

bool Datas::AddDict(BaseDataDictionary* dict) {
    if (!dict) {
        Log::Error("Datas: cannot register a missing table");
        return false;
    }
    std::type_index type(typeid(*dict));
    auto& self = Instance();
    // Entries of destroyed tables go first, so that a new table of the same class can take their
    // place.
    std::erase_if(self.dataDicts_, [](const Entry& e) { return !e.dict; });
    for (const auto& e : self.dataDicts_) {
        if (e.type == type) {
            Log::Error(std::string("Datas: a table of type ") + ReadableTypeName(typeid(*dict)) +
                       " is already registered");
            return false;
        }
    }
    self.dataDicts_.push_back({type, dict});
    return true;
}

BaseDataDictionary* Datas::Find(const std::type_info& type, bool logMissing) {
    std::type_index key(type);
    for (const auto& e : Instance().dataDicts_)
        if (e.type == key && e.dict) return e.dict.get();
    if (logMissing) Log::Error(std::string("Datas: no table of type ") + ReadableTypeName(type) + " is registered");
    return nullptr;
}

std::vector<BaseDataDictionary*> Datas::All() {
    std::vector<BaseDataDictionary*> out;
    for (const auto& e : Instance().dataDicts_)
        if (e.dict) out.push_back(e.dict.get());
    return out;
}

/*
 * Looks each code id up only when MoveNext reaches it. MoveNext returns true for an unknown code
 * id as well, so a loop must test Current for null before using it.
 */
#include "model/data/maps/MapMonsterEnumerator.h"

#include "core/data/Datas.h"
#include "model/data/MonsterDataDictionary.h"
#include "platform/log/Log.h"

bool MapMonsterEnumerator::MoveNext() {
    if (next_ >= codeIds_->size()) {
        current_ = nullptr;
        return false;
    }
    const MonsterDataDictionary* monsters = Datas::GetDict<MonsterDataDictionary>();
    current_ = monsters ? monsters->Get((*codeIds_)[next_]) : nullptr;
    ++next_;
    return true;
}

MonsterData* MapMonsterEnumerator::Current() const { return current_; }

bool MapMonsterEnumerator::Reset() {
    Log::Error("A map's monster enumeration cannot be restarted");
    return false;
}

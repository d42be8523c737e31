#pragma once
// Links a row's effect reference (an effect code id in the data) to its definition once
// the whole catalogue is read. A missing, unknown or wrong-class effect fails the row's
// field, so the loader stops with a message naming the row.
#include <string>

#include "core/data/DataReader.h"
#include "model/data/skills/EffectData.h"
#include "model/data/skills/SkillDataDictionary.h"

namespace EffectRef {

template <class T>
const T* Resolve(const SkillDataDictionary& dictionary, DataReader& r, const char* field, const std::string& code,
                 const char* typeName) {
    if (code.empty()) {
        r.Fail(field, "must name an effect");
        return nullptr;
    }
    const EffectData* e = dictionary.GetEffect(code);
    if (!e) {
        r.Fail(field, "names no effect \"" + code + "\"");
        return nullptr;
    }
    const T* t = dynamic_cast<const T*>(e);
    if (!t) {
        r.Fail(field, "names effect \"" + code + "\", which is not an " + std::string(typeName));
        return nullptr;
    }
    return t;
}

// Any effect class will do.
inline const EffectData* ResolveAny(const SkillDataDictionary& dictionary, DataReader& r, const char* field,
                                    const std::string& code) {
    return Resolve<EffectData>(dictionary, r, field, code, "EffectData");
}

}  // namespace EffectRef

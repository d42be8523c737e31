#pragma once
// Walks a map's monster code ids, yielding each MonsterData found by code id (null for
// a code id no monster has). One pass only: Reset is refused with an error.
#include <cstddef>
#include <string>
#include <vector>

class MonsterData;

class MapMonsterEnumerator {
public:
    explicit MapMonsterEnumerator(const std::vector<std::string>& codeIds) : codeIds_(&codeIds) {}

    bool MoveNext();
    // The monster at the current position; null before the first MoveNext, past the
    // end, or when no monster has that code id.
    MonsterData* Current() const;
    // Always false, with an error logged.
    bool Reset();

private:
    const std::vector<std::string>* codeIds_;
    std::size_t next_ = 0;
    MonsterData* current_ = nullptr;
};

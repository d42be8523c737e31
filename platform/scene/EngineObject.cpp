#include "platform/scene/EngineObject.h"

namespace {
std::uint64_t nextSerial = 1;  // never reset: serials stay unique across engine resets
}

EngineObject::EngineObject() : serial_(nextSerial++), alive_(std::make_shared<bool>(true)), aliveRead_(alive_) {}

EngineObject::~EngineObject() { *alive_ = false; }

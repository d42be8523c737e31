#pragma once
// The game's list of data templates, in load order, and a one-call load of the real
// data folder for start-up and for tests of other folders.
#include <string>
#include <vector>

#include "platform/scene/Template.h"

namespace GameDataTables {

// One template per table: an object named after the table holding its dictionary.
std::vector<Template> Templates();

// Creates a loader object with Templates() and loads the data folder of Resources.
// True when the registry is (already) filled; false with the start-up message.
bool Load(std::string* error = nullptr);

}  // namespace GameDataTables

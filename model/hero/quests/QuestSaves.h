#pragma once
// Saving the live records after a quest or achievement step: through the manager
// registry when the game runs, else straight through the live manager (tests, tools).
namespace QuestSaves {
void SaveUser();
void SaveInventory();
}  // namespace QuestSaves

#pragma once
// The scene-0 object that loads the static data: copies every data template under
// one "Data Root" object that survives scene loads, reads each copy's table from the
// data folder, registers it in Datas, and then runs the cross-table checks.
// A failure stops start-up with one message naming the file, the row and the rule.
#include <string>
#include <vector>

#include "core/data/DataChecks.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class BaseDataDictionary;
class GameObject;

class DataLoader : public Component {
public:
    // Load as soon as the loader is created (in Awake).
    bool selfLaunch = false;
    // The data templates, in list order; each makes an object holding one table.
    std::vector<Template> datas;
    // Register the tables of these scene objects themselves instead of copies of
    // `datas` (each object carries one table).
    bool useOwnData = false;
    std::vector<GameObject*> ownDatas;

    // Loads and registers every table, then runs the checks. True on success or when
    // the registry was already filled (then it only logs). False with `error` set to
    // the one message start-up stops with.
    bool LoadData(std::string* error = nullptr);

    // Adds a named rule to run after the tables' own checks.
    void AddCheck(std::string name, DataChecks::Check check);

    // The name of the object the copies go under.
    static constexpr const char* kRootName = "Data Root";

protected:
    void Awake() override;

private:
    // Reads every data file of the table. False with the message on failure.
    static bool ReadTable(BaseDataDictionary& dict, std::string& error);
    bool RunChecks(std::string& error) const;

    DataChecks extraChecks_;
};

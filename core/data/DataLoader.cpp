/*
 * Loads the static tables at start-up and reports the first failure as one message. LoadData takes
 * each table from a scene object or a fresh template copy, has ReadTable fill it from its files,
 * and registers it in Datas. Once all are registered, RunChecks applies the cross-table rules.
 * Later calls find the registry marked and return early.
 */
#include "core/data/DataLoader.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "core/data/BaseDataDictionary.h"
#include "core/data/Datas.h"
#include "core/data/TypeName.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

void DataLoader::Awake() {
    if (selfLaunch) LoadData();
}

void DataLoader::AddCheck(std::string name, DataChecks::Check check) {
    extraChecks_.Add(std::move(name), std::move(check));
}

bool DataLoader::ReadTable(BaseDataDictionary& dict, std::string& error) {
    for (const std::string& file : dict.DataFiles()) {
        // Tested apart from loading, so a missing file and an unreadable one get different
        // messages.
        if (!Resources::FullPath(file, {""})) {
            error = file + ": the data file is missing";
            return false;
        }
        auto text = Resources::LoadText(file);
        if (!text) {
            error = file + ": the data file cannot be read";
            return false;
        }
        nlohmann::json doc;
        try {
            doc = nlohmann::json::parse(*text);
        } catch (const nlohmann::json::exception& e) {
            error = file + ": not valid JSON (" + e.what() + ")";
            return false;
        }
        DataError err;
        if (!dict.ReadData(file, doc, err)) {
            // A table may fail without filling in the error; this keeps the message from ending in
            // an empty rule.
            if (!err.HasError()) err = DataError::Make(file, {}, {}, "cannot be read");
            error = err.Message();
            return false;
        }
    }
    return true;
}

bool DataLoader::RunChecks(std::string& error) const {
    DataChecks checks;
    // The list is rebuilt on each call, tables' rules first, so a rule from AddCheck runs only
    // after all of those pass.
    for (BaseDataDictionary* dict : Datas::All()) dict->AddChecks(checks);
    for (const auto& e : extraChecks_.Entries()) checks.Add(e.name, e.run);
    DataError err = checks.RunAll();
    if (!err.HasError()) return true;
    error = err.Message();
    return false;
}

bool DataLoader::LoadData(std::string* error) {
    Log::Info("Starting to load datas...");
    if (Datas::IsInited()) return true;
    Datas::Init();

    std::string message;
    auto registerTable = [&](BaseDataDictionary* dict, const std::string& where) {
        if (!dict) {
            message = where + " holds no data table";
            return false;
        }
        // Reading comes before registering, so a table with bad data never enters Datas; tables
        // registered before it stay there.
        if (!ReadTable(*dict, message)) return false;
        if (!Datas::AddDict(dict)) {
            // Dereferencing dict makes typeid give the concrete table class rather than
            // BaseDataDictionary.
            message = where + ": a second table of class " + ReadableTypeName(typeid(*dict));
            return false;
        }
        return true;
    };

    bool ok = true;
    if (useOwnData) {
        // Testing ok in the loop condition stops at the first failure, so no later table
        // overwrites its message.
        for (std::size_t i = 0; ok && i < ownDatas.size(); ++i) {
            GameObject* obj = ownDatas[i];
            BaseDataDictionary* dict = obj ? obj->GetComponent<BaseDataDictionary>() : nullptr;
            // A null entry has no name, so its position counted from 1 stands in: the first
            // becomes "data object 1".
            ok = registerTable(dict, "data object " + (obj ? obj->name() : std::to_string(i + 1)));
        }
    } else {
        GameObject* root = GameObject::Create(kRootName);
        DontDestroyOnLoad(root);
        for (std::size_t i = 0; ok && i < datas.size(); ++i) {
            GameObject* copy = Instantiate(datas[i], root);
            BaseDataDictionary* dict = copy ? copy->GetComponent<BaseDataDictionary>() : nullptr;
            ok = registerTable(dict, "data template " + (copy ? copy->name() : std::to_string(i + 1)));
        }
    }
    // Marked in every case, so a restart never registers a second time.
    Datas::MarkInited();

    // Rules look up other tables through Datas, so they run only when every table was read and
    // registered.
    if (ok) ok = RunChecks(message);
    if (!ok && error) *error = message;
    return ok;
}

#pragma once
// The older text-table dictionary: rows parsed from a comma-separated text resource
// (a header line, then one row per line). Lookups by code id trim white space first.
#include <memory>
#include <string>
#include <vector>

#include "core/data/DataUnit.h"

class IDataCenter;

class BaseDataDictionary1 {
public:
    static constexpr char comma = ',';

    explicit BaseDataDictionary1(IDataCenter* dataCenter = nullptr) : dataCenter(dataCenter) {}
    virtual ~BaseDataDictionary1() = default;

    virtual std::string data_path() const { return {}; }
    // Loads the text at data_path and hands its data lines to Init(lines, ',').
    virtual void Init();
    virtual void Init(const std::vector<std::string>& /*lines*/, char /*separator*/) {}

    template <class T>
    T* GetData(int id) const {
        for (const auto& row : datas)
            if (row->Id() == id) return dynamic_cast<T*>(row.get());
        return nullptr;
    }
    template <class T>
    T* GetData(const std::string& codeId) const {
        const std::string key = Trimmed(codeId);
        for (const auto& row : datas)
            if (row->CodeId() == key) return dynamic_cast<T*>(row.get());
        return nullptr;
    }
    template <class T>
    T* GetData(const T* value) const {
        if (!value || value->Id() == 0) return nullptr;
        return GetData<T>(value->Id());
    }

    // The data lines of a text: split at line feeds, the first (header) and last
    // pieces dropped.
    static std::vector<std::string> DataLines(const std::string& text);

    std::vector<std::unique_ptr<DataUnit>> datas;
    IDataCenter* dataCenter = nullptr;

protected:
    static std::string Trimmed(const std::string& text);
};

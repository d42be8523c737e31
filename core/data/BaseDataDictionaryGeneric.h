#pragma once
// A table of rows of one kind, owned in list order, read from one JSON file that is a
// list of rows. Lookups are linear scans; the first match wins; none when absent.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/data/BaseDataDictionary.h"
#include "core/data/DataReader.h"
#include "core/data/TypeFactory.h"

template <class T>
class BaseDataDictionaryGeneric : public BaseDataDictionary {
public:
    using Row = T;

    explicit BaseDataDictionaryGeneric(std::string file = {}) : file_(std::move(file)) {}

    // The rows in list order.
    const std::vector<std::unique_ptr<T>>& Datas() const { return datas_; }
    int Count() const { return static_cast<int>(datas_.size()); }
    T* At(int index) const {
        return index >= 0 && index < Count() ? datas_[static_cast<std::size_t>(index)].get() : nullptr;
    }

    // Appends a row (tables filled in code, tests); returns it.
    T* Add(std::unique_ptr<T> row) {
        datas_.push_back(std::move(row));
        return datas_.back().get();
    }
    template <class R = T, class... Args>
    R* Emplace(Args&&... args) {
        auto row = std::make_unique<R>(std::forward<Args>(args)...);
        R* raw = row.get();
        datas_.push_back(std::move(row));
        return raw;
    }
    void Clear() { datas_.clear(); }

    // The first row whose Id equals id; null when none.
    T* Get(int id) const {
        for (const auto& row : datas_)
            if (row->Id() == id) return row.get();
        return nullptr;
    }
    // The first row whose CodeId equals codeId exactly (case-sensitive, no trimming).
    T* Get(const std::string& codeId) const {
        for (const auto& row : datas_)
            if (row->CodeId() == codeId) return row.get();
        return nullptr;
    }
    T* Get(const char* codeId) const { return Get(std::string(codeId)); }

    const std::string& File() const { return file_; }
    std::vector<std::string> DataFiles() const override {
        if (file_.empty()) return {};
        return {file_};
    }

    bool ReadData(const std::string& file, const nlohmann::json& doc, DataError& error) override {
        std::vector<std::unique_ptr<T>> rows;
        const TypeFactory<T>* factory = Factory();
        bool ok = factory ? ReadDataRows(doc, file, rows, *factory, error) : ReadDataRows(doc, file, rows, error);
        if (ok) datas_ = std::move(rows);
        return ok;
    }

protected:
    // Polymorphic tables return the factory that makes rows from their "type" member.
    virtual const TypeFactory<T>* Factory() const { return nullptr; }

    std::vector<std::unique_ptr<T>> datas_;

private:
    std::string file_;
};

#pragma once
// Base of every static-data row: an integer id and a code id. Rows refer to each
// other by code id and are looked up again on every use.
#include <string>

class DataReader;

class DataUnit {
public:
    virtual ~DataUnit() = default;

    int Id() const { return id; }
    const std::string& CodeId() const { return codeId; }

    // Reads the row's members by name ("id", "codeId", ...). Derived rows call their
    // base first, then read their own members.
    virtual void Read(DataReader& reader);

    std::string codeId;
    int id = 0;
};

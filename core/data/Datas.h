#pragma once
// The registry of static-data tables, one per table class, keyed by the table's exact
// run-time type. Tables are owned by their data objects (under "Data Root"), or by
// whoever registered them; the registry only finds them (a destroyed table reads as
// not registered).
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/scene/Ref.h"

class BaseDataDictionary;

class Datas {
public:
    static Datas& Instance();
    // Set once the registry has been filled.
    static bool IsInited();
    // Creates the registry and marks it filled, unless it was marked or created before.
    static void Init();
    // Marks the registry filled (the loader does so after registering, in every case).
    static void MarkInited();

    // Registers under the table's exact run-time type. False (logged) for null or when a
    // table of that class is already registered (the first stays).
    static bool AddDict(BaseDataDictionary* dict);

    // The table registered under exactly T; null, with an error logged, when none is.
    template <class T>
    static T* GetDict() {
        return static_cast<T*>(Find(typeid(T), true));
    }
    // The same without the error log, for code that can run before the data exist.
    template <class T>
    static T* TryGetDict() {
        return static_cast<T*>(Find(typeid(T), false));
    }

    // Every registered table, in registration order.
    static std::vector<BaseDataDictionary*> All();

private:
    static BaseDataDictionary* Find(const std::type_info& type, bool logMissing);

    struct Entry {
        std::type_index type;
        Ref<BaseDataDictionary> dict;  // reads null once its object is destroyed
    };
    std::vector<Entry> dataDicts_;
};

#pragma once
#include "model/items/Item.h"

// An item with a quantity, capped by its definition's MaxQuantity when added to.
template <class T>
class StackableItem : public ItemFromData<T> {
public:
    int Quantity() const { return quantity; }
    // Stored as given: no cap.
    void SetQuantity(int value) { quantity = value; }

    // Adds q (negative shrinks the stack, without a lower bound), clamps to the
    // definition's cap and returns what did not fit.
    int AddQuantity(int q) {
        const int cap = this->data ? this->data->MaxQuantity() : 0;
        const long long sum = static_cast<long long>(quantity) + q;
        const long long overflow = sum > cap ? sum - cap : 0;
        quantity = static_cast<int>(sum > cap ? cap : sum);
        return static_cast<int>(overflow);
    }

    int quantity = 0;
};

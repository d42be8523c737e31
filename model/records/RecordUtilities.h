#pragma once
// Plugs the record serializers, the item serializer and the item pool into the
// utility registry. Safe to call any number of times; the managers call it.
namespace RecordUtilities {
void Register();
}

/*
 * Reads the two row keys; a missing member leaves its field unchanged.
 */
#include "core/data/DataUnit.h"

#include "core/data/DataReader.h"

void DataUnit::Read(DataReader& reader) {
    reader.Field("id", id);
    reader.Field("codeId", codeId);
}

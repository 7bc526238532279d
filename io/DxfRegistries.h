#pragma once

#include <QString>

#include <map>
#include <set>

class TKUGraphObject;

// A pair of single-precision values of an insert: its insertion point or its scale.
struct TDxfInsertPair {
    float X = 0;
    float Y = 0;
};

// What one DXF reading collects beside its entities, shared program-wide and emptied at the
// start of every import: the entities of each layer (not owning) and, per block name, where
// the block is inserted and at what scale (the last insert of a block wins).
struct TDxfRegistries {
    std::map<QString, std::set<TKUGraphObject *>> LayerObjects;
    std::map<QString, TDxfInsertPair> InsertOffsets;
    std::map<QString, TDxfInsertPair> InsertScales;

    void Clear();
};

TDxfRegistries &DxfRegistries();

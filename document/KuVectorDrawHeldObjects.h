#pragma once

#include "document/KuVectorDraw.h"

#include <unordered_set>
#include <vector>

// The objects that a load makes while it reads a file, held apart from the document's object
// list: nothing is told about them, and those that are not taken in are destroyed, unannounced,
// with the holding. While the reading lasts, every object the document makes enters the
// holding instead of the object list.
class TKuVectorDraw::THeldObjects {
public:
    // A keeping load into a document with a ruler skips the file's rulers.
    THeldObjects(TKuVectorDraw &draw, bool documentHasRuler);
    ~THeldObjects();
    THeldObjects(const THeldObjects &) = delete;
    THeldObjects &operator=(const THeldObjects &) = delete;

    bool TakesNewObjects() const { return m_reading; }
    // Objects made from now on go to the document's list again.
    void EndReading() { m_reading = false; }
    // Room for as many objects as a file's list has elements.
    void Reserve(std::size_t count) { m_members.reserve(count); }
    void Add(TKuVectorObject *object);
    // False when the object is not held.
    bool Remove(const TKuVectorObject *object);
    bool Holds(const TKuVectorObject *object) const { return m_members.count(object) != 0; }
    // Whether a file's ruler is skipped: the one ruler is held or the document keeps its own.
    bool HasRuler() const { return m_hasRuler; }
    void NoteRuler() { m_hasRuler = true; }
    std::vector<TKuVectorObject *> Entries() const { return m_list.Entries(); }
    // Ends the holding: the objects, in reading order, are handed over.
    std::vector<TKuVectorObject *> Release();

private:
    TKuVectorDraw &m_draw;
    THeldObjects *m_outer;
    TKuVectorObjectList m_list;
    std::unordered_set<const TKuVectorObject *> m_members;
    bool m_hasRuler;
    bool m_reading = true;
};

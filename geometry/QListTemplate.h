#pragma once

#include "geometry/QDataObject.h"
#include "geometry/QException.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// An ordered list that owns its items. Its own origin is kept but never used.
template <class T> class TQListTemplate : public TQDataObject {
public:
    TQListTemplate() = default;
    TQListTemplate(const TQListTemplate &) = delete;

    // Items present in both lists keep their identity and take over the source item's data;
    // surplus items are deleted, missing ones are appended as copies. The list's origin stays.
    void Assign(const TQObject &source, bool dataOnly) override;
    // The largest extent of the items; an empty list leaves x and y as they are.
    void GetExtent(int &x, int &y) const override;

    virtual bool Add(std::unique_ptr<T> item);
    // Inserts before index; index may equal Count().
    virtual bool Insert(int index, std::unique_ptr<T> item);
    virtual void Exchange(int index1, int index2);

    int Count() const { return static_cast<int>(Items.size()); }
    // The item at index, still owned by the list.
    T *Get(int index) const
    {
        CheckIndex(index, Count());
        return Items[static_cast<std::size_t>(index)].get();
    }

protected:
    static void CheckIndex(int index, int limit)
    {
        if (index < 0 || index >= limit)
            throw TQException("List index out of bounds (" + std::to_string(index) + ")");
    }

    std::vector<std::unique_ptr<T>> Items;
};

template <class T> void TQListTemplate<T>::Assign(const TQObject &source, bool dataOnly)
{
    if (&source == this)
        return;
    TQObject::Assign(source, dataOnly);
    const auto *list = dynamic_cast<const TQListTemplate<T> *>(&source);
    if (!list)
        return;
    const std::size_t common = std::min(Items.size(), list->Items.size());
    for (std::size_t i = 0; i < common; ++i)
        Items[i]->AssignData(*list->Items[i]);
    if (Items.size() > list->Items.size())
        Items.resize(list->Items.size());
    for (std::size_t i = common; i < list->Items.size(); ++i)
        Add(std::make_unique<T>(static_cast<const TQObject &>(*list->Items[i])));
}

template <class T> void TQListTemplate<T>::GetExtent(int &x, int &y) const
{
    for (std::size_t i = 0; i < Items.size(); ++i) {
        int itemX = x;
        int itemY = y;
        Items[i]->GetExtent(itemX, itemY);
        if (i == 0 || itemX > x)
            x = itemX;
        if (i == 0 || itemY > y)
            y = itemY;
    }
}

template <class T> bool TQListTemplate<T>::Add(std::unique_ptr<T> item)
{
    Items.push_back(std::move(item));
    return true;
}

template <class T> bool TQListTemplate<T>::Insert(int index, std::unique_ptr<T> item)
{
    CheckIndex(index, Count() + 1);
    Items.insert(Items.begin() + index, std::move(item));
    return true;
}

template <class T> void TQListTemplate<T>::Exchange(int index1, int index2)
{
    CheckIndex(index1, Count());
    CheckIndex(index2, Count());
    std::swap(Items[static_cast<std::size_t>(index1)], Items[static_cast<std::size_t>(index2)]);
}

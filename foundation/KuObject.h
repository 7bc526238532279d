#pragma once

#include "foundation/KuPropertyDetails.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class TJSONObject;
class TKuVectorMarker;

// Ordered list of (published property name, descriptor); never sorted, read by position.
// Copies share their entries: the objects of one kind share the list built for the first of
// them (its captions translated then; the language is set at start-up, before any object), so
// that an object holds a reference where it would hold some thirty strings. Adding to a shared
// list copies the entries first; the descriptors themselves are immutable and stay shared.
class TKuPropertyList {
public:
    int Count() const { return static_cast<int>(Entries().size()); }
    const QString &Name(int index) const { return Entries().at(index).first; }
    const TKuPropertyDetails &Details(int index) const { return *Entries().at(index).second; }

    void Clear() { m_entries.reset(); }
    void Add(const QString &propertyName, std::unique_ptr<TKuPropertyDetails> details)
    {
        if (!m_entries)
            m_entries = std::make_shared<TEntries>();
        else if (m_entries.use_count() > 1)
            m_entries = std::make_shared<TEntries>(*m_entries);
        m_entries->emplace_back(propertyName, std::move(details));
    }
    // Whether both lists hold the same entries, not copies of them.
    bool SharesEntriesWith(const TKuPropertyList &other) const
    {
        return m_entries == other.m_entries;
    }

private:
    using TEntries = std::vector<std::pair<QString, std::shared_ptr<const TKuPropertyDetails>>>;
    const TEntries &Entries() const
    {
        static const TEntries none;
        return m_entries ? *m_entries : none;
    }

    std::shared_ptr<TEntries> m_entries;
};

// Base of every object whose values are edited by property name. Published properties are
// Q_PROPERTYs of the concrete class, read and written through QMetaProperty.
class TKuObject : public QObject {
    Q_OBJECT
public:
    explicit TKuObject(QObject *parent = nullptr) : QObject(parent) {}
    ~TKuObject() override = default;

    TKuPropertyList PropertyList;

    // The untranslated type name: the "Type" text of the JSON form.
    virtual QString GetTypeName() const = 0;
    // Re-derives everything that depends on the data after the given handle moved (or anything).
    virtual void Update(TKuVectorMarker *marker) = 0;
    virtual bool ObjectToJSON(TJSONObject *json, std::uint32_t index) = 0;
    virtual bool ObjectFromJSON(const TJSONObject *json) = 0;
    virtual bool ObjectDetailsToJSON(TJSONObject *json) = 0;
    virtual bool ObjectDetailsFromJSON(const TJSONObject *json) = 0;
    // A value written by property name has been taken (and re-derived where the writer asks
    // for it): the object reports the change to its owner as it reports one made with the
    // mouse. An object without owner has no one to tell.
    virtual void PropertyWritten() {}
};

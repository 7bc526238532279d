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

// Ordered list of (published property name, owned descriptor); never sorted, read by position.
class TKuPropertyList {
public:
    int Count() const { return static_cast<int>(m_entries.size()); }
    const QString &Name(int index) const { return m_entries.at(index).first; }
    const TKuPropertyDetails &Details(int index) const { return *m_entries.at(index).second; }

    void Clear() { m_entries.clear(); }
    void Add(const QString &propertyName, std::unique_ptr<TKuPropertyDetails> details)
    {
        m_entries.emplace_back(propertyName, std::move(details));
    }

private:
    std::vector<std::pair<QString, std::unique_ptr<TKuPropertyDetails>>> m_entries;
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

#pragma once

#include "foundation/KuObject.h"

#include <QString>

#include <cstdint>
#include <functional>

class TJSONObject;

// Appends the pair key: value (a JSON string) and returns the object, so calls can be chained.
TJSONObject &AddJSONPair(TJSONObject &json, const QString &key, const QString &value);

// The editable and persistent face of GlobalSettings: its properties read and write the
// program-wide values, and it keeps them in "veltissettings.json" of the settings folder.
// The file is read when the object is made and written by SaveSettingsFile(), which the main
// window calls when it closes; the destructor writes nothing.
class TKuObjectSettingsGlobal : public TKuObject {
    Q_OBJECT
    Q_PROPERTY(uint DecimalPlaces READ DecimalPlaces WRITE SetDecimalPlaces)
    Q_PROPERTY(uint StrokeColor READ StrokeColor WRITE SetStrokeColor)
    Q_PROPERTY(uint FillColor READ FillColor WRITE SetFillColor)
    Q_PROPERTY(float LineThickness READ LineThickness WRITE SetLineThickness)
    Q_PROPERTY(float MarkerSize READ MarkerSize WRITE SetMarkerSize)
    Q_PROPERTY(float FontSize READ FontSize WRITE SetFontSize)
    Q_PROPERTY(QString FontName READ FontName WRITE SetFontName)
    Q_PROPERTY(uint MagicWandThreshold READ MagicWandThreshold WRITE SetMagicWandThreshold)
    Q_PROPERTY(bool CheckUpdates READ CheckUpdates WRITE SetCheckUpdates)

public:
    using TNotifyEvent = std::function<void(QObject *Sender)>;

    // Uses the settings file of the settings folder.
    TKuObjectSettingsGlobal();
    // Uses the given settings file (a test folder, for instance).
    explicit TKuObjectSettingsGlobal(const QString &fileName);

    // Full path of the settings file.
    QString FileName;
    // Fires after an edited value was stored (not for DecimalPlaces); the sender is this object.
    TNotifyEvent OnChange;

    // Reads a settings file and applies its values. False for a file that is missing, empty or
    // no JSON (silently) or of another type (reported); the values then stay as they were.
    bool LoadFromFile(const QString &fileName);
    // Writes the settings file in one go, so a failure leaves the old file as it was.
    // False when it could not be written; errorText then says why.
    bool SaveToFile(const QString &fileName, QString *errorText = nullptr);
    // What the program does when it closes: creates the settings folder when needed and writes
    // FileName; a folder that cannot be made or a file that cannot be written is reported.
    bool SaveSettingsFile();
    void CreatePropertyList();

    QString GetTypeName() const override { return QStringLiteral("Settings"); }
    void Update(TKuVectorMarker *) override {}
    bool ObjectToJSON(TJSONObject *json, std::uint32_t index) override;
    bool ObjectFromJSON(const TJSONObject *json) override;
    bool ObjectDetailsToJSON(TJSONObject *json) override;
    bool ObjectDetailsFromJSON(const TJSONObject *json) override;

    // Property accessors over GlobalSettings. The size setters throw std::invalid_argument for
    // a size that is not finite or negative, so that a write by name reports it.
    std::uint32_t DecimalPlaces() const;
    void SetDecimalPlaces(std::uint32_t decimalPlaces);
    std::uint32_t StrokeColor() const;
    void SetStrokeColor(std::uint32_t argb);
    std::uint32_t FillColor() const;
    void SetFillColor(std::uint32_t argb);
    float LineThickness() const;
    void SetLineThickness(float thickness);
    float MarkerSize() const;
    void SetMarkerSize(float size);
    float FontSize() const;
    void SetFontSize(float size);
    QString FontName() const;
    void SetFontName(const QString &fontName);
    std::uint32_t MagicWandThreshold() const;
    void SetMagicWandThreshold(std::uint32_t threshold);
    bool CheckUpdates() const;
    void SetCheckUpdates(bool check);

private:
    void FireOnChange();
    void ReadEntry(const TJSONObject &entry);
};

#pragma once

#include <QObject>
#include <QString>

#include <cstdint>

// What the program-wide values need of the main window: the two values that change what is
// already drawn make it redraw. The main window registers itself once it is fully built.
class IVeltisSettingsObserver {
public:
    virtual ~IVeltisSettingsObserver() = default;
    // Hands the new drag-handle size to the document.
    virtual void SetMarkerSize(float size) = 0;
    // Recomputes every object and rewrites the object tree.
    virtual void RefreshAllObjects() = 0;
};

// The values that apply to the whole program: decimal places of shown numbers, the defaults of
// new objects, the drag-handle size, the magic-wand tolerance and the update check.
class TVeltisSettings : public QObject {
    Q_OBJECT
    Q_PROPERTY(uint DecimalPlaces READ DecimalPlaces WRITE SetDecimalPlaces)
    Q_PROPERTY(QString NumberFormat READ GetNumberFormat)
    Q_PROPERTY(uint StrokeColor READ StrokeColor WRITE SetStrokeColor)
    Q_PROPERTY(uint FillColor READ FillColor WRITE SetFillColor)
    Q_PROPERTY(float FontSize READ FontSize WRITE SetFontSize)
    Q_PROPERTY(QString FontName READ FontName WRITE SetFontName)
    Q_PROPERTY(float LineThickness READ LineThickness WRITE SetLineThickness)
    Q_PROPERTY(float MarkerSize READ MarkerSize WRITE SetMarkerSize)
    Q_PROPERTY(uint MagicWandThreshold READ MagicWandThreshold WRITE SetMagicWandThreshold)
    Q_PROPERTY(bool CheckUpdates READ CheckUpdates WRITE SetCheckUpdates)

public:
    // More decimals than a double holds would only show noise.
    static constexpr std::uint32_t MaxDecimalPlaces = 15;

    // Defaults: the application's font when there is one, else "Arial" at 16.
    explicit TVeltisSettings(QObject *owner = nullptr);

    // The main window, or nullptr; until one is registered the two setters below only store.
    void SetObserver(IVeltisSettingsObserver *observer) { m_observer = observer; }

    std::uint32_t DecimalPlaces() const { return m_decimalPlaces; }
    // Stores the value (at most MaxDecimalPlaces) and refreshes the main window, every time.
    void SetDecimalPlaces(std::uint32_t decimalPlaces);
    // "0" for no decimals, else "0." and one "0" per decimal place.
    QString GetNumberFormat() const;

    std::uint32_t StrokeColor() const { return m_strokeColor; }
    void SetStrokeColor(std::uint32_t argb) { m_strokeColor = argb; }
    std::uint32_t FillColor() const { return m_fillColor; }
    void SetFillColor(std::uint32_t argb) { m_fillColor = argb; }

    // Sizes must be finite and not negative; the setters refuse (and return false) otherwise.
    static bool IsValidSize(double size);
    float FontSize() const { return m_fontSize; }
    bool SetFontSize(float size);
    float LineThickness() const { return m_lineThickness; }
    bool SetLineThickness(float thickness);
    float MarkerSize() const { return m_markerSize; }
    // Stores the value, then hands it to the main window and refreshes it, every time.
    bool SetMarkerSize(float size);

    const QString &FontName() const { return m_fontName; }
    void SetFontName(const QString &fontName) { m_fontName = fontName; }
    std::uint32_t MagicWandThreshold() const { return m_magicWandThreshold; }
    void SetMagicWandThreshold(std::uint32_t threshold) { m_magicWandThreshold = threshold; }
    bool CheckUpdates() const { return m_checkUpdates; }
    void SetCheckUpdates(bool check) { m_checkUpdates = check; }

private:
    std::uint32_t m_decimalPlaces = 2;
    std::uint32_t m_magicWandThreshold = 30;
    float m_fontSize = 16.0f;
    float m_lineThickness = 0.0f;
    float m_markerSize = 0.0f;
    QString m_fontName = QStringLiteral("Arial");
    std::uint32_t m_strokeColor = 0xFFFFD700u;
    std::uint32_t m_fillColor = 0x00808080u;
    bool m_checkUpdates = true;
    IVeltisSettingsObserver *m_observer = nullptr;
};

// The one instance, created on first use and never destroyed.
TVeltisSettings &GlobalSettings();

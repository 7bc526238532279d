#pragma once

#include "foundation/VeltisSettings.h"

// Puts GlobalSettings back to the values of a fresh start for the test's lifetime and again
// afterwards, so tests do not see each other's settings.
class TGlobalSettingsGuard {
public:
    TGlobalSettingsGuard() { Reset(); }
    ~TGlobalSettingsGuard() { Reset(); }
    TGlobalSettingsGuard(const TGlobalSettingsGuard &) = delete;
    TGlobalSettingsGuard &operator=(const TGlobalSettingsGuard &) = delete;

    static void Reset()
    {
        TVeltisSettings &settings = GlobalSettings();
        settings.SetObserver(nullptr);
        const TVeltisSettings fresh;
        settings.SetDecimalPlaces(fresh.DecimalPlaces());
        settings.SetMagicWandThreshold(fresh.MagicWandThreshold());
        settings.SetFontSize(fresh.FontSize());
        settings.SetFontName(fresh.FontName());
        settings.SetLineThickness(fresh.LineThickness());
        settings.SetMarkerSize(fresh.MarkerSize());
        settings.SetStrokeColor(fresh.StrokeColor());
        settings.SetFillColor(fresh.FillColor());
        settings.SetCheckUpdates(fresh.CheckUpdates());
    }
};

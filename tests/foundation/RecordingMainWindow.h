#pragma once

#include "foundation/VeltisSettings.h"

#include <QStringList>

// Stands in for the main window and records its calls from the settings, in order.
class TRecordingMainWindow : public IVeltisSettingsObserver {
public:
    void SetMarkerSize(float size) override
    {
        Calls.push_back("SetMarkerSize " + QString::number(size));
    }
    void RefreshAllObjects() override { Calls.push_back("RefreshAllObjects"); }
    QStringList Calls;
};

#include "foundation/VeltisSettings.h"

#include <QFont>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>

TVeltisSettings::TVeltisSettings(QObject *owner) : QObject(owner)
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) == nullptr)
        return;
    const QFont font = QGuiApplication::font();
    if (!font.family().isEmpty())
        m_fontName = font.family();
    if (font.pointSizeF() > 0)
        m_fontSize = static_cast<float>(font.pointSizeF());
    else if (font.pixelSize() > 0)
        m_fontSize = static_cast<float>(font.pixelSize());
}

void TVeltisSettings::SetDecimalPlaces(std::uint32_t decimalPlaces)
{
    m_decimalPlaces = std::min(decimalPlaces, MaxDecimalPlaces);
    if (m_observer != nullptr)
        m_observer->RefreshAllObjects();
}

QString TVeltisSettings::GetNumberFormat() const
{
    if (m_decimalPlaces == 0)
        return QStringLiteral("0");
    return QStringLiteral("0.") +
           QString(static_cast<qsizetype>(m_decimalPlaces), QLatin1Char('0'));
}

bool TVeltisSettings::IsValidSize(double size)
{
    return std::isfinite(size) && size >= 0;
}

bool TVeltisSettings::SetFontSize(float size)
{
    if (!IsValidSize(size))
        return false;
    m_fontSize = size;
    return true;
}

bool TVeltisSettings::SetLineThickness(float thickness)
{
    if (!IsValidSize(thickness))
        return false;
    m_lineThickness = thickness;
    return true;
}

bool TVeltisSettings::SetMarkerSize(float size)
{
    if (!IsValidSize(size))
        return false;
    m_markerSize = size;
    if (m_observer != nullptr) {
        m_observer->SetMarkerSize(size);
        m_observer->RefreshAllObjects();
    }
    return true;
}

TVeltisSettings &GlobalSettings()
{
    // Never destroyed: every part may read it until the process ends.
    static TVeltisSettings *const settings = new TVeltisSettings(nullptr);
    return *settings;
}

#include "app/SyncTrackBarEdit.h"

#include "foundation/Propertytools.h"

#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <QSlider>

#include <cmath>
#include <optional>

namespace {

constexpr double LogarithmicStep = 0.01; // position 100 stands for a factor of 10

} // namespace

std::optional<double> TSyncTrackBarEdit::ReadNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    double value = QLocale().toDouble(trimmed, &ok);
    if (!ok)
        value = QLocale::c().toDouble(QString(trimmed).replace(QLatin1Char(','), QLatin1Char('.')),
                                      &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

TSyncTrackBarEdit::TSyncTrackBarEdit(QSlider *trackBar, QLineEdit *edit, bool logarithmic,
                                     bool percent)
    : m_trackBar(trackBar), m_edit(edit), m_logarithmic(logarithmic), m_percent(percent)
{
    connect(m_trackBar, &QSlider::valueChanged, this, [this] {
        if (m_handlersAttached)
            TrackBarChange(m_trackBar);
    });
    connect(m_edit, &QLineEdit::editingFinished, this, [this] {
        if (m_handlersAttached)
            EditChange(m_edit);
    });
    SetValue(ValueOfPosition(m_trackBar->value()));
}

double TSyncTrackBarEdit::ValueOfPosition(double position) const
{
    return m_logarithmic ? std::pow(10.0, position * LogarithmicStep) : position;
}

double TSyncTrackBarEdit::LowestValue() const
{
    return ValueOfPosition(m_trackBar->minimum());
}

double TSyncTrackBarEdit::HighestValue() const
{
    return ValueOfPosition(m_trackBar->maximum());
}

void TSyncTrackBarEdit::SetValue(double value)
{
    m_value = value;
    {
        const bool wasAttached = m_handlersAttached;
        m_handlersAttached = false;
        const QSignalBlocker trackBarBlocker(m_trackBar);
        const double position = m_logarithmic ? std::log10(value) / LogarithmicStep : value;
        if (std::isfinite(position))
            m_trackBar->setValue(static_cast<int>(std::lround(position)));
        m_edit->setText(GetTextValue());
        m_handlersAttached = wasAttached;
    }
    if (OnChange)
        OnChange(this);
}

QString TSyncTrackBarEdit::GetTextValue()
{
    const double factor = Factor();
    const QString text = FormatPropValue(m_value * factor, ptFloat, putNone, 1.0, QString());
    if (const std::optional<double> shown = ReadNumber(text))
        m_value = *shown / factor;
    return text;
}

void TSyncTrackBarEdit::TrackBarChange(QObject *)
{
    SetValue(ValueOfPosition(m_trackBar->value()));
}

void TSyncTrackBarEdit::EditChange(QObject *)
{
    const std::optional<double> typed = ReadNumber(m_edit->text());
    if (!typed) {
        // Not a number: the value stays and the edit shows it again.
        const QSignalBlocker editBlocker(m_edit);
        m_edit->setText(GetTextValue());
        return;
    }
    SetValue(*typed / Factor());
    if (m_clamping)
        return;
    const double lowest = LowestValue();
    const double highest = HighestValue();
    if (lowest > m_value)
        ClampTo(lowest);
    else if (m_value > highest)
        ClampTo(highest);
}

void TSyncTrackBarEdit::ClampTo(double limit)
{
    // Once only: the clamped text, read back, may lie a rounding step outside the range.
    m_clamping = true;
    SetValue(limit);
    SetEditText(GetTextValue());
    m_clamping = false;
}

void TSyncTrackBarEdit::SetEditText(const QString &text)
{
    {
        const QSignalBlocker editBlocker(m_edit);
        m_edit->setText(text);
    }
    if (m_handlersAttached)
        EditChange(m_edit);
}

#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QLineEdit;
class QSlider;

// Keeps a track bar and an edit box on one number: moving the track bar rewrites the edit,
// a finished edit moves the track bar, and every change of Value fires OnChange. The track bar
// may stand for the value logarithmically (position p is 10 to the power p / 100), and the edit
// may show the value in percent.
class TSyncTrackBarEdit : public QObject {
    Q_OBJECT
    Q_PROPERTY(double Value READ GetValue WRITE SetValue)
    Q_PROPERTY(QString TextValue READ GetTextValue)

public:
    using TNotifyEvent = std::function<void(QObject *Sender)>;

    // Neither control is owned. The edit's change is its editingFinished signal; code that
    // writes the edit's text runs the change through SetEditText.
    TSyncTrackBarEdit(QSlider *trackBar, QLineEdit *edit, bool logarithmic, bool percent);

    double GetValue() const { return m_value; }
    // Stores the value, puts both controls on it without running their change handlers, and
    // fires OnChange.
    void SetValue(double value);
    // The value as the edit shows it, in the program's number format; Value becomes exactly
    // what the text says.
    QString GetTextValue();

    void TrackBarChange(QObject *Sender);
    void EditChange(QObject *Sender);
    // Writes the edit's text and runs its change handler, as typing and Enter would.
    void SetEditText(const QString &text);

    void SetTrackBarOnChange(TNotifyEvent event) { TrackBarOnChange = std::move(event); }
    void SetEditOnChange(TNotifyEvent event) { EditOnChange = std::move(event); }
    void SetOnChange(TNotifyEvent event) { OnChange = std::move(event); }

    // Kept for whoever set them; the binder never fires them.
    TNotifyEvent TrackBarOnChange;
    TNotifyEvent EditOnChange;
    TNotifyEvent OnChange;

    QSlider *TrackBar() const { return m_trackBar; }
    QLineEdit *Edit() const { return m_edit; }
    bool Logarithmic() const { return m_logarithmic; }
    bool Percent() const { return m_percent; }

    // A number as the edit holds it: in the user's format, else with "," or "." as the decimal
    // separator; std::nullopt for anything else, the empty text included.
    static std::optional<double> ReadNumber(const QString &text);

    // The values at the track bar's ends, mapped when logarithmic.
    double LowestValue() const;
    double HighestValue() const;

private:
    double ValueOfPosition(double position) const;
    double Factor() const { return m_percent ? 100.0 : 1.0; }
    void ClampTo(double limit);

    QSlider *m_trackBar;
    QLineEdit *m_edit;
    bool m_logarithmic;
    bool m_percent;
    double m_value = 1.0;
    bool m_handlersAttached = true;
    bool m_clamping = false;
};
